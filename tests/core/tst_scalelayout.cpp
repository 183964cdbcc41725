// Every screen's window size, centring and the whole-point design face, and the
// scale the screens are drawn at.
#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/WindowScale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// A settings folder of a case's own; QT_SCALE_FACTOR is put back as the run had it.
class AtConfig {
public:
    AtConfig() : oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldFactor_(qgetenv("QT_SCALE_FACTOR"))
    {
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    }
    ~AtConfig()
    {
        qputenv("XDG_CONFIG_HOME", oldConfig_);
        if (oldFactor_.isNull())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", oldFactor_);
    }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QDir(dir_.path()).mkpath(QFileInfo(name).path());
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static double runningScale() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

private:
    QTemporaryDir dir_;
    QByteArray oldConfig_;
    QByteArray oldFactor_;
};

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

    // What a start running at a factor learns of the screen: the available area it
    // sees is the screen's divided by the factor. The window is 648 × 488 at 1×,
    // with a frame of 16 × 48 around it.
    void correctedScale_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<double>("running");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("corrected");  // 0: the factor holds
        QTest::newRow("first start on 1280x1024, at 1") << 0 << 1.0 << QSize(1280, 1024) << 1.75;
        QTest::newRow("1280x1024 at its fit") << 0 << 1.75 << QSize(731, 585) << 0.0;
        QTest::newRow("1920x1080 at its fit") << 0 << 2.0 << QSize(960, 512) << 0.0;
        QTest::newRow("a smaller screen than last time") << 0 << 1.75 << QSize(585, 439) << 1.25;
        QTest::newRow("a larger screen than last time") << 0 << 1.25 << QSize(1536, 864) << 2.0;
        // 1312 x 1024 holds 2x to the pixel; seen at 1.75 or 2, rounded, it may
        // seem a pixel short or over: either factor holds, so no start is made twice.
        QTest::newRow("the very edge of 2x, at 2") << 0 << 2.0 << QSize(656, 512) << 0.0;
        QTest::newRow("the very edge of 2x, at 1.75") << 0 << 1.75 << QSize(750, 585) << 0.0;
        QTest::newRow("fixed 1x holds anywhere") << 1 << 1.0 << QSize(3840, 2160) << 0.0;
        QTest::newRow("fixed 1.5x once the screen is seen") << 2 << 1.0 << QSize(1920, 1080) << 1.5;
        QTest::newRow("fixed 2x on a screen for 1.5x") << 3 << 2.0 << QSize(550, 425) << 1.5;
        QTest::newRow("no screen at all") << 0 << 1.0 << QSize() << 0.0;
    }
    void correctedScale()
    {
        QFETCH(int, choice);
        QFETCH(double, running);
        QFETCH(QSize, available);
        QFETCH(double, corrected);
        QCOMPARE(CorrectedScale(choice, running, available).value_or(0.0), corrected);
    }

    // The factor is put where Qt reads it before the application object: from the
    // settings file's choice and the fit remembered from the last start.
    void factorChosenBeforeTheApplication_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("remembered");  // empty: no file
        QTest::addColumn<QByteArray>("users");       // QT_SCALE_FACTOR before; empty: unset
        QTest::addColumn<QByteArray>("factor");
        QTest::newRow("first start: 1x until the screen is seen") << QByteArray() << QByteArray() << QByteArray() << QByteArray("1");
        QTest::newRow("ぴったり takes the remembered fit") << QByteArray() << QByteArray("1.75\n") << QByteArray() << QByteArray("1.75");
        QTest::newRow("fixed 2x lowered to the fit") << QByteArray("Scale=3") << QByteArray("1.75") << QByteArray() << QByteArray("1.75");
        QTest::newRow("fixed 1.5x on a larger screen") << QByteArray("Scale=2") << QByteArray("2.5") << QByteArray() << QByteArray("1.5");
        QTest::newRow("fixed 1x") << QByteArray("Scale=1") << QByteArray("2.5") << QByteArray() << QByteArray("1");
        QTest::newRow("a fit that is no step is not taken") << QByteArray() << QByteArray("1.3") << QByteArray() << QByteArray("1");
        QTest::newRow("nor one beyond 3x") << QByteArray() << QByteArray("4") << QByteArray() << QByteArray("1");
        QTest::newRow("nor a broken file") << QByteArray() << QByteArray("\xff\x00") << QByteArray() << QByteArray("1");
        QTest::newRow("the user's own factor wins") << QByteArray("Scale=3") << QByteArray("1.75") << QByteArray("1.2") << QByteArray("1.2");
    }
    void factorChosenBeforeTheApplication()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, remembered);
        QFETCH(QByteArray, users);
        QFETCH(QByteArray, factor);
        const AtConfig config;
        if (!settings.isEmpty())
            config.write(QStringLiteral("morepo1/MOREPO.DAT"), "[Morepo1]\n" + settings + "\n");
        if (!remembered.isEmpty())
            config.write(QStringLiteral("morepo1/window-scale"), remembered);
        if (users.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", users);
        ChooseWindowScale();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
    }

    // Once the screen is seen, its fit is kept for the next start, whatever the
    // choice: the tests' screen (the offscreen platform's 800 × 600) holds 1× only.
    void theScreensFitIsKept()
    {
        const AtConfig config;
        config.write(QStringLiteral("morepo1/MOREPO.DAT"), "[Morepo1]\nScale=1\n");
        config.write(QStringLiteral("morepo1/window-scale"), "2\n");
        qunsetenv("QT_SCALE_FACTOR");
        ChooseWindowScale();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
        CheckWindowScale(nullptr);  // 1x holds: no start made again
        QCOMPARE(config.read(QStringLiteral("morepo1/window-scale")), QByteArray("1\n"));
    }

    // The tests run at the factor QT_SCALE_FACTOR gives them (1, and 2 in a run of
    // its own), and every window and picture is drawn at it, also a picture asked
    // for without a ratio (the answer pad's and the speaker's icons).
    void picturesAreDrawnAtTheWindowsRatio()
    {
        const double scale = AtConfig::runningScale();
        QCOMPARE(WindowPixelRatio(), scale);
        QCOMPARE(qApp->devicePixelRatio(), scale);
        QWidget window;
        ScaleLayout(&window);
        QCOMPARE(window.devicePixelRatioF(), scale);
        const QPixmap speaker = LoadPicture(QStringLiteral("speaker.svg"), QSize(24, 24));
        QCOMPARE(speaker.devicePixelRatio(), scale);
        QCOMPARE(speaker.size(), QSize(24, 24) * scale);
    }
};

QTEST_MAIN(TestScaleLayout)
#include "tst_scalelayout.moc"
