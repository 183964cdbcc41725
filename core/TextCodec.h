#pragma once
// Names and stamps are stored in code page 932 (Shift-JIS as Windows writes it).
#include <QByteArray>
#include <QString>

QByteArray ToCp932(const QString &text);
QString FromCp932(const QByteArray &bytes);
// Byte length of the text in code page 932; -1 when a character has no form there.
int Cp932Length(const QString &text);
// Leading and trailing half-width spaces removed; full-width spaces (U+3000)
// and other characters stay, as names are compared and stored.
QString TrimSpaces(const QString &text);
