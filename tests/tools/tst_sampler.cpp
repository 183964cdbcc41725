// The problem sampler: its JSON lines, its argument errors, reproducibility.
#include "study/StudySet.h"
#include "core/AppState.h"
#include "study/generators/Generators.h"
#include "tests/common/TestEnvironment.h"
#include "tools/sampler/SampleJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The build can name the program through the macro. Otherwise it is looked for one directory above
// the test's own.
QString SamplerPath()
{
#ifdef MOREPO_SAMPLE_PATH
    return QStringLiteral(MOREPO_SAMPLE_PATH);
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../morepo-sample");
#endif
}

// The result of one finished process. An exitCode of -1 stands for a run that did not start, timed
// out or crashed, so it matches neither the 0 nor the 2 the tests expect.
struct Run {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

Run Sample(const QStringList &args)
{
    QProcess process;
    process.start(SamplerPath(), args);
    // This is also false when the program could not be started. After a timeout, the QProcess
    // destructor ends the process that is still running.
    if (!process.waitForFinished(60000))
        return {-1, {}, {}};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Splits the output into one object per line. The empty piece after the last newline is passed
// over, while a line that is not JSON becomes an empty object: it still counts as a line, and the
// checks on its fields then fail.
QList<QJsonObject> Lines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            objects.append(QJsonDocument::fromJson(line).object());
    }
    return objects;
}

// A value that is not an array gives an empty list, and an element that is not a whole number
// becomes 0.
QList<int> Ints(const QJsonValue &value)
{
    QList<int> list;
    for (const QJsonValue &v : value.toArray())
        list.append(v.toInt());
    return list;
}

}  // namespace

class TestSampler : public QObject {
    Q_OBJECT
private slots:
    // A failure here stops the whole class, so a sampler that was not built gives one clear
    // message and not a failure in each test.
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(SamplerPath()), qPrintable(SamplerPath() + QStringLiteral(" is not built")));
    }

    void quoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QString() << QByteArray("\"\"");
        QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("named controls") << QStringLiteral("\n\r\t\b\f") << QByteArray("\"\\n\\r\\t\\b\\f\"");
        QTest::newRow("other controls") << QStringLiteral("\x01\x1f") << QByteArray("\"\\u0001\\u001f\"");
        QTest::newRow("Japanese stays raw") << QStringLiteral("りんご、 ７") << QStringLiteral("\"りんご、 ７\"").toUtf8();
        // Neither needs an escape in JSON, and both are expected to pass through unchanged.
        QTest::newRow("slash and DEL stay") << QStringLiteral("/\x7f") << QByteArray("\"/\x7f\"");
    }
    // The bytes are compared first, because a reader would accept several spellings of the same
    // text. For the way back the text is put inside an array, since the document reader expects an
    // array or object at the top.
    void quoting()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QCOMPARE(SampleJson::Quote(text), json);
        // And a JSON reader gets the text back.
        QCOMPARE(QJsonDocument::fromJson("[" + json + "]").array().at(0).toString(), text);
    }

    // The whole line is compared byte for byte: a space follows each colon and each comma between
    // keys, but no comma inside an array. Unset values still appear, as 0 or an empty text, so the
    // arrays keep their length.
    void lineHasFixedKeysAndSpacing()
    {
        Problem p;
        p.kind = 8;
        p.number(1) = 12;
        p.number(5) = -1;
        p.question = QStringLiteral("1 , \"2\"");
        p.hint(1) = QStringLiteral("どれ？");
        p.correct(1) = QStringLiteral("12");
        p.correct(2) = QStringLiteral("14");
        QCOMPARE(SampleJson::ProblemLine(3, p, Draws{0, 7, 0, 0, 0}),
                 QStringLiteral("{\"no\": 3, \"kind\": 8, \"numbers\": [12,0,0,0,-1], \"question\": \"1 , \\\"2\\\"\", "
                                "\"hint\": [\"どれ？\",\"\"], \"correct\": [\"12\",\"14\"], \"last\": [0,7,0,0,0]}")
                     .toUtf8());
    }

    // Each row after the first breaks one thing in an otherwise complete command, so the refusal
    // can have no other cause. The rows built on the good arguments add their mistake at the end.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        const QStringList good = {"--kind", "5", "--count", "3", "--seed", "1"};
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("no kind") << QStringList{"--count", "3", "--seed", "1"};
        QTest::newRow("no count") << QStringList{"--kind", "5", "--seed", "1"};
        QTest::newRow("no seed") << QStringList{"--kind", "5", "--count", "3"};
        // The option without a value stands last, so there is no following word that could be
        // taken for its value.
        QTest::newRow("value missing at the end") << QStringList{"--count", "3", "--seed", "1", "--kind"};
        QTest::newRow("kind not a number") << QStringList{"--kind", "five", "--count", "3", "--seed", "1"};
        QTest::newRow("kind 0") << QStringList{"--kind", "0", "--count", "3", "--seed", "1"};
        QTest::newRow("kind 26") << QStringList{"--kind", "26", "--count", "3", "--seed", "1"};
        QTest::newRow("count 0") << QStringList{"--kind", "5", "--count", "0", "--seed", "1"};
        QTest::newRow("count negative") << QStringList{"--kind", "5", "--count", "-4", "--seed", "1"};
        QTest::newRow("count with a fraction") << QStringList{"--kind", "5", "--count", "2.5", "--seed", "1"};
        QTest::newRow("seed negative") << QStringList{"--kind", "5", "--count", "3", "--seed", "-1"};
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit seed can hold.
        QTest::newRow("seed too big") << QStringList{"--kind", "5", "--count", "3", "--seed", "4294967296"};
        QTest::newRow("unknown option") << good + QStringList{"--verbose"};
        QTest::newRow("stray word") << good + QStringList{"extra"};
        QTest::newRow("last with four") << good + QStringList{"--last", "1,2,3,4"};
        QTest::newRow("last with six") << good + QStringList{"--last", "1,2,3,4,5,6"};
        QTest::newRow("last not numbers") << good + QStringList{"--last", "1,2,x,4,5"};
        QTest::newRow("last empty place") << good + QStringList{"--last", "1,,3,4,5"};
        // 40000 is over 32767, the largest signed 16-bit value. Negative values are allowed here:
        // another test passes -9.
        QTest::newRow("last beyond 16 bits") << good + QStringList{"--last", "1,2,3,4,40000"};
    }
    // A refused command ends with code 2, prints nothing on the standard output and exactly one
    // line on the error output. One newline in all, standing at the end, proves the single line.
    void badArguments()
    {
        QFETCH(QStringList, args);
        const Run run = Sample(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
    }

    // Every kind samples: ten whole problems, each with its answer.
    void everyKindSamples()
    {
        for (int kind = 1; kind <= 25; ++kind) {
            const Run run = Sample({"--kind", QString::number(kind), "--count", "10", "--seed", "5"});
            QCOMPARE(run.exitCode, 0);
            QVERIFY(run.err.isEmpty());
            const QList<QJsonObject> lines = Lines(run.out);
            QCOMPARE(lines.size(), 10);
            for (const QJsonObject &line : lines) {
                QCOMPARE(line["kind"].toInt(), kind);
                QVERIFY2(!line["question"].toString().isEmpty(), qPrintable(QString::number(kind)));
                QVERIFY2(!line["correct"].toArray().at(0).toString().isEmpty(), qPrintable(QString::number(kind)));
            }
        }
    }

    // Whole outputs are compared, so the seed alone must decide every number and every byte. A
    // seed larger by one has to give different lines.
    void sameSeedSameLines()
    {
        const QStringList args = {"--kind", "23", "--count", "25", "--seed", "12345"};
        const Run first = Sample(args);
        const Run second = Sample(args);
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.out, second.out);
        QVERIFY(first.err.isEmpty());
        const Run other = Sample({"--kind", "23", "--count", "25", "--seed", "12346"});
        QVERIFY(other.out != first.out);
    }

    // Sets of ten numbered 1..10 and again, each line the kind's problem, and
    // the remembered draws carried from line to line, starting from --last.
    void linesAreConsecutiveProblems()
    {
        // Kind 1 remembers only its first two draws. The 7, 8 and -9 are there to show that the
        // other three places are handed on untouched from line to line.
        const Run run = Sample({"--kind", "1", "--count", "23", "--seed", "9", "--last", "4,2,7,8,-9"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.endsWith('\n'));
        const QList<QByteArray> raw = run.out.trimmed().split('\n');
        QCOMPARE(raw.size(), 23);
        // The pattern is anchored at both ends, so it fixes the order of the keys, the spacing,
        // and which places this kind leaves at 0 or empty. It is tried on the first line; the loop
        // below checks the values of all 23.
        const QRegularExpression shape(
            QStringLiteral("^\\{\"no\": \\d+, \"kind\": 1, \"numbers\": \\[\\d+,\\d+,0,0,0\\], \"question\": \"[^\"]+\", "
                           "\"hint\": \\[\"[^\"]+\",\"\"\\], \"correct\": \\[\"\\d+\",\"\"\\], \"last\": \\[\\d+,\\d+,7,8,-9\\]\\}$"));
        QVERIFY2(shape.match(QString::fromUtf8(raw[0])).hasMatch(), raw[0].constData());
        QVERIFY(raw[0].contains(QStringLiteral("いくつあるかな？").toUtf8()));

        const QList<QJsonObject> lines = Lines(run.out);
        // Starts from the first two values of --last, so the very first problem must already
        // differ from 4 and 2.
        QList<int> previous = {4, 2};
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject &line = lines[i];
            // The number starts again after ten: index 9 gives 10, index 10 gives 1, and the last
            // index, 22, gives 3.
            QCOMPARE(line["no"].toInt(), i % 10 + 1);
            QCOMPARE(line["kind"].toInt(), 1);
            const QList<int> numbers = Ints(line["numbers"]);
            // Both draws must change, not just one of them. The same count with another object
            // would fail here.
            QVERIFY(numbers[0] != previous[0] && numbers[1] != previous[1]);
            // The second number counts objects from 1 while ObjectName() counts from 0, hence the
            // minus one. The count is written in full-width digits here, but in half-width ones in
            // the answer checked next.
            QCOMPARE(line["question"].toString(),
                     ObjectName(numbers[1] - 1) + QStringLiteral("が") + WideDigits(numbers[0]) + QStringLiteral("こ"));
            QCOMPARE(line["correct"].toArray().at(0).toString(), Digits(numbers[0]));
            // The first two remembered draws are this line's own numbers, which is what the
            // following line is then compared with.
            QCOMPARE(Ints(line["last"]), (QList<int>{numbers[0], numbers[1], 7, 8, -9}));
            previous = numbers;
        }
    }
};

// The fallback path in SamplerPath() is taken from the running application, so the tests need the
// application object that this main creates.
QTEST_MAIN(TestSampler)
#include "tst_sampler.moc"
