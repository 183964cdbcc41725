#pragma once
// The settings file MOREPO.DAT and the settings fields of AppState.
#include "core/AppState.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <cstddef>

// The numbers the settings file holds, one row each: the key, the values the
// program accepts (no number, or one outside them, takes the default) and the
// step between the values the settings screen offers. LoadSettings reads by
// these rows and the settings screen checks and offers by them.
struct SettingRange {
    const char *key;
    int lowest;
    int highest;
    int fallback;
    int step;
    constexpr bool Holds(int value) const { return value >= lowest && value <= highest; }
};
enum class Setting { Debug, LimitTime, PassMark, AlarmTime, AnswerTiming, Scale, ReadAloud };
inline constexpr std::array<SettingRange, 7> SettingRanges{{
    {"Debug", -32768, 32767, 0, 1},     // 1: the problem screen offers its debug shortcut
    {"LimitTime", 1, 60, 20, 1},        // minutes of a test
    {"ChallengeMark1", 60, 100, 60, 10},  // the screen offers 60, 70 … 100
    {"AlarmTime", 1, 100, 60, 1},       // minutes of use before the warning
    {"AnswerTiming", 1, 3, 2, 1},       // answers checked: always, in practice only, never
    {"Scale", 0, 3, 0, 1},              // the screens' size: fitting the screen, 1×, 1.5×, 2× (core/WindowScale)
    {"ReadAloud", 0, 1, 0, 1},          // 1: each new problem is read aloud at once
}};
constexpr const SettingRange &RangeOf(Setting setting) { return SettingRanges[std::size_t(setting)]; }

// $XDG_CONFIG_HOME/morepo1/<SettingsFile>, or ~/.config/morepo1/<SettingsFile>.
QString SettingsFilePath();
QString ReadSetting(const QString &key, const QString &fallback);
bool WriteSetting(const QString &key, const QString &value);
// Several keys written at once, in order; false (and nothing written) on failure.
bool WriteSettings(const QList<QPair<QString, QString>> &values);
// "As a number": decimal text, spaces allowed, rounded half to even into the
// 16-bit range. Returns false when the text is no such number.
bool ReadNumber(const QString &text, qint16 *number);
QString MakeVersionText(int major, int minor, int revision);
void LoadSettings();
// The settings file's texts of the values AppState holds by name.
QString AnswerTimingText(AnswerChecking checking);
// The file's numbers of the ways of checking answers: 1 always, 2 in practice only, 3 never.
AnswerChecking AnswerCheckingOf(int number);
QString ReadAloudText(bool on);
// One key of the ranges as LoadSettings reads it: the default when the file has no
// number there, or one outside the row's range.
qint16 ReadRanged(Setting setting);
