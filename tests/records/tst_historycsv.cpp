// A child's sets as a CSV file: the rows, the quoting, the byte-order mark,
// and the record page's "CSVでほぞん" with its save dialog, its failures and a
// data folder left as it was.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "records/HistoryCsv.h"
#include "records/frmSeiseki2.h"
#include "tests/common/CsvReader.h"
#include "tests/common/FolderBytes.h"
#include "tests/common/FullDisk.h"
#include "tests/common/TestEnvironment.h"

#include <QPushButton>
#include <QtTest>

namespace {

constexpr StudyMode Test = StudyMode::Test, Practice = StudyMode::Practice;

// The int arguments are narrowed to qint16, so values must fit it; 9999 does. Nothing is checked
// here, which lets the fixture hold records no real set would give, such as one that took -4
// seconds.
HistoryRecord Record(StudyMode mode, int kind, const char *stamp, int problems, int answered, int correct, int seconds,
                     bool passed)
{
    return HistoryRecord{mode, qint16(kind), QString::fromLatin1(stamp), qint16(problems), qint16(answered),
                         qint16(correct), qint16(seconds), passed};
}

// A test passed, a practice failed, a record of no kind with no time, and one counting no problems.
const QList<HistoryRecord> Fixture = {
    Record(Test, 7, "20260601 093015 ", 10, 10, 8, 125, true),
    Record(Practice, 25, "20260602 170000 ", 10, 9, 0, 59, false),
    Record(Test, 9999, "garbage         ", 10, 10, 10, 60, true),
    Record(Test, 3, "20261231 235959 ", 0, 0, 5, -4, false),
};

// The order is that of the cells in FixtureRows, so a column added or moved must change in both.
const QStringList Header = {QStringLiteral("名前"),     QStringLiteral("日時"),   QStringLiteral("モード"),
                            QStringLiteral("種類の番号"), QStringLiteral("種類"),   QStringLiteral("問題数"),
                            QStringLiteral("答えた数"),   QStringLiteral("正解数"), QStringLiteral("点数"),
                            QStringLiteral("秒数"),       QStringLiteral("合格")};

QList<QStringList> FixtureRows(const QString &name)
{
    // The score is worked out from the correct answers and the problems: 8 of 10 gives 80. With no
    // problems it is 0, as there is nothing to divide by. A stamp that is no time is kept as text
    // without its padding, an unknown kind gets the words for a broken record, and -4 seconds stay
    // as they are. The last cell follows the stored flag, not the score.
    return {Header,
            {name, QStringLiteral("2026-06-01 09:30:15"), QStringLiteral("しけん"), QStringLiteral("7"),
             QStringLiteral("かずのじゅんばん２(なんばんめ)"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("8"),
             QStringLiteral("80"), QStringLiteral("125"), QStringLiteral("○")},
            {name, QStringLiteral("2026-06-02 17:00:00"), QStringLiteral("れんしゅう"), QStringLiteral("25"),
             QStringLiteral("かずのじゅんばん７(じゅんばんにならべる：２１～１００)"), QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("59"), QStringLiteral("×")},
            {name, QStringLiteral("garbage"), QStringLiteral("しけん"), QStringLiteral("9999"),
             QStringLiteral("（こわれた きろく）"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"),
             QStringLiteral("100"), QStringLiteral("60"), QStringLiteral("○")},
            {name, QStringLiteral("2026-12-31 23:59:59"), QStringLiteral("しけん"), QStringLiteral("3"),
             QStringLiteral("もののかず２"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5"),
             QStringLiteral("0"), QStringLiteral("-4"), QStringLiteral("×")}};
}

// The rows a CSV file's bytes hold, after its byte-order mark.
QList<QStringList> Rows(const QByteArray &bytes)
{
    // A fault comes back as a single row of words, which matches no expected table, so the failed
    // comparison itself says what was wrong.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {{QStringLiteral("no byte-order mark")}};
    bool ok = false;
    // The mark is three bytes in UTF-8. It is cut off before parsing, or it would become part of
    // the first heading.
    QList<QStringList> rows = ReadCsv(QString::fromUtf8(bytes.mid(3)), &ok);
    if (!ok)
        return {{QStringLiteral("not RFC 4180")}};
    return rows;
}

// Records are joined without a header or a separator, in the order the CSV rows are expected in.
QByteArray HistoryBytes(const QList<HistoryRecord> &records)
{
    QByteArray bytes;
    for (const HistoryRecord &r : records)
        bytes += EncodeHistory(r);
    return bytes;
}

}  // namespace

class TestHistoryCsv : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> out;  // where the guardian saves, fresh for each case

    // Only builds the path; whether a file is there is left to the test, and several tests rely on
    // its absence.
    QString OutPath(const char *name) const { return out->filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        out = std::make_unique<QTemporaryDir>();
        App().PlayerCount = 2;
        App().CurrentPlayer = 2;
        // The padding is part of the stored name. Both the rows and the suggested file name are
        // expected without it.
        App().CurrentName = QStringLiteral("ゆうと      ");
    }
    void cleanup()
    {
        env.reset();
        // Destroying the QTemporaryDir removes the folder and what was saved in it, so no case
        // finds the file of an earlier one.
        out.reset();
    }

    void fields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << QStringLiteral("ゆうと") << QStringLiteral("ゆうと");
        // An empty text stays an empty field, without a pair of quotes.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("comma") << QStringLiteral("あ,い") << QStringLiteral("\"あ,い\"");
        // Each quote inside is doubled and the whole is then wrapped in one more pair, which makes
        // three at either end.
        QTest::newRow("quote") << QStringLiteral("\"ぽむ\"") << QStringLiteral("\"\"\"ぽむ\"\"\"");
        QTest::newRow("line feed") << QStringLiteral("あ\nい") << QStringLiteral("\"あ\nい\"");
        // A break inside quotes belongs to the field; without them a reader would start a new row
        // there. A lone carriage return is treated the same way.
        QTest::newRow("carriage return") << QStringLiteral("あ\rい") << QStringLiteral("\"あ\rい\"");
        // The Japanese comma does not separate fields, so it needs no quotes.
        QTest::newRow("ideographic comma stays") << QStringLiteral("あ、い") << QStringLiteral("あ、い");
    }
    void fields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvField(text), field);
    }

    void everySetIsOneRow()
    {
        const QByteArray csv = HistoryCsv(QStringLiteral("ゆうと      "), Fixture);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF" "名前,日時,"));
        // The last row ends with a line break like the others, so the file ends on one.
        QVERIFY(csv.endsWith("○\r\n") || csv.endsWith("×\r\n"));
        QCOMPARE(Rows(csv), FixtureRows(QStringLiteral("ゆうと")));
    }

    void aNameWithCommaAndQuoteIsQuoted()
    {
        const QString name = QStringLiteral("A,\"B\"");
        const QByteArray csv = HistoryCsv(name, Fixture.mid(0, 1));
        // The leading line break proves that the quoted name opens a row. Looking at the raw bytes
        // fixes the quoting itself, which reading the file back would not show.
        QVERIFY(csv.contains("\r\n\"A,\"\"B\"\"\",2026-06-01 09:30:15,"));
        // The first two rows are the header and the one set passed in.
        QCOMPARE(Rows(csv), FixtureRows(name).mid(0, 2));
    }

    void noSetsIsTheHeaderAlone()
    {
        // The byte-order mark is required even here, since Rows reports its absence as a row of
        // its own.
        QCOMPARE(Rows(HistoryCsv(QStringLiteral("ゆうと"), {})), QList<QStringList>{Header});
    }

    void theButtonSavesWhereTheGuardianChose()
    {
        // Written before the page is constructed, so that the child has sets by the time the page
        // opens.
        env->writeFile(QStringLiteral("Kiroku11.dat"), HistoryBytes(Fixture));
        frmSeiseki2 screen;
        QCOMPARE(screen.cmdCsv->accessibleName(), QStringLiteral("せいせきを CSVファイルに ほぞん"));
        // Taken after the page is open, so the comparison concerns only what the button does.
        const auto before = FolderBytes(env->programDir());
        env->fileDialog->answers.enqueue(OutPath("yuto.csv"));
        QTest::mouseClick(screen.cmdCsv, Qt::LeftButton);
        QCOMPARE(env->fileDialog->calls.size(), 1);
        QVERIFY(env->fileDialog->calls[0].suggested.endsWith(QStringLiteral("/ゆうとのせいせき.csv")));
        QFile file(OutPath("yuto.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes went from the history file through the page to the CSV, and are compared with
        // the same rows as the direct call to HistoryCsv.
        QCOMPARE(Rows(file.readAll()), FixtureRows(QStringLiteral("ゆうと")));
        QCOMPARE(FolderBytes(env->programDir()), before);
        QCOMPARE(env->messages->calls.size(), 1);
        // The message after a save names the full path, so the guardian can find the file.
        QVERIFY(env->messages->calls[0].text.contains(OutPath("yuto.csv")));
    }

    void cancelledWritesNothing()
    {
        frmSeiseki2 screen;
        const auto before = FolderBytes(env->programDir());
        QTest::mouseClick(screen.cmdCsv, Qt::LeftButton);  // the dialog's double answers nothing: cancelled
        // The dialog did open; this tells a cancelled save from a button that did nothing.
        QCOMPARE(env->fileDialog->calls.size(), 1);
        QVERIFY(env->messages->calls.isEmpty());
        QCOMPARE(FolderBytes(env->programDir()), before);
        QCOMPARE(FolderBytes(out->path()).size(), 0);
    }

    void aFailedWriteSaysSoAndKeepsTheOldFile()
    {
        env->writeFile(QStringLiteral("Kiroku11.dat"), HistoryBytes(Fixture));
        QFile old(OutPath("old.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("what was there");
        // Closing writes the buffered bytes out, so the old content is complete on disk before the
        // page tries to replace it.
        old.close();
        frmSeiseki2 screen;
        env->fileDialog->answers.enqueue(OutPath("old.csv"));
        {
            // The block limits the full disk to the click; the folder is read back after it has
            // ended.
            FullDisk full;
            QTest::mouseClick(screen.cmdCsv, Qt::LeftButton);
        }
        QCOMPARE(env->messages->calls.size(), 1);
        QVERIFY(env->messages->calls[0].text.contains(QStringLiteral("ほぞんできませんでした")));
        QVERIFY(env->messages->calls[0].text.contains(OutPath("old.csv")));
        // The whole folder is compared, not just the one file, so a partly written file left
        // beside the old one would fail too.
        QCOMPARE(FolderBytes(out->path()), (QMap<QString, QByteArray>{{QStringLiteral("old.csv"), "what was there"}}));
    }

    void anUnreadableHistoryWritesNothing()
    {
        // A folder cannot be opened as a file whatever rights the user running the tests has,
        // which makes the read fail everywhere.
        QVERIFY(QDir().mkpath(env->path(QStringLiteral("Kiroku11.dat"))));  // a folder where the file should be
        frmSeiseki2 screen;
        env->messages->calls.clear();  // the page's own word about the history
        // A path is ready in case the dialog opens, so a missing file at the end cannot be put
        // down to a cancelled save.
        env->fileDialog->answers.enqueue(OutPath("yuto.csv"));
        QTest::mouseClick(screen.cmdCsv, Qt::LeftButton);
        QCOMPARE(env->messages->calls.size(), 1);
        // The message names the history file that could not be read, not the CSV file.
        QVERIFY(env->messages->calls[0].text.contains(QStringLiteral("Kiroku11.dat")));
        QVERIFY(!QFile::exists(OutPath("yuto.csv")));
    }
};

QTEST_MAIN(TestHistoryCsv)
#include "tst_historycsv.moc"
