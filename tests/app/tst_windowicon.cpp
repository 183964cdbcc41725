// The window icon is the desktop icon's own pictures, and making it leaves
// Qt's pixel ratio to the window scale set after it: Qt keeps the ratio it
// first reads, and its own icons (a message box's, its buttons') are drawn at it.
#include "app/WindowIcon.h"
#include "core/WindowScale.h"

#include <QApplication>
#include <QScopeGuard>
#include <QStyle>
#include <QtTest>

class TestWindowIcon : public QObject {
    Q_OBJECT
private slots:
    void theIconHoldsEveryPicture()
    {
        const QIcon icon = WindowIcon(ReadWindowIconInBackground().get());
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
    }

    void qtsOwnIconsTakeTheScaleSetAfterTheIcon()
    {
        QApplication::setWindowIcon(WindowIcon(ReadWindowIconInBackground().get()));
        SetWindowScale(2.0);
        const auto back = qScopeGuard([] { SetWindowScale(1.0); });
        const QPixmap ok = qApp->style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(QSize(16, 16));
        QCOMPARE(ok.devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
