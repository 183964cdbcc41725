// The island picture read at the size it is shown: the very pixels the whole
// picture scaled down gives, for the shipped file and for other kinds of file.
#include "core/AppState.h"
#include "core/WindowScale.h"
#include "navigation/Island.h"
#include "navigation/IslandPicture.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Shipped = QStringLiteral(MOREPO_DATA_DIR "/Morepo1.bmp");

// What drawing the whole picture and scaling it gives.
QImage WholeScaled(const QString &path, QSize size)
{
    return QPixmap(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A 24-bit BMP stored top-down (negative height), as some tools write it.
QByteArray TopDown(const QByteArray &bottomUp)
{
    QByteArray out = bottomUp;
    const qint32 height = qFromLittleEndian<qint32>(out.constData() + 22);
    const qint32 width = qFromLittleEndian<qint32>(out.constData() + 18);
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    const qsizetype pixels = qFromLittleEndian<quint32>(out.constData() + 10);
    for (qint32 r = 0; r < height; ++r)
        memcpy(out.data() + pixels + r * stride, bottomUp.constData() + pixels + (height - 1 - r) * stride, stride);
    qToLittleEndian<qint32>(-height, out.data() + 22);
    return out;
}

}  // namespace

class TestIsland : public QObject {
    Q_OBJECT

private slots:
    void sameAsWholeScaled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("shown at 1x") << QSize(644, 488);
        QTest::newRow("shown at 2x") << QSize(1288, 976);
        QTest::newRow("height not a whole part") << QSize(966, 732);
        QTest::newRow("shown at 1.75x") << QSize(1127, 854);
        QTest::newRow("shown at 2.75x, larger than the file") << QSize(1771, 1342);
    }
    void sameAsWholeScaled()
    {
        QFETCH(QSize, size);
        QCOMPARE(ReadStretched(Shipped, size), WholeScaled(Shipped, size));
    }

    void otherFiles()
    {
        QTemporaryDir dir;
        QFile shipped(Shipped);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();

        const QString topDown = dir.filePath(QStringLiteral("top.bmp"));
        QFile top(topDown);
        QVERIFY(top.open(QIODevice::WriteOnly) && top.write(TopDown(bytes)) == bytes.size());
        top.close();
        QCOMPARE(ReadStretched(topDown, QSize(644, 488)), WholeScaled(Shipped, QSize(644, 488)));

        // Read whole: another format, and a BMP cut short.
        const QString png = dir.filePath(QStringLiteral("island.png"));
        QVERIFY(QImage(Shipped).save(png));
        QCOMPARE(ReadStretched(png, QSize(644, 488)), WholeScaled(Shipped, QSize(644, 488)));
        const QString torn = dir.filePath(QStringLiteral("torn.bmp"));
        QFile cut(torn);
        QVERIFY(cut.open(QIODevice::WriteOnly) && cut.write(bytes.left(bytes.size() / 2)) > 0);
        cut.close();
        // Whatever the image reader makes of the rows that are there.
        const QImage fromTorn = ReadStretched(torn, QSize(644, 488));
        QVERIFY(fromTorn.isNull() || fromTorn.size() == QSize(644, 488));

        QVERIFY(ReadStretched(dir.filePath(QStringLiteral("missing.bmp")), QSize(644, 488)).isNull());
        QVERIFY(IslandPixmap(dir.filePath(QStringLiteral("missing.bmp")), QSize(644, 488), 1).isNull());
    }

    void decodedOnceForEverySize()
    {
        const QPixmap first = IslandPixmap(Shipped, QSize(644, 488), 1);
        QCOMPARE(first.devicePixelRatio(), 1.0);
        QCOMPARE(IslandPixmap(Shipped, QSize(644, 488), 1).cacheKey(), first.cacheKey());
        const QPixmap sharp = IslandPixmap(Shipped, QSize(644, 488), 2);
        QCOMPARE(sharp.size(), QSize(1288, 976));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
    }

    // The decoding started at start is the one the menu takes, at the window scale
    // of the run (1, and 1.75 and 2 in runs of their own): the menu never decodes
    // the picture a second time itself.
    void startedDecodeIsTheMenus()
    {
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(WindowPixelRatio(), scale);
        App().AppPath = QStringLiteral(MOREPO_DATA_DIR);
        const int before = IslandDecodeCount();
        StartIslandForFirstScreen(QStringLiteral(MOREPO_DATA_DIR));
        QWidget menu;
        const QLabel *island = MakeIsland(&menu);
        QCOMPARE(IslandDecodeCount() - before, 1);
        QCOMPARE(island->pixmap().devicePixelRatio(), scale);
        QCOMPARE(island->pixmap().size(), QSize(644, 488) * scale);
    }
};

QTEST_MAIN(TestIsland)
#include "tst_island.moc"
