// The settings file: any bytes give values in their ranges, and a write of the
// four keys over any readable file reads back as written.
#include "core/AppState.h"
#include "core/Settings.h"
#include "fuzz/FuzzFolder.h"

#include <QList>
#include <QPair>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Setup();
    Fuzz::ResetState();
    Fuzz::Write(Fuzz::ConfigFile(), Fuzz::Bytes(data, size));
    LoadSettings();
    const AppState &app = App();
    if (app.LimitTime < 1 || app.LimitTime > 60 || app.PassMark < 60 || app.PassMark > 100
        || app.AlarmTime < 1 || app.AlarmTime > 100)
        std::abort();

    const QList<QPair<QString, QString>> values = {{QStringLiteral("LimitTime"), QStringLiteral("17")},
                                                   {QStringLiteral("ChallengeMark1"), QStringLiteral("90")},
                                                   {QStringLiteral("AlarmTime"), QStringLiteral("45")},
                                                   {QStringLiteral("AnswerTiming"), QStringLiteral(" 3")}};
    // Read back as the next start reads it: one parse for every key.
    if (WriteSettings(values)) {
        LoadSettings();
        if (app.LimitTime != 17 || app.PassMark != 90 || app.AlarmTime != 45 || app.AnswerTiming != AnswerChecking::Never
            || ReadSetting(QStringLiteral("AnswerTiming"), QString()) != QLatin1String("3"))
            std::abort();
    }
    return 0;
}
