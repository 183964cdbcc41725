/*
 * Supplies the command lines of the two servers; the X screen's argument is built from
 * ScreenSize(), 1280 × 1024 giving "1280x1024x24".
 */
#include "bench/runner/PrivateX.h"

namespace {

std::string ScreenArgument()
{
    const QSize size = PrivateX::ScreenSize();
    return std::to_string(size.width()) + 'x' + std::to_string(size.height()) + "x24";
}

}  // namespace

PrivateX::PrivateX()
    : x_({"Xvfb", "-displayfd", "{fd}", "-screen", "0", ScreenArgument(), "-nolisten", "tcp", "-noreset"}),
      bus_({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"})
{
}
