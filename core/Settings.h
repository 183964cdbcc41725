#pragma once
// The settings file MOREPO.DAT and the settings fields of AppState.
#include <QList>
#include <QPair>
#include <QString>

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
