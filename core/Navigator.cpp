#include "core/Navigator.h"

#include "core/AppState.h"
#include "core/Form.h"
#include "core/Services.h"
#include "core/speech/Voice.h"

#include <QHash>

namespace {

QHash<QString, ScreenFactory> &Factories()
{
    static QHash<QString, ScreenFactory> factories;
    return factories;
}

}  // namespace

void RegisterScreen(const QString &name, ScreenFactory factory)
{
    Factories().insert(name, std::move(factory));
}

Form *BuildScreen(const QString &name)
{
    if (App().ProgramEnding)
        return nullptr;
    const auto found = Factories().constFind(name);
    return found == Factories().constEnd() ? nullptr : (*found)();
}

void ShowScreen(const QString &next, Form *current)
{
    if (current && current->IsUnloading())
        return;
    // The menu needs neither the voice nor a sound; every way on from it may.
    // Both are set up on threads of their own, so the screen change waits for neither.
    if (next != QLatin1String("frmMenu")) {
        Voice::start();
        Services::sound().prepare();
    }
    Form *screen = BuildScreen(next);
    if (!screen)
        return;
    screen->show();
    if (current)
        current->Unload();
}
