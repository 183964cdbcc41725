/*
 * Turns the program's arguments into a CommandLineOutcome, without carrying out any command
 * itself. HandleCommandLine declares the options, parses them and then goes through a fixed order
 * of checks, where the first that applies returns: parse errors, stray words, help, version, the
 * school commands, the CSV export, an ordinary start and last the worksheet. A refusal puts its
 * message in *err and has status 2, while help and version put their text in *out. Commands start
 * from Stop(0) and add their data; an ordinary start and a worksheet keep the outcome's defaults,
 * and the worksheet is told by its filled-in order.
 */
#include "core/CommandLine.h"

#include "core/Records.h"
#include "core/Settings.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The options QGuiApplication takes itself; a session manager restarts a
// program with -session, so they must not be refused here.
const char *const QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                      "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                      "style", "stylesheet", "name", "title"};
// These take no value. A name placed in the list above instead would swallow the next word of the
// command line as its value.
const char *const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Makes the parser accept an option without showing it in --help; its value is never looked at
// here. A non-empty value name is what tells QCommandLineOption to expect a value, so "value" is a
// switch and not a text for the user.
void AddHidden(QCommandLineParser &parser, const char *name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name), QString(), takesValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// Ends the program with `status`, before any window or file.
CommandLineOutcome Stop(int status)
{
    // Status 0 is also the starting point of the school commands and the export, which add their
    // fields to the outcome returned here.
    CommandLineOutcome outcome;
    outcome.run = false;
    outcome.status = status;
    return outcome;
}

// A whole number from low to high, digits only; nothing otherwise.
std::optional<qint64> WholeNumber(const QString &text, qint64 low, qint64 high)
{
    // Ten characters hold 4294967295, the largest limit asked for, and any ten digits fit a
    // qint64, so the conversion below cannot overflow. Leading zeros count too: eleven characters
    // are refused even if the number is small.
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    // Compared with '0' and '9' rather than by QChar::isDigit, which would let in full-width and
    // other scripts' digits. Signs and spaces inside the text are refused as well.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qint64 value = text.toLongLong();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The worksheet's options, or the error that refuses them.
std::optional<QString> ReadWorksheet(const QCommandLineParser &parser, WorksheetOrder &order)
{
    // Empty parts are kept by split, so `1,,7` is refused at its middle item. Spaces around a
    // number are trimmed, and a kind named twice is added twice.
    for (const QString &item : parser.value(QStringLiteral("worksheet")).split(QLatin1Char(','))) {
        const auto kind = WholeNumber(item.trimmed(), 1, KindCount);
        if (!kind)
            return QStringLiteral("--worksheet: '%1' is no kind; kinds are 1 to %2, e.g. --worksheet 1,7,18")
                .arg(item.trimmed())
                .arg(KindCount);
        order.kinds.append(int(*kind));
    }
    // Without --seed the order keeps the seed it came with.
    if (parser.isSet(QStringLiteral("seed"))) {
        const QString value = parser.value(QStringLiteral("seed"));
        // The upper limit is the largest quint32, so the cast below loses nothing.
        const auto seed = WholeNumber(value, 0, 4294967295LL);
        if (!seed)
            return QStringLiteral("--seed must be a number from 0 to 4294967295, not '%1'").arg(value);
        order.seed = quint32(*seed);
    }
    if (parser.isSet(QStringLiteral("sheets"))) {
        const QString value = parser.value(QStringLiteral("sheets"));
        const auto sheets = WholeNumber(value, 1, WorksheetOrder::MostSheets);
        if (!sheets)
            return QStringLiteral("--sheets must be a number from 1 to %1, not '%2'")
                .arg(WorksheetOrder::MostSheets)
                .arg(value);
        order.sheets = int(*sheets);
    }
    // Checked after both numbers are known, because each can be within its own limit while the
    // product is not. `--worksheet 1,7,18 --sheets 4` makes 3 x 4 = 12; a repeated kind counts
    // again.
    const qint64 all = qint64(order.kinds.size()) * order.sheets;
    if (all > WorksheetOrder::MostSheetsInAll)
        return QStringLiteral("%1 kinds x %2 sheets make %3 sheets; one PDF holds at most %4")
            .arg(order.kinds.size())
            .arg(order.sheets)
            .arg(all)
            .arg(WorksheetOrder::MostSheetsInAll);
    // A missing --out and an empty one both read as an empty string, so one test covers them.
    order.out = parser.value(QStringLiteral("out"));
    if (order.out.isEmpty())
        return QStringLiteral("--worksheet needs --out FILE.pdf");
    // No value means success. On an error the order may already be partly filled, so the caller
    // must not use it.
    return std::nullopt;
}

}  // namespace

// `out` and `err` are written through without a null check, and only when there is text for them;
// otherwise they keep what the caller had there.
CommandLineOutcome HandleCommandLine(const QStringList &arguments, const QString &recordsFolder,
                                     const QString &settingsFile, QString *out, QString *err)
{
    // The name opens every message, cut to the file name: /usr/bin/morepo1 gives morepo1. An empty
    // argument list gets a fixed name.
    const QString name = arguments.isEmpty() ? QStringLiteral("morepo1") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's options are single-dash words; -h and -v stay letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Both paths go in by a single arg call, so a "%2" inside the records path is left alone
    // instead of being replaced by the settings path.
    parser.setApplicationDescription(
        QStringLiteral("もれぽ１ — しょうがく１ねんせいの さんすうドリル\n"
                       "An arithmetic drill for Japanese first-graders.\n\n"
                       "記録 (players, histories, order of kinds) / Records:\n  %1\n"
                       "設定 / Settings:\n  %2\n\n"
                       "学校で / At school:\n"
                       "  The program keeps a class's records on the school's PostgreSQL server when\n"
                       "  the connection service \"morepo1\" is defined, found as libpq finds it:\n"
                       "  $PGSERVICEFILE or ~/.pg_service.conf, then $PGSYSCONFDIR/pg_service.conf\n"
                       "  or /etc/postgresql-common/pg_service.conf. For example:\n"
                       "    [morepo1]\n"
                       "    host=school-server.example\n"
                       "    dbname=morepo1\n"
                       "    user=pc_room1\n"
                       "  Passwords go in ~/.pgpass (mode 0600) or a client certificate\n"
                       "  (~/.postgresql/postgresql.crt), never on the command line. A server on\n"
                       "  another machine is reached with sslmode=verify-full (its CA in\n"
                       "  ~/.postgresql/root.crt). Without the service the program keeps its\n"
                       "  records on this computer, as always.")
            .arg(recordsFolder, settingsFile));
    // Declared as ordinary options, so the parser only notes that they were given. The answers are
    // made below and handed back in *out, and the caller decides when to print and end.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示して終わる / Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("版を表示して終わる / Show the version and exit."));
    const QCommandLineOption exportCsv(QStringLiteral("export-csv"),
                                       QStringLiteral("その人（1〜5番目）の記録を CSV で書き出して終わる / "
                                                      "Write that player's sets (1-5, in the order of the names) "
                                                      "as CSV to --out and exit."),
                                       QStringLiteral("PLAYER_NUMBER"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(exportCsv);
    const QCommandLineOption worksheet(
        QStringLiteral("worksheet"),
        QStringLiteral("プリント（問題と答え）をPDFに書いて終わる。ウィンドウも記録も使わない /\n"
                       "Write printable worksheets and their answer keys as a PDF and exit,\n"
                       "with no window and no record read or written."),
        QStringLiteral("KIND[,KIND...]"));
    // Kept as a list so that the check for worksheet options given without --worksheet covers them
    // in one loop. --out stays outside it because the export uses it too.
    const QList<QCommandLineOption> worksheetOptions = {
        {QStringLiteral("seed"),
         QStringLiteral("--worksheet: 問題のたね（同じたねは同じプリント） / the seed: the same seed gives the same sheets"),
         QStringLiteral("N")},
        {QStringLiteral("sheets"), QStringLiteral("--worksheet: 種類ごとの枚数 / sheets of each kind (1)"),
         QStringLiteral("N")}};
    const QCommandLineOption outFile(QStringLiteral("out"),
                                     QStringLiteral("--worksheet, --export-csv: 書き出すファイル / the file to write"),
                                     QStringLiteral("FILE"));
    const QCommandLineOption schoolSetup(
        QStringLiteral("school-setup"),
        QStringLiteral("学校のサーバーに記録の場所を作る・新しくする（データベースの所有者で） /\n"
                       "Create or update the school's schema and the roles morepo1_pc and\n"
                       "morepo1_teacher, connecting by the service morepo1 as the database owner."));
    const QCommandLineOption schoolRoster(
        QStringLiteral("school-roster"),
        QStringLiteral("クラスと名前を CSV（クラス,名前,よみ）から加える（データベースの所有者で） /\n"
                       "Add the classes and names of a CSV file (class,name,reading; UTF-8 or\n"
                       "Shift_JIS), all or nothing, as the database owner."),
        QStringLiteral("FILE.csv"));
    // A QCommandLineOption takes one value, so only the role belongs to it; the class arrives as a
    // positional word and is picked up after parsing.
    const QCommandLineOption schoolTeacher(
        QStringLiteral("school-teacher"),
        QStringLiteral("先生のロールにクラスを受け持たせる: --school-teacher ROLE CLASS（データベースの所有者で） /\n"
                       "Let the teacher's login role ROLE (a member of morepo1_teacher) see and\n"
                       "keep the class CLASS, as the database owner."),
        QStringLiteral("ROLE"));
    parser.addOption(schoolSetup);
    parser.addOption(schoolRoster);
    parser.addOption(schoolTeacher);
    parser.addOption(worksheet);
    parser.addOptions(worksheetOptions);
    parser.addOption(outFile);
    for (const char *option : QtValueOptions)
        AddHidden(parser, option, true);
    for (const char *option : QtFlagOptions)
        AddHidden(parser, option, false);

    // parse, unlike process, returns on an unknown option or a missing value instead of printing
    // and ending the program.
    if (!parser.parse(arguments)) {
        *err = QStringLiteral("%1: %2 (%1 --help)\n").arg(name, parser.errorText());
        return Stop(2);
    }
    // The class of --school-teacher is its one word after the role.
    QStringList positional = parser.positionalArguments();
    QString teacherClass;
    // In `--school-teacher ROLE 1A` the word 1A is taken out here and nothing is left to refuse.
    // Without the option, or with a second extra word, the check below refuses the first word
    // left, so a class name with a space must be quoted.
    if (parser.isSet(schoolTeacher) && !positional.isEmpty())
        teacherClass = positional.takeFirst();
    if (!positional.isEmpty()) {
        *err = QStringLiteral("%1: unexpected argument '%2' (%1 --help)\n").arg(name, positional.first());
        return Stop(2);
    }
    // Comes after the parse, so a misspelt option beside --help is still an error, but before the
    // commands are compared, so --help wins over any mix of them.
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        *out = parser.helpText().replace(QStringLiteral("<executable_name>"), name);
        return Stop(0);
    }
    if (parser.isSet(version)) {
        *out = QStringLiteral("%1 %2\n").arg(name, MakeVersionText(MOREPO_VERSION_MAJOR, MOREPO_VERSION_MINOR,
                                                                   MOREPO_VERSION_PATCH));
        return Stop(0);
    }
    // Adding up the flags finds any pair. `--school-setup --worksheet 1` counts 2 with `school`
    // true and is refused here; --export-csv with --worksheet also counts 2, but `school` is false
    // and it gets its own message further down.
    const int commands = int(parser.isSet(exportCsv)) + int(parser.isSet(worksheet)) + int(parser.isSet(schoolSetup))
                         + int(parser.isSet(schoolRoster)) + int(parser.isSet(schoolTeacher));
    const bool school = parser.isSet(schoolSetup) || parser.isSet(schoolRoster) || parser.isSet(schoolTeacher);
    if (commands > 1 && school) {
        *err = QStringLiteral("%1: give one command at a time (%1 --help)\n").arg(name);
        return Stop(2);
    }
    if (school) {
        if (parser.isSet(outFile)) {
            *err = QStringLiteral("%1: --out goes with --export-csv or --worksheet (%1 --help)\n").arg(name);
            return Stop(2);
        }
        // Nothing is done on the server here: the outcome says not to run the program and carries
        // what the caller needs for the command.
        CommandLineOutcome command = Stop(0);
        command.schoolSetup = parser.isSet(schoolSetup);
        command.schoolRoster = parser.value(schoolRoster);
        // value() is empty both when the option is absent and when its text is empty, so isSet is
        // needed to refuse only the second.
        if (parser.isSet(schoolRoster) && command.schoolRoster.isEmpty()) {
            *err = QStringLiteral("%1: --school-roster needs a CSV file (%1 --help)\n").arg(name);
            return Stop(2);
        }
        if (parser.isSet(schoolTeacher)) {
            command.schoolTeacher = parser.value(schoolTeacher);
            command.schoolTeacherClass = teacherClass;
            // With the role alone no positional word was left, so the class is empty and is
            // refused here.
            if (command.schoolTeacher.isEmpty() || teacherClass.isEmpty()) {
                *err = QStringLiteral("%1: --school-teacher needs a role and a class: --school-teacher ROLE CLASS "
                                      "(%1 --help)\n")
                           .arg(name);
                return Stop(2);
            }
        }
        return command;
    }
    // The school commands have returned by now, so this is the only pair of commands still
    // possible.
    if (parser.isSet(exportCsv) && parser.isSet(worksheet)) {
        *err = QStringLiteral("%1: --export-csv and --worksheet are two commands: give one (%1 --help)\n").arg(name);
        return Stop(2);
    }
    if (parser.isSet(exportCsv)) {
        const auto player = WholeNumber(parser.value(exportCsv), 1, 5);
        // Tested before the player number, so when both are wrong the message is about --out.
        if (!parser.isSet(outFile) || parser.value(outFile).isEmpty()) {
            *err = QStringLiteral("%1: --export-csv and --out go together (%1 --help)\n").arg(name);
            return Stop(2);
        }
        if (!player) {
            *err = QStringLiteral("%1: player number '%2' is not 1 to 5 (%1 --help)\n").arg(name, parser.value(exportCsv));
            return Stop(2);
        }
        // The number is only known to be 1 to 5; whether such a player exists is not checked here,
        // and the file is not opened.
        CommandLineOutcome exportOnly = Stop(0);
        exportOnly.exportPlayer = int(*player);
        exportOnly.outFile = parser.value(outFile);
        return exportOnly;
    }
    // With no command given, options that serve only a command are refused rather than silently
    // ignored.
    if (!parser.isSet(worksheet)) {
        for (const QCommandLineOption &option : worksheetOptions) {
            if (parser.isSet(option)) {
                *err = QStringLiteral("%1: --%2 belongs to --worksheet (%1 --help)\n").arg(name, option.names().first());
                return Stop(2);
            }
        }
        if (parser.isSet(outFile)) {
            *err = QStringLiteral("%1: --out goes with --export-csv or --worksheet (%1 --help)\n").arg(name);
            return Stop(2);
        }
        // The ordinary start: a default outcome with no command in it.
        return {};
    }
    WorksheetOrder order;
    if (const std::optional<QString> error = ReadWorksheet(parser, order)) {
        *err = QStringLiteral("%1: %2 (%1 --help)\n").arg(name, *error);
        return Stop(2);
    }
    // Not made by Stop, so run and status keep their defaults; the filled `worksheet` is what sets
    // this outcome apart from an ordinary start.
    CommandLineOutcome outcome;
    outcome.worksheet = order;
    return outcome;
}
