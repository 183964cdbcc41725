/*
 * Finds the settings file and turns its text into typed fields of AppState, and some of those
 * values back into text. LoadSettings reads the section once and passes each number through
 * RangedValue, which parses it with ReadNumber and checks it against its row of SettingRanges. The
 * path is worked out again on every call, from the environment and App().SettingsFile, so a change
 * to either moves later reads and writes to another file.
 */
#include "core/Settings.h"

#include "core/AppState.h"
#include "core/FileLocations.h"
#include "core/IniFile.h"

#include <QDir>
#include <QLocale>
#include <cmath>

static const char *const SettingsSection = "Morepo1";

QString SettingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative path counts as unset, since the file would otherwise depend on the working
    // directory.
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        const QString home = UserHome();
        if (home.isEmpty())
            return {};  // nowhere to keep settings: the defaults stand, nothing is written
        base = QDir(home).filePath(QStringLiteral(".config"));
    }
    const QString name = App().SettingsFile.isEmpty() ? QStringLiteral("MOREPO.DAT") : App().SettingsFile;
    return base + QStringLiteral("/morepo1/") + name;
}

bool WriteSettings(const QList<QPair<QString, QString>> &values)
{
    return WriteProfileStrings(SettingsFilePath(), SettingsSection, values);
}

QString ReadSetting(const QString &key, const QString &fallback)
{
    return ReadProfileString(SettingsFilePath(), SettingsSection, key, fallback);
}

bool WriteSetting(const QString &key, const QString &value)
{
    return WriteProfileString(SettingsFilePath(), SettingsSection, key, value);
}

bool ReadNumber(const QString &text, qint16 *number)
{
    bool ok = false;
    // The C locale keeps "." as the decimal point whatever the desktop's language.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return false;
    const double rounded = std::nearbyint(value);  // default rounding: halves to even
    // Tested after rounding and before the cast: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and fails. On failure `*number` stays untouched.
    if (rounded < -32768 || rounded > 32767)
        return false;
    *number = qint16(rounded);
    return true;
}

QString MakeVersionText(int major, int minor, int revision)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

// A value that is no number or lies outside its range takes the key's default,
// so one bad line never leaves a time limit or pass mark of 0 behind it.
static qint16 RangedValue(const ProfileSection &values, Setting setting)
{
    const SettingRange &range = RangeOf(setting);
    const qint16 fallback = qint16(range.fallback);
    qint16 value = 0;
    if (!ReadNumber(values.value(QString::fromLatin1(range.key), QString::number(fallback)), &value))
        return fallback;
    // The rounded value is what counts: a LimitTime of 60.5 becomes 60 and holds, while 0.5
    // becomes 0 and gives 20. The row's step is not checked, so a pass mark of 75 is kept.
    return range.Holds(value) ? value : fallback;
}

// The file's numbers of the ways of checking answers: 1 always, 2 in practice only, 3 never.
AnswerChecking AnswerCheckingOf(int number)
{
    return number == 1 ? AnswerChecking::Always : number == 2 ? AnswerChecking::InPracticeOnly : AnswerChecking::Never;
}

QString AnswerTimingText(AnswerChecking checking)
{
    // Must stay the inverse of AnswerCheckingOf: InPracticeOnly gives " 2", which ReadNumber trims
    // and reads as 2.
    const int number = checking == AnswerChecking::Always ? 1 : checking == AnswerChecking::InPracticeOnly ? 2 : 3;
    return QLatin1Char(' ') + QString::number(number);  // with the space the file has always had
}

QString ReadAloudText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

qint16 ReadRanged(Setting setting)
{
    return RangedValue(ReadProfileSection(SettingsFilePath(), SettingsSection), setting);
}

void LoadSettings()
{
    AppState &app = App();
    const ProfileSection values = ReadProfileSection(SettingsFilePath(), SettingsSection);
    if (!values.readable)
        app.StartNotes.append(QStringLiteral("設定ファイル（MOREPO.DAT）を読み込めませんでした。"
                                             "今回は既定値で動きます。このファイルは書き換えません。"));
    app.VersionText = MakeVersionText(MOREPO_VERSION_MAJOR, MOREPO_VERSION_MINOR, MOREPO_VERSION_PATCH);
    // Debug's row admits the whole 16-bit range, but only 1 turns the mode on.
    app.DebugMode = RangedValue(values, Setting::Debug) == 1;
    app.LimitTime = RangedValue(values, Setting::LimitTime);
    app.PassMark = RangedValue(values, Setting::PassMark);
    app.AlarmTime = RangedValue(values, Setting::AlarmTime);
    app.AnswerTiming = AnswerCheckingOf(RangedValue(values, Setting::AnswerTiming));
    app.Scale = RangedValue(values, Setting::Scale);
    app.ReadAloud = RangedValue(values, Setting::ReadAloud) == 1;
}
