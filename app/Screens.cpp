/*
 * Ties each screen's name to a function that builds it, so that ShowScreen can open a screen by
 * name alone. No screen is built here: each lambda makes a new one when it is called. The
 * registration has to come before the first ShowScreen, which in main opens frmMenu.
 */
#include "app/Screens.h"

#include "core/Navigator.h"
#include "navigation/frmClassSelect.h"
#include "navigation/frmFinish.h"
#include "navigation/frmMap.h"
#include "navigation/frmMenu.h"
#include "navigation/frmPlayerSelect.h"
#include "navigation/frmPupilSelect.h"
#include "navigation/frmRenshu.h"
#include "problems/frmMondai1.h"
#include "records/frmGraph.h"
#include "records/frmSaiten1.h"
#include "records/frmSeiseki1.h"
#include "records/frmSeiseki2.h"
#include "settings/frmSettei.h"

void RegisterScreens()
{
    // The in-process bench registers this name again after RegisterScreens, to mark when a menu
    // begins to be built, and so depends on the later factory being the one used.
    RegisterScreen(QStringLiteral("frmMenu"), [] { return new frmMenu(); });
    RegisterScreen(QStringLiteral("frmPlayerSelect"), [] { return new frmPlayerSelect(); });
    RegisterScreen(QStringLiteral("frmClassSelect"), [] { return new frmClassSelect(); });
    RegisterScreen(QStringLiteral("frmPupilSelect"), [] { return new frmPupilSelect(); });
    RegisterScreen(QStringLiteral("frmRenshu"), [] { return new frmRenshu(); });
    RegisterScreen(QStringLiteral("frmMap"), [] { return new frmMap(); });
    RegisterScreen(QStringLiteral("frmFinish"), [] { return new frmFinish(); });
    RegisterScreen(QStringLiteral("frmMondai1"), [] { return new frmMondai1(); });
    RegisterScreen(QStringLiteral("frmSaiten1"), [] { return new frmSaiten1(); });
    RegisterScreen(QStringLiteral("frmSeiseki1"), [] { return new frmSeiseki1(); });
    RegisterScreen(QStringLiteral("frmSeiseki2"), [] { return new frmSeiseki2(); });
    RegisterScreen(QStringLiteral("frmGraph"), [] { return new frmGraph(); });
    RegisterScreen(QStringLiteral("frmSettei"), [] { return new frmSettei(); });
}
