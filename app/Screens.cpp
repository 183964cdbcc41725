#include "app/Screens.h"

#include "core/Navigator.h"
#include "navigation/frmMenu.h"
#include "problems/frmMondai1.h"
#include "records/frmSeiseki1.h"
#include "records/frmSeiseki2.h"
#include "settings/frmSettei.h"

void RegisterScreens()
{
    RegisterScreen(QStringLiteral("frmMenu"), [] { return new frmMenu(); });
    RegisterScreen(QStringLiteral("frmMondai1"), [] { return new frmMondai1(); });
    RegisterScreen(QStringLiteral("frmSeiseki1"), [] { return new frmSeiseki1(); });
    RegisterScreen(QStringLiteral("frmSeiseki2"), [] { return new frmSeiseki2(); });
    RegisterScreen(QStringLiteral("frmSettei"), [] { return new frmSettei(); });
}
