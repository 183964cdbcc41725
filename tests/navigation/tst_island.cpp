// The island picture read at the size it is shown: the very pixels the whole
// picture scaled down gives, for the shipped file and for other kinds of file,
// and the same pixels again when the next start reads back what was kept.
#include "core/AppState.h"
#include "core/WindowScale.h"
#include "navigation/Island.h"
#include "navigation/IslandCache.h"
#include "navigation/IslandPicture.h"

#include <QDir>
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
    // Kept pixels go to a folder of the test's own, empty for every case.
    void initTestCase() { qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit()); }
    void init() { QDir(IslandCacheFolder()).removeRecursively(); }
    void cleanup() { WaitForIslandKept(); }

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

    // The next start reads back the pixels the last one kept and decodes
    // nothing; a picture changed since, or a kept file that is not whole or
    // not of this picture, is decoded again and gives the same pixels.
    void theNextStartReadsTheKeptPixels_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("decodes");
        QTest::newRow("nothing changed") << QString() << 0;
        QTest::newRow("the picture changed") << QStringLiteral("picture") << 1;
        QTest::newRow("the kept file cut short") << QStringLiteral("cut") << 1;
        QTest::newRow("the kept file of another picture") << QStringLiteral("other") << 1;
    }
    void theNextStartReadsTheKeptPixels()
    {
        QFETCH(QString, change);
        QFETCH(int, decodes);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("Morepo1.bmp"));
        QVERIFY(QFile::copy(Shipped, picture));
        const QSize logical(644, 488);
        const qreal ratio = 1.75;
        StartIslandDecode(picture, logical, ratio);
        WaitForIslandKept();
        const QStringList keptFiles = QDir(IslandCacheFolder()).entryList({QStringLiteral("island-*-1127x854.rgb32")});
        QCOMPARE(keptFiles.size(), 1);
        const QString kept = IslandCacheFolder() + QLatin1Char('/') + keptFiles[0];
        QFile file(change == QLatin1String("picture") ? picture : kept);
        if (change == QLatin1String("picture")) {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(-60),
                                     QFileDevice::FileModificationTime));
        } else if (change == QLatin1String("cut")) {
            QVERIFY(file.resize(file.size() - 1));
        } else if (change == QLatin1String("other")) {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(24) && file.write(QByteArray(8, '\x7f')) == 8);  // the picture's size it says
        }
        file.close();

        const int before = IslandDecodeCount();
        StartIslandDecode(picture, logical, ratio);
        const QPixmap shown = IslandPixmap(picture, logical, ratio);
        QCOMPARE(IslandDecodeCount() - before, decodes);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QImage pixels = shown.toImage().convertToFormat(QImage::Format_RGB32);
        pixels.setDevicePixelRatio(1);
        QCOMPARE(pixels, WholeScaled(Shipped, logical * ratio));
    }

    // A few sizes are kept, the newest among them; what a kill left is removed.
    void onlyAFewSizesAreKept()
    {
        QVERIFY(QDir().mkpath(IslandCacheFolder()));
        QFile leftover(IslandCacheFolder() + QStringLiteral("/island-0123abcd-9x9.rgb32.Ab12Cd"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        for (int side = 10; side <= 15; ++side) {
            QImage image(side, side, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QVERIFY(KeepIsland(Shipped, image));
        }
        const QStringList files = QDir(IslandCacheFolder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 4);
        QVERIFY(files.filter(QStringLiteral("-15x15.rgb32")).size() == 1);
        QVERIFY(files.filter(QStringLiteral(".Ab12Cd")).isEmpty());
        QCOMPARE(ReadKeptIsland(Shipped, QSize(15, 15)).pixel(3, 3), QColor(Qt::blue).rgb());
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

private:
    QTemporaryDir cache_;
};

QTEST_MAIN(TestIsland)
#include "tst_island.moc"
