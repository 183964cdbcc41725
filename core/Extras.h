#pragma once
// The parts the menu never shows live in a module of their own, loaded on
// first use, so a start loads none of their libraries: the progress view (Qt
// Charts), worksheets and printing (Qt Print Support) and the Japanese voice
// (libespeak-ng). The tests and tools link the same parts in (UseExtras).
#include "core/ProgramModule.h"

#include <QString>

#include <functional>

class Form;
class QObject;
class QWidget;
struct Speech;
struct WorksheetOrder;

// Raised whenever the table changes, so a module of another build is refused.
constexpr int ExtrasVersion = 1;

struct ExtrasTable {
    ModuleHeader header;
    Form *(*makeGraph)();
    void (*openWorksheetDialog)(QWidget *parent);
    int (*runWorksheetCommand)(const WorksheetOrder &order, int argc, char *argv[]);
    void (*voiceStart)();
    bool (*voiceAvailable)();
    void (*voiceRequest)(const QString &kana, QObject *context, std::function<void(const Speech &)> done);
    void (*voiceCancel)();
    Speech (*voiceSynthesise)(const QString &kana);
};

// The table, the module loaded on the first call (or waited for, when a load
// is under way); null when it cannot be loaded, and ExtrasError() then says why.
const ExtrasTable *Extras();
// Loads the module on a thread of its own and starts the voice, once: called
// when the child leaves the menu, so neither the start nor a screen change
// waits for it, and a start that shows only the menu never loads it.
void LoadExtrasInBackground();
QString ExtrasError();
// A build that links the parts in hands them over before any use.
void UseExtras(const ExtrasTable *table);
// What the guardian is told when a part of the module is asked for and it is not there.
QString ExtrasMissingText();
