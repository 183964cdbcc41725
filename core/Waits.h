#pragma once
// The waits of a screen's code: a synchronous sound, a message box, the save
// dialog, a pause
// and letting pending events run. Each ends the running screen handler when
// its screen closed meanwhile (Form::CheckStillOpen), so they sit above both
// the platform services and Form.
#include "core/Services.h"

#include <QString>

class QWidget;

void PlaySound(const QString &fileName, bool synchronous = false);  // read from where core/FileLocations puts it
void ShowMessage(QWidget *parent, const QString &text, const QString &title = MessageTitle);
bool AskYesNo(QWidget *parent, const QString &text, const QString &title = MessageTitle);
// The save dialog: the file chosen, or empty when the guardian cancelled.
QString AskSaveName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter);
// The open dialog: the existing file chosen, or empty when cancelled.
QString AskOpenName(QWidget *parent, const QString &title, const QString &folder, const QString &filter);
void PauseStep();     // 0.15 s, no event runs meanwhile
void Pause(int n);    // n + 1 steps, letting pending events run after each
void LetEventsRun();  // lets pending events run, as the places that allow clicks mid-work do
