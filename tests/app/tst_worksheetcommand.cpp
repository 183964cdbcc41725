// `morepo1 --worksheet`, run as a process without a display: the same seed
// gives the same PDF but for its date, the sheets hold the sampler's problems
// for that seed and the keys their answers, nothing of the program's records
// or settings is touched, and a running copy is neither asked nor needed.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// status stays -1 unless the process ended by itself, so a crash, a time-out or a program that
// never started can't pass for an exit code of 0 or 1.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// A string missing from the sampler's JSON arrays arrives here empty, and every page contains an
// empty string.
struct Expected {
    QString hint1, hint2, question, correct1, correct2;
};

// Every file under the folders with a digest of its bytes.
QMap<QString, QByteArray> Snapshot(const QStringList &folders)
{
    // Keyed by path, so two snapshots differ when a file is added, removed or changed. Times and
    // empty folders don't count.
    QMap<QString, QByteArray> files;
    for (const QString &folder : folders) {
        // Without QDir::Hidden, a dot file left behind would go unnoticed.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            file.open(QIODevice::ReadOnly);
            files.insert(it.filePath(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
    }
    return files;
}

// pdftotext turns the ideographic space into a plain one; every kind of space is dropped.
QString WithoutSpaces(const QString &text)
{
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace())
            kept += c;
    return kept;
}

}  // namespace

// The cases share one temporary tree, filled once by initTestCase. Each writes its output under
// its own name in work_, so none reads another's file.
class TestWorksheetCommand : public QObject {
    Q_OBJECT
    QTemporaryDir root_;
    QString program_, records_, config_, runtime_, work_;

    // Runs name with program as its arguments and waits for it to end. work_ is the current
    // folder, so a relative output name lands there.
    Run Start(const QStringList &program, const QString &name = QStringLiteral(MOREPO_PROGRAM))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child inherits the test's environment; any of these left in it could give it a
        // display or platform choice that the bare command must do without.
        for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(var));
        // These three keep the child's settings, sockets and home inside the temporary tree, away
        // from those of whoever runs the tests.
        env.insert(QStringLiteral("HOME"), root_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(work_);
        process.start(name, program);
        Run run;
        // False also when the process could not be started. The kill is waited for so that no
        // child outlives the call, and the Run goes back with its defaults.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        // exitCode() means something only after a normal exit.
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The sampler's first set of the kind for the seed.
    QList<Expected> Sampled(int kind, int seed)
    {
        // The sampler prints one JSON object a line; the empty piece after the last line break is
        // skipped below.
        const Run run = Start({QStringLiteral("--kind"), QString::number(kind), QStringLiteral("--count"),
                               QStringLiteral("10"), QStringLiteral("--seed"), QString::number(seed)},
                              QStringLiteral(MOREPO_SAMPLE_PATH));
        QList<Expected> set;
        for (const QByteArray &line : run.out.split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject p = QJsonDocument::fromJson(line).object();
            const QJsonArray hint = p[QStringLiteral("hint")].toArray();
            const QJsonArray correct = p[QStringLiteral("correct")].toArray();
            set.append({hint[0].toString(), hint[1].toString(), p[QStringLiteral("question")].toString(),
                        correct[0].toString(), correct[1].toString()});
        }
        return set;
    }

private slots:
    void initTestCase()
    {
        // A program folder with records in it, as a build folder runs, and a settings file.
        program_ = root_.filePath(QStringLiteral("program"));
        records_ = program_;
        config_ = root_.filePath(QStringLiteral("config"));
        runtime_ = root_.filePath(QStringLiteral("runtime"));
        work_ = root_.filePath(QStringLiteral("work"));
        for (const QString &dir : {program_, config_ + QStringLiteral("/morepo1"), runtime_, work_,
                                   root_.filePath(QStringLiteral("home"))})
            QVERIFY(QDir().mkpath(dir));
        // A runtime directory is expected to be open to its owner only (0700).
        QFile::setPermissions(runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A QVERIFY inside the lambda leaves only the lambda, but the failure is still recorded
        // against initTestCase.
        auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        // The contents are mere filler: the cases ask only whether these bytes stay the same.
        write(records_ + QStringLiteral("/Player1.dat"), QByteArray(40, '\x01'));
        write(records_ + QStringLiteral("/Kiroku11.dat"), QByteArray(30, '\x02'));
        write(records_ + QStringLiteral("/Order1.dat"), QByteArray(50, '\x03'));
        write(config_ + QStringLiteral("/morepo1/MOREPO.DAT"), QByteArrayLiteral("[Option]\r\nLimitTime=10\r\n"));
    }

    void sameSeedSamePdfButItsDate()
    {
        // The list ends with --out, so each run below only adds its own file name.
        const QStringList args = {QStringLiteral("--worksheet"), QStringLiteral("1,7,18"), QStringLiteral("--seed"),
                                  QStringLiteral("5"), QStringLiteral("--out")};
        // work_ and runtime_ are left out, since the PDFs and the socket appear there.
        const auto before = Snapshot({program_, config_});
        // A running copy's socket: the worksheet neither asks it nor waits for it.
        QLocalServer running;
        QVERIFY(running.listen(runtime_ + QStringLiteral("/morepo1.socket")));

        const Run a = Start(args + QStringList{QStringLiteral("a.pdf")});
        QTest::qWait(1100);  // a second later, so a date in the file would differ
        const Run b = Start(args + QStringList{QStringLiteral("b.pdf")});
        QCOMPARE(a.status, 0);
        QCOMPARE(b.status, 0);
        QVERIFY2(a.out.contains("seed 5"), a.out.constData());
        // Nothing takes connections from the server, so one made during either run would still be
        // pending; a single check after both is enough.
        QVERIFY(!running.waitForNewConnection(200));
        QCOMPARE(Snapshot({program_, config_}), before);

        QByteArray first = Read(work_ + QStringLiteral("/a.pdf"));
        QByteArray second = Read(work_ + QStringLiteral("/b.pdf"));
        QVERIFY(first.startsWith("%PDF-"));
        // The date has a fixed width, so even files made at different times must be equally long.
        QCOMPARE(first.size(), second.size());
        // The writer's creation date is the one difference.
        const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9+\\-Z']+\\)"));
        // Exactly one match, so the masking below can't hide a second difference.
        QCOMPARE(QString::fromLatin1(first).count(date), 1);
        // Latin-1 turns each byte into one character, so the PDF's binary parts are compared
        // unchanged.
        const QString masked = QString::fromLatin1(first).replace(date, QStringLiteral("DATE"));
        // Shows that the two dates really differed; otherwise the masked comparison would prove
        // nothing about them.
        QVERIFY(QString::fromLatin1(first) != QString::fromLatin1(second));
        QVERIFY(masked == QString::fromLatin1(second).replace(date, QStringLiteral("DATE")));
    }

    void sheetsHoldTheSamplersProblemsAndKeysTheirAnswers()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString out = work_ + QStringLiteral("/key.pdf");
        QCOMPARE(Start({QStringLiteral("--worksheet"), QStringLiteral("1,7,18"), QStringLiteral("--seed"),
                        QStringLiteral("5"), QStringLiteral("--out"), out})
                     .status,
                 0);
        QProcess text;
        // -raw: the text in the order it was drawn, problem after problem.
        text.start(pdftotext, {QStringLiteral("-raw"), out, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        // pdftotext ends each page with a form feed, so the last piece is empty and is skipped.
        const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
        // Rises at each sheet page that isn't a continuation: the first sheet makes it 0 (kind 1),
        // the next 1 (kind 7), the last 2 (kind 18). A key page goes to the current kind, so this
        // relies on a sheet coming before its key.
        int kindIndex = -1;
        const QList<int> kinds = {1, 7, 18};
        QList<QString> sheetOf(3), keyOf(3);
        for (const QString &page : pages) {
            const QString flat = WithoutSpaces(page);
            if (flat.isEmpty())
                continue;
            if (flat.startsWith(QStringLiteral("こたえ"))) {
                keyOf[kindIndex] += flat;
            } else {
                if (!flat.contains(QStringLiteral("（つづき）")))
                    ++kindIndex;
                sheetOf[kindIndex] += flat;
            }
        }
        QCOMPARE(kindIndex, 2);
        for (int i = 0; i < 3; ++i) {
            // The sampler is asked for this kind alone, so a match also shows that a sheet doesn't
            // depend on the kinds printed before it.
            const QList<Expected> set = Sampled(kinds[i], 5);
            QCOMPARE(set.size(), 10);
            // Moves only forward, so the key must hold the problems in order. A question found at
            // 40 with 6 characters has its answer sought from 46, and the next question is sought
            // from where that answer starts.
            qsizetype keyAt = 0;
            for (int n = 0; n < 10; ++n) {
                const Expected &p = set[n];
                const QString where = QStringLiteral("kind %1 problem %2").arg(kinds[i]).arg(n + 1);
                // A hint all ten share is said once, at the sheet's top.
                QVERIFY2(sheetOf[i].contains(WithoutSpaces(p.hint1)), qPrintable(where));
                QVERIFY2(sheetOf[i].contains(WithoutSpaces(p.hint2)), qPrintable(where));
                keyAt = keyOf[i].indexOf(WithoutSpaces(p.question), keyAt);
                QVERIFY2(keyAt >= 0, qPrintable(where + QStringLiteral(": ") + p.question));
                keyAt = keyOf[i].indexOf(p.correct1, keyAt + WithoutSpaces(p.question).size());
                QVERIFY2(keyAt >= 0, qPrintable(where + QStringLiteral(": ") + p.correct1));
            }
        }
    }

    void anUnwritableFileIsRefusedAndNothingMade()
    {
        // A plain file used as a folder makes the save fail for every user, even one whom
        // permission bits wouldn't stop.
        const QString blocker = work_ + QStringLiteral("/afile");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const Run run = Start({QStringLiteral("--worksheet"), QStringLiteral("3"), QStringLiteral("--out"),
                               blocker + QStringLiteral("/x.pdf")});
        // 1 is the program's own refusal; a crash would give -1.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("プリントのPDF（%1/x.pdf）を保存できませんでした。").arg(blocker)),
                 qPrintable(run.err));
        QCOMPARE(QFileInfo(blocker).size(), 0);
    }

    // The program is one file: copied alone to where the package puts it,
    // it makes worksheets as it does in the build.
    void theProgramAloneMakesWorksheets()
    {
        const QString program = root_.filePath(QStringLiteral("layout/usr/bin/morepo1"));
        QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        // QFile::copy doesn't make folders, hence the mkpath, but it carries the permissions over,
        // so the copy can be executed.
        QVERIFY(QFile::copy(QStringLiteral(MOREPO_PROGRAM), program));
        const QString out = work_ + QStringLiteral("/alone.pdf");
        // No seed is given, so the problems aren't known beforehand and only the PDF's header is
        // checked.
        const Run run = Start({QStringLiteral("--worksheet"), QStringLiteral("4"), QStringLiteral("--out"), out}, program);
        QCOMPARE(run.status, 0);
        QVERIFY(Read(out).startsWith("%PDF"));
    }
};

// Guiless, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestWorksheetCommand)
#include "tst_worksheetcommand.moc"
