#include "app/Screens.h"

#include "core/Navigator.h"
#include "navigation/frmMenu.h"
#include "problems/frmMondai1.h"

void RegisterScreens()
{
    RegisterScreen(QStringLiteral("frmMenu"), [] { return new frmMenu(); });
    RegisterScreen(QStringLiteral("frmMondai1"), [] { return new frmMondai1(); });
}
