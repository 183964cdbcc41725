/*
 * Looks through the top-level windows for a visible frmMenu or frmSettei that is not unloading and
 * shows the text over the first one found; failing that, the text joins App().StartNotes.
 */
#include "app/SchoolTrouble.h"

#include "core/AppState.h"
#include "core/Form.h"
#include "core/Waits.h"

#include <QApplication>

void TellSchoolTrouble(const QString &text)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *screen = qobject_cast<Form *>(window);
        if (screen && screen->isVisible() && !screen->IsUnloading()
            && (screen->objectName() == QLatin1String("frmMenu") || screen->objectName() == QLatin1String("frmSettei"))) {
            ShowMessage(screen, text);
            return;
        }
    }
    // The menu shows what waits here once, when it next opens.
    App().StartNotes.append(text);
}
