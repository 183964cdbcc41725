#include "bench/runner/PrivateX.h"

PrivateX::PrivateX()
{
    const std::string screen =
        std::to_string(ScreenSize().width()) + 'x' + std::to_string(ScreenSize().height()) + "x24";
    // Xvfb writes its display number once it accepts connections.
    x_ = std::make_unique<PrivateServer>(std::vector<std::string>{
        "Xvfb", "-displayfd", "{fd}", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    if (!x_->Line().isEmpty())
        display_ = QLatin1Char(':') + x_->Line();
    bus_ = std::make_unique<PrivateServer>(std::vector<std::string>{
        "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"});
}
