// The window icon is the desktop icon's own pictures, and making it leaves
// Qt's own icons (a message box's, its buttons') at the window scale.
#include "app/WindowIcon.h"
#include "core/WindowScale.h"

#include <QApplication>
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

    // Made at start, the icon leaves Qt's own icons at the window scale of the run
    // (1, and 2 in a run of its own).
    void qtsOwnIconsTakeTheWindowScale()
    {
        QApplication::setWindowIcon(WindowIcon(ReadWindowIconInBackground().get()));
        const QPixmap ok = qApp->style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(QSize(16, 16));
        QCOMPARE(ok.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        QCOMPARE(ok.devicePixelRatio(), WindowPixelRatio());
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
