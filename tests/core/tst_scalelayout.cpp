// Every screen's window size, centring and the whole-point design face, and the
// scale the screens are drawn at.
#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/WindowScale.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

class TestScaleLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterFonts(); }

    void textControlsTakeTheFaceInWholePoints_data()
    {
        QTest::addColumn<double>("designed");
        QTest::addColumn<int>("shown");
        QTest::newRow("9.75") << 9.75 << 9;
        QTest::newRow("13.5") << 13.5 << 13;
        QTest::newRow("11.25") << 11.25 << 11;
        QTest::newRow("14.25") << 14.25 << 14;
        QTest::newRow("18") << 18.0 << 18;
    }
    void textControlsTakeTheFaceInWholePoints()
    {
        QFETCH(double, designed);
        QFETCH(int, shown);
        QWidget screen;
        auto *text = new QLabel(QStringLiteral("かず"), &screen);
        auto *picture = new QLabel(&screen);
        auto *unmarked = new QLabel(&screen);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(designed);
        for (QLabel *l : {text, picture, unmarked})
            l->setFont(font);
        SetMark(text, "1");
        SetMark(picture, "2");
        ScaleLayout(&screen);
        QCOMPARE(TwipsPerScreenPixel(&screen), 15);
        QCOMPARE(text->font().pointSizeF(), double(shown));
        QCOMPARE(text->font().family(), DesignFace);
        QCOMPARE(picture->font().pointSizeF(), designed);
        QCOMPARE(unmarked->font().family(), QStringLiteral("DejaVu Sans"));
    }

    void designFaceIsAFixedPitchJapaneseFont()
    {
        QFont font(DesignFace);
        const QFontInfo info(font);
        QCOMPARE(info.family(), QStringLiteral("IPAGothic"));
        const QFontMetrics metrics(font);
        // The kind titles line up only when a full-width character is two half-width ones.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("あ")), 2 * metrics.horizontalAdvance(QLatin1Char('a')));
    }

    void windowSizeAndCentre()
    {
        QWidget screen;
        ScaleLayout(&screen);
        QCOMPARE(screen.size(), QSize(9720 / 15, 7320 / 15));
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.pos(), QPoint(desktop.x() + (desktop.width() - 648) / 2, desktop.y() + (desktop.height() - 488) / 2));
    }

    void fittingScale_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<double>("scale");
        // The window is 648 × 488 at 1×.
        QTest::newRow("1920x1080, no frame: 2.25 is 1098 high") << QSize(1920, 1080) << QSize(0, 0) << 2.0;
        QTest::newRow("1920x1080 under a taskbar, framed") << QSize(1920, 1040) << FrameAllowance << 2.0;
        QTest::newRow("a tall taskbar leaves 1.75") << QSize(1920, 1020) << FrameAllowance << 1.75;
        QTest::newRow("3840x2160: the largest step") << QSize(3840, 2110) << FrameAllowance << 3.0;
        QTest::newRow("2560x1440") << QSize(2560, 1400) << FrameAllowance << 2.75;
        QTest::newRow("1366x768 laptop") << QSize(1366, 728) << FrameAllowance << 1.25;
        QTest::newRow("a narrow screen: the width decides") << QSize(1000, 2000) << FrameAllowance << 1.5;
        QTest::newRow("exactly 2x with its frame") << QSize(1296 + 16, 976 + 48) << FrameAllowance << 2.0;
        QTest::newRow("a pixel short of 2x") << QSize(1296 + 16, 976 + 47) << FrameAllowance << 1.75;
        QTest::newRow("smaller than 1x stays 1x") << QSize(640, 480) << FrameAllowance << 1.0;
        QTest::newRow("no screen at all") << QSize() << QSize(0, 0) << 1.0;
    }
    void fittingScale()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, frame);
        QFETCH(double, scale);
        QCOMPARE(FittingScale(available, QSize(648, 488), frame), scale);
    }

    void chosenScale_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<double>("fitting");
        QTest::addColumn<double>("scale");
        QTest::newRow("ぴったり") << 0 << 2.25 << 2.25;
        QTest::newRow("1x") << 1 << 2.25 << 1.0;
        QTest::newRow("1.5x") << 2 << 2.25 << 1.5;
        QTest::newRow("2x") << 3 << 2.25 << 2.0;
        QTest::newRow("2x on a small screen comes down") << 3 << 1.25 << 1.25;
        QTest::newRow("1.5x on a screen for 1x") << 2 << 1.0 << 1.0;
        QTest::newRow("an unknown choice fits") << 4 << 1.75 << 1.75;
        QTest::newRow("a negative choice fits") << -1 << 3.0 << 3.0;
    }
    void chosenScale()
    {
        QFETCH(int, choice);
        QFETCH(double, fitting);
        QFETCH(double, scale);
        QCOMPARE(ChosenScale(choice, fitting), scale);
    }

    // The tests' screen (the offscreen platform's 800 × 600) holds only 1×, and the
    // tests are drawn at it.
    void theTestsRunAt1x()
    {
        QCOMPARE(ScaleForPrimaryScreen(0), 1.0);
        QWidget screen;
        ScaleLayout(&screen);
        QCOMPARE(screen.devicePixelRatioF(), 1.0);
    }

    // A picture asked for without a ratio is drawn at the windows' ratio even
    // when the application took its own ratio before the scale was set (at start,
    // Qt's set-up does): the answer pad's and the speaker's icons stay sharp at 2×.
    void picturesTakeTheScaleSetAfterTheStart()
    {
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        SetWindowScale(2.0);
        const auto back = qScopeGuard([] { SetWindowScale(1.0); });
        QCOMPARE(WindowPixelRatio(), 2.0);
        QWidget window;
        QCOMPARE(window.devicePixelRatioF(), WindowPixelRatio());
        const QPixmap speaker = LoadPicture(QStringLiteral("speaker.svg"), QSize(24, 24));
        QCOMPARE(speaker.devicePixelRatio(), 2.0);
        QCOMPARE(speaker.size(), QSize(48, 48));
    }
};

QTEST_MAIN(TestScaleLayout)
#include "tst_scalelayout.moc"
