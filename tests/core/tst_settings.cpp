// The settings file: profile-string reading and writing, defaults and bad values.
#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "tests/common/CoreEnvironment.h"

#include <QFile>
#include <QtTest>

namespace {

// The settings file's number of each way of checking answers.
int TimingNumber(AnswerChecking checking)
{
    // Any value other than Always and InPracticeOnly becomes 3, so Never is the remainder of the
    // choice. The number lets the answer timing sit beside plain ints in one list.
    return checking == AnswerChecking::Always ? 1 : checking == AnswerChecking::InPracticeOnly ? 2 : 3;
}

}  // namespace

// Qt Test runs each private slot as a case, and a slot whose name ends in _data fills the rows for
// the slot named without it. LoadSettings fills the AppState that App() returns, and that state
// outlives a case, so a case must load again before it compares. A CoreEnvironment has to exist
// before the settings file is written or read.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void settingsFileLivesInTheConfigHome()
    {
        CoreEnvironment env;
        QCOMPARE(SettingsFilePath(), env.settingsPath());
        // With the variable gone the path must fall back to .config under the home folder. The
        // path therefore has to follow the environment at the time of the call, not a value kept
        // from the first compare.
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(SettingsFilePath(), QDir::homePath() + QStringLiteral("/.config/morepo1/MOREPO.DAT"));
    }

    void loadSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("expected");  // Debug, LimitTime, PassMark, AlarmTime, AnswerTiming
        // The null array matters: loadSettings writes a file only when the array is not null, so
        // this row runs with no file at all. An empty but non-null array would create an empty
        // file instead.
        QTest::newRow("no file") << QByteArray() << QList<int>{0, 20, 60, 60, 2};
        QTest::newRow("no keys") << QByteArray("[Morepo1]\n") << QList<int>{0, 20, 60, 60, 2};
        QTest::newRow("all set") << QByteArray("[Morepo1]\nDebug=1\nLimitTime=15\nChallengeMark1=80\nAlarmTime=30\nAnswerTiming=3\n")
                                 << QList<int>{1, 15, 80, 30, 3};
        // The key ChallengeMark1 ends up in AppState as PassMark, the third number of the list.
        QTest::newRow("pass mark 0 means 60") << QByteArray("[Morepo1]\nChallengeMark1=0\n") << QList<int>{0, 20, 60, 60, 2};
        // A bad value takes its own default; the keys after it still count.
        QTest::newRow("LimitTime abc") << QByteArray("[Morepo1]\nDebug=1\nLimitTime=abc\nChallengeMark1=90\nAlarmTime=45\nAnswerTiming=1\n")
                                       << QList<int>{1, 20, 90, 45, 1};
        // Zero is a number but below the range, so LimitTime becomes 20, while the valid 70 after
        // it is kept.
        QTest::newRow("LimitTime 0") << QByteArray("[Morepo1]\nLimitTime=0\nChallengeMark1=70\n") << QList<int>{0, 20, 70, 60, 2};
        QTest::newRow("empty value") << QByteArray("[Morepo1]\nLimitTime=\n") << QList<int>{0, 20, 60, 60, 2};
        // Every value here is a readable number outside its range, 61 for LimitTime for instance,
        // and each key falls back on its own: 20, 60, 60 and 2.
        QTest::newRow("out of range") << QByteArray("[Morepo1]\nLimitTime=61\nChallengeMark1=50\nAlarmTime=101\nAnswerTiming=4\n")
                                      << QList<int>{0, 20, 60, 60, 2};
        // Both numbers are above 32767, the most a signed 16-bit integer holds. They must give the
        // defaults 0 and 60, not an error or a wrapped value.
        QTest::newRow("beyond 16 bits") << QByteArray("[Morepo1]\nDebug=40000\nAlarmTime=99999\n") << QList<int>{0, 20, 60, 60, 2};
        // A half goes to the even neighbour: 12.5 reads as 12 and 13.5 as 14. Section and key
        // names match in any case, and spaces around the name and the value are dropped.
        QTest::newRow("spaces, case, halves to even") << QByteArray("[MOREPO1]\nanswertiming=  3\nlimittime = 12.5 \nAlarmTime=13.5\n")
                                                      << QList<int>{0, 12, 60, 14, 3};
        // LimitTime=5 belongs to [Other], so the limit stays at 20; AlarmTime=5 stands under
        // [Morepo1] and counts.
        QTest::newRow("other section ignored") << QByteArray("[Other]\nLimitTime=5\n[Morepo1]\nAlarmTime=5\n")
                                               << QList<int>{0, 20, 60, 5, 2};
        // The section may come again: its keys count, and the first of a name wins.
        QTest::newRow("section twice") << QByteArray("[Morepo1]\nLimitTime=7\n[Other]\nAlarmTime=5\n[morepo1]\nLimitTime=9\nAlarmTime=30\n")
                                       << QList<int>{0, 7, 60, 30, 2};
        // The line behind the semicolon would otherwise be the first LimitTime and win with 5. The
        // 7 is followed by a carriage return, which must not make it a bad value.
        QTest::newRow("comment ignored") << QByteArray("[Morepo1]\n;LimitTime=5\nLimitTime=7\r\n") << QList<int>{0, 7, 60, 60, 2};
    }
    void loadSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, expected);
        CoreEnvironment env;
        if (!file.isNull())
            env.writeSettings(file);
        LoadSettings();
        const AppState &a = App();
        QCOMPARE((QList<int>{a.DebugMode, a.LimitTime, a.PassMark, a.AlarmTime, TimingNumber(a.AnswerTiming)}), expected);
        // Falling back to a default is silent: even the rows with bad values must show no message.
        QVERIFY(env.messages->calls.isEmpty());
    }

    // Each row of the ranges bounds what is read: its ends are kept, a value
    // just beyond either takes the row's default.
    void rangesBoundWhatIsRead_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");
        // The row number is later cast to Setting, so the entries of SettingRanges must stand in
        // the same order as the enumerators. A new setting added to the table gets its four rows
        // here by itself.
        for (int row = 0; row < int(SettingRanges.size()); ++row) {
            const SettingRange &r = SettingRanges[row];
            QTest::addRow("%s lowest", r.key) << row << r.lowest << r.lowest;
            QTest::addRow("%s highest", r.key) << row << r.highest << r.highest;
            // One step outside the range must give the fallback, not the nearest end. LimitTime=61
            // reads as 20, for example.
            QTest::addRow("%s below", r.key) << row << r.lowest - 1 << r.fallback;
            QTest::addRow("%s above", r.key) << row << r.highest + 1 << r.fallback;
        }
    }
    void rangesBoundWhatIsRead()
    {
        QFETCH(int, row);
        QFETCH(int, written);
        QFETCH(int, read);
        CoreEnvironment env;
        // The key is wrapped in a QByteArray so that each plus joins text; a bare char pointer
        // plus '=' would be pointer arithmetic.
        env.writeSettings("[Morepo1]\n" + QByteArray(SettingRanges[row].key) + '=' + QByteArray::number(written) + '\n');
        // ReadRanged goes to the file without LoadSettings, so this checks the reading of one key
        // apart from the filling of AppState.
        QCOMPARE(int(ReadRanged(Setting(row))), read);
    }

    // Debug and ReadAloud are on at 1 only; AnswerTiming's numbers name its three ways.
    void flagsAndChoicesReadByName_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("readAloud");
        QTest::addColumn<AnswerChecking>("timing");
        QTest::newRow("on, always") << QByteArray("Debug=1\nReadAloud=1\nAnswerTiming=1\n") << true << true
                                    << AnswerChecking::Always;
        // A test for non-zero would take -1 as on; only 1 may count.
        QTest::newRow("-1 is no 1, never") << QByteArray("Debug=-1\nReadAloud=0\nAnswerTiming=3\n") << false << false
                                           << AnswerChecking::Never;
        // AnswerTiming=0 lies outside 1 to 3 and so gives the default 2, which is InPracticeOnly.
        QTest::newRow("2, out of range") << QByteArray("Debug=2\nReadAloud=2\nAnswerTiming=0\n") << false << false
                                         << AnswerChecking::InPracticeOnly;
    }
    void flagsAndChoicesReadByName()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, debug);
        QFETCH(bool, readAloud);
        QFETCH(AnswerChecking, timing);
        CoreEnvironment env;
        env.writeSettings("[Morepo1]\n" + lines);
        LoadSettings();
        QCOMPARE(App().DebugMode, debug);
        QCOMPARE(App().ReadAloud, readAloud);
        QCOMPARE(App().AnswerTiming, timing);
    }

    // The screens' size: 0 fits the screen and is what anything else gives; the keys
    // before it read as they would without it.
    void scaleIsReadAndAnythingElseFitsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("scale");
        QTest::newRow("absent") << QByteArray() << 0;
        QTest::newRow("fitting") << QByteArray("Scale=0\n") << 0;
        QTest::newRow("1x") << QByteArray("Scale=1\n") << 1;
        // The number is a choice and not a factor: 3 is the one this row calls 2x.
        QTest::newRow("2x, other case and spaces") << QByteArray("SCALE = 3 \n") << 3;
        QTest::newRow("no number") << QByteArray("Scale=two\n") << 0;
        // 150 is not understood as a percentage; like any other value out of range it gives 0.
        QTest::newRow("a percentage") << QByteArray("Scale=150\n") << 0;
        QTest::newRow("negative") << QByteArray("Scale=-1\n") << 0;
        QTest::newRow("empty") << QByteArray("Scale=\n") << 0;
    }
    void scaleIsReadAndAnythingElseFitsTheScreen()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, scale);
        CoreEnvironment env;
        // The Scale line goes in the middle, so a bad one would show if it disturbed the keys
        // before it or those after it.
        env.writeSettings("[Morepo1]\nDebug=1\nLimitTime=15\nChallengeMark1=80\n" + line + "AlarmTime=30\nAnswerTiming=3\n");
        LoadSettings();
        const AppState &a = App();
        QCOMPARE((QList<int>{a.DebugMode, a.LimitTime, a.PassMark, a.AlarmTime, TimingNumber(a.AnswerTiming)}),
                 (QList<int>{1, 15, 80, 30, 3}));
        QCOMPARE(int(a.Scale), scale);
        QCOMPARE(int(ReadRanged(Setting::Scale)), scale);
    }

    // Written as the settings screen writes it, read back at the next start; every
    // other line keeps its bytes.
    void scaleRoundTrip()
    {
        CoreEnvironment env;
        // The Scale under [Other] and the space in "AnswerTiming= 1" are there to be left alone: a
        // writer that searched the whole file, or rebuilt the lines, would change them.
        const QByteArray before("; notes\r\n[Morepo1]\r\nLimitTime=15\r\nAnswerTiming= 1\r\n\r\n[Other]\r\nScale=9\r\n");
        env.writeSettings(before);
        // The first pass has to add the key, the later ones replace it. Going from 3 to 0 shows
        // that the default can be chosen again over another value.
        for (int choice : {3, 0, 2}) {
            QVERIFY(WriteSettings({{QString::fromLatin1(RangeOf(Setting::Scale).key), QString::number(choice)}}));
            LoadSettings();
            QCOMPARE(int(App().Scale), choice);
            QCOMPARE(App().LimitTime, qint16(15));
            QCOMPARE(App().AnswerTiming, AnswerChecking::Always);
        }
        QFile file(env.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After three writes there is a single Scale line with the last choice, 2. It stands after
        // the section's last key and before the blank line, and ends in CR LF like its neighbours.
        QCOMPARE(file.readAll(), QByteArray("; notes\r\n[Morepo1]\r\nLimitTime=15\r\nAnswerTiming= 1\r\nScale=2\r\n\r\n"
                                            "[Other]\r\nScale=9\r\n"));
    }

    // A default the reader gives must be one the settings screen accepts and offers.
    void everyDefaultIsAnOfferedValue()
    {
        for (const SettingRange &r : SettingRanges) {
            QVERIFY2(r.Holds(r.fallback), r.key);
            // Steps counted from the lowest value must land exactly on both the highest and the
            // default. A range of 1 to 60 in steps of 5 would fail, since 59 is no multiple of 5.
            QVERIFY2((r.highest - r.lowest) % r.step == 0 && (r.fallback - r.lowest) % r.step == 0, r.key);
        }
    }

    void versionTextComesFromTheBuild()
    {
        CoreEnvironment env;
        LoadSettings();
        QCOMPARE(App().VersionText, MakeVersionText(MOREPO_VERSION_MAJOR, MOREPO_VERSION_MINOR, MOREPO_VERSION_PATCH));
        // The compare above uses MakeVersionText on both sides, so only this one with fixed
        // numbers pins the form of the text.
        QCOMPARE(MakeVersionText(1, 0, 4), QStringLiteral("1.0.4"));
    }

    void writeKeepsEverythingElse()
    {
        CoreEnvironment env;
        env.writeSettings("; guardian's notes\r\n[other]\r\nLimitTime=5\r\n\r\n[morepo1]\r\nlimittime=20\r\nDebug=1\r\n\r\n[Tail]\r\nx=1\r\n");
        // The line is replaced where it stands and takes the spelling of the caller, limittime=20
        // becoming LimitTime=30. The LimitTime=5 under [other] stays.
        QVERIFY(WriteSetting(QStringLiteral("LimitTime"), QStringLiteral("30")));
        // A key the section lacks is added behind Debug=1, before the blank line that parts it
        // from [Tail].
        QVERIFY(WriteSetting(QStringLiteral("AlarmTime"), QStringLiteral("45")));
        QFile file(env.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("; guardian's notes\r\n[other]\r\nLimitTime=5\r\n\r\n[morepo1]\r\nLimitTime=30\r\nDebug=1\r\n"
                                            "AlarmTime=45\r\n\r\n[Tail]\r\nx=1\r\n"));
        QCOMPARE(ReadSetting(QStringLiteral("LIMITTIME"), QStringLiteral("0")), QStringLiteral("30"));
    }

    void writeCreatesFileAndSection()
    {
        CoreEnvironment env;
        // No file has been written in this environment, so the write has to make the file, the
        // section heading and the key.
        QVERIFY(WriteSetting(QStringLiteral("ChallengeMark1"), QStringLiteral("80")));
        QCOMPARE(ReadSetting(QStringLiteral("ChallengeMark1"), QStringLiteral("0")), QStringLiteral("80"));
        QFile file(env.settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Morepo1]\nChallengeMark1=80\n"));
    }

    void readReturnsDefaultWhenAbsent()
    {
        CoreEnvironment env;
        // Quotes around a value are not part of it: "1" reads as a bare 1.
        env.writeSettings("[Morepo1]\nDebug=\"1\"\n");
        QCOMPARE(ReadSetting(QStringLiteral("LimitTime"), QStringLiteral("20")), QStringLiteral("20"));
        QCOMPARE(ReadSetting(QStringLiteral("Debug"), QStringLiteral("0")), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
