// Every screen's window size, centring and the whole-point design face.
#include "core/Layout.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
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
};

QTEST_MAIN(TestScaleLayout)
#include "tst_scalelayout.moc"
