// What ships in data/ is what the program looks for: every sound it plays,
// every picture it draws, the island, the help pages, the places and the order.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/DataLoad.h"
#include "core/HelpWindow.h"
#include "core/Pictures.h"
#include "core/Startup.h"
#include "core/WavInfo.h"
#include "tests/common/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

namespace {
// The real data folder, its path compiled in as a macro. The tests read from it or copy out of it;
// the one that deletes files does so in its own copy.
const QString DataDir = QStringLiteral(MOREPO_DATA_DIR);

// Milliseconds before the first sample louder than -40 dBFS; -1 if no PCM 16-bit mono.
double LeadingSilenceMs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray all = file.readAll();
    // Both chunks are found by searching for their names, so other chunks may stand between them.
    // A chunk's contents begin 8 bytes after its name: 4 bytes of name and 4 of length.
    const qsizetype fmt = all.indexOf("fmt ");
    const qsizetype data = all.indexOf("data");
    if (fmt < 0 || data < 0)
        return -1;
    // Offsets inside the fmt chunk: 0 is the format tag (1 is PCM), 2 the channel count, 4 the
    // sample rate and 14 the bits per sample.
    const char *f = all.constData() + fmt + 8;
    if (qFromLittleEndian<quint16>(f) != 1 || qFromLittleEndian<quint16>(f + 2) != 1
        || qFromLittleEndian<quint16>(f + 14) != 16)
        return -1;
    const quint32 rate = qFromLittleEndian<quint32>(f + 4);
    const char *samples = all.constData() + data + 8;
    const qsizetype count = (all.size() - data - 8) / 2;
    // 328 of 32768 is about 0.01 of full scale, which is -40 dB. The sample is widened to int
    // before qAbs because -32768 has no positive counterpart in 16 bits. If sample 441 is the
    // first loud one at 44100 Hz, the result is 10 ms.
    for (qsizetype i = 0; i < count; ++i)
        if (qAbs(int(qFromLittleEndian<qint16>(samples + 2 * i))) > 328)
            return i * 1000.0 / rate;
    return -1;  // silent
}
}  // namespace

// Checks the data folder from two sides: the files themselves (sound format and length, picture
// contents, island size, value ranges) and what the program makes of them through RunStartup,
// LoadData, LoadPicture and TopicFile. App() is one state shared by the tests, so those that point
// AppPath somewhere themselves put a fresh AppState back at the end.
class TestShipped : public QObject {
    Q_OBJECT
private slots:
    // A program folder without one of its shipped files still starts; the
    // guardian gets one message naming what is missing, and none when all is there.
    void startNamesWhatIsMissing_data()
    {
        // removed is a path relative to the data folder, and named is the line expected at the end
        // of the notice. Both are empty in the row where nothing is taken away.
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("named");
        QTest::newRow("nothing") << QString() << QString();
        QTest::newRow("island") << "Morepo1.bmp" << "・島の絵（Morepo1.bmp）";
        QTest::newRow("a sound") << "maru.wav" << "・音のファイル（maru.wav）";
        QTest::newRow("help") << "help" << "・ヘルプ（help フォルダー）";
        QTest::newRow("places") << "place1.dat" << "・島の場所のファイル（place1.dat）";
        QTest::newRow("order") << "Order1.dat" << "・出題順のファイル（Order1.dat）";
    }
    void startNamesWhatIsMissing()
    {
        QFETCH(QString, removed);
        QFETCH(QString, named);
        TestEnvironment env;
        QDirIterator files(DataDir, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString relative = QDir(DataDir).relativeFilePath(from);
            // Pictures are left out of the copy, yet the "nothing" row still expects an empty
            // notice: their absence from the program folder is not reported.
            if (relative.startsWith(QLatin1String("pictures/")))
                continue;
            // QFile::copy creates no folders, so the parent, such as help, has to exist first.
            QDir().mkpath(QFileInfo(env.path(relative)).absolutePath());
            QVERIFY(QFile::copy(from, env.path(relative)));
        }
        // Both kinds of removal report failure, so a row naming something that was never copied
        // stops here instead of testing a complete folder.
        if (!removed.isEmpty())
            QVERIFY(QFileInfo(env.path(removed)).isDir() ? QDir(env.path(removed)).removeRecursively()
                                                         : QFile::remove(env.path(removed)));
        RunStartup(env.programDir());
        const QString notice = TakeStartNotice();
        if (named.isEmpty()) {
            QCOMPARE(notice, QString());
        } else {
            QCOMPARE(notice, QStringLiteral("もれぽ１といっしょに入っているはずの、次のファイルが見つかりません。"
                                            "このままでも使えますが、入れ直すことをおすすめします。\n")
                                 + named);
        }
        // Taking the notice also clears it, so a second call returns nothing.
        QCOMPARE(TakeStartNotice(), QString());
        // Without the file the places built into the program are the shipped ones.
        QFile places(DataDir + QStringLiteral("/place1.dat"));
        QVERIFY(places.open(QIODevice::ReadOnly));
        // Records are 6 bytes and the file starts with place 1, so place n begins at (n - 1) * 6:
        // place 7 is bytes 36 to 41. The file is read from DataDir because the copy is gone in the
        // "places" row.
        QCOMPARE(App().Places[7], DecodePlace(places.readAll().mid(6 * 6, 6)));
        // Also holds in the "order" row, where Order1.dat is missing and the order must come from
        // the program.
        QCOMPARE(App().KindOrder[7].Kind, qint16(7));
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("name");
        for (int d = 0; d <= 9; ++d)
            QTest::newRow(qPrintable(QString::number(d))) << QStringLiteral("%1.wav").arg(d);
        for (const char *n : {"10.wav", "100.wav", "tasu.wav", "hiku.wav", "wa.wav", "maru.wav", "BATSU.wav",
                              "goukaku.wav", "hugokaku.wav"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void sounds()
    {
        QFETCH(QString, name);
        const QString path = DataDir + QLatin1Char('/') + name;
        QVERIFY2(WavDurationMs(path) > 100, qPrintable(name));
        const double lead = LeadingSilenceMs(path);
        // LeadingSilenceMs gives -1 for an unreadable file, another format and pure silence alike,
        // so this one check covers the three.
        QVERIFY2(lead >= 0, "PCM 16-bit mono with an audible sound");
        QVERIFY2(lead < 50, qPrintable(QStringLiteral("%1 ms of silence first").arg(lead)));
    }

    void pictures()
    {
        QStringList names = {QStringLiteral("button_apple.svg"), QStringLiteral("button_mandarin.svg"),
                             QStringLiteral("arrow_right.svg"), QStringLiteral("arrow_left.svg"),
                             QStringLiteral("hand.svg"), QStringLiteral("celebrate.svg"),
                             QStringLiteral("face_smile.svg"), QStringLiteral("face_cry.svg")};
        for (int i = 0; i <= 12; ++i)
            names << ObjectPicture(i);
        for (int i = 0; i <= 5; ++i)
            names << PiecePicture(i);
        for (const QString &name : names) {
            const QImage image = LoadPicture(name, QSize(32, 32), 1).toImage();
            QVERIFY2(!image.isNull(), qPrintable(name));
            // Counts pixels that are not fully transparent. The limit of 200 is about a fifth of
            // the 32 * 32 = 1024, so a picture that loads but draws next to nothing fails too.
            int drawn = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    drawn += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(drawn > 200, qPrintable(name + QStringLiteral(" is nearly empty at 32 px")));
        }
    }

    void island()
    {
        QImageReader reader(DataDir + QStringLiteral("/Morepo1.bmp"));
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(1296, 976));
        QVERIFY(!image.hasAlphaChannel());
    }

    void placesAndOrder()
    {
        // Loaded from a copy: loading creates the files that are missing.
        QTemporaryDir dir;
        for (const char *name : {"/place1.dat", "/Order1.dat"})
            QVERIFY(QFile::copy(DataDir + QLatin1String(name), dir.path() + QLatin1String(name)));
        // Starts from an empty state so that the values checked below can't be left over from an
        // earlier test.
        App() = AppState{};
        App().AppPath = dir.path();
        LoadData();
        for (int n = 1; n <= 25; ++n) {
            const PlaceRecord &p = App().Places[n];
            // A 480 square with its top left corner at the place has to fit in 9660 by 7320, so X
            // may be at most 9180 and Y at most 6840.
            QVERIFY2(p.X >= 0 && p.X + 480 <= 9660 && p.Y >= 0 && p.Y + 480 <= 7320, qPrintable(QString::number(n)));
            QCOMPARE(App().KindOrder[n].Kind, qint16(n));
        }
        // AppPath still names the temporary folder, which disappears when dir goes out of scope.
        App() = AppState{};
    }

    void helpPages()
    {
        // TopicFile is given just a topic number, so the folder has to be set beforehand.
        App().AppPath = DataDir;
        for (int topic : {0, 34, 36, 321, 322, 323, 324})
            QVERIFY2(QFile::exists(HelpWindow::TopicFile(topic)), qPrintable(QString::number(topic)));
        App() = AppState{};
    }
};

QTEST_MAIN(TestShipped)
#include "tst_shipped.moc"
