#include "core/CommandLine.h"

#include "core/Settings.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The options QGuiApplication takes itself; a session manager restarts a
// program with -session, so they must not be refused here.
const char *const QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                                      "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                      "style", "stylesheet", "name", "title"};
const char *const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AddHidden(QCommandLineParser &parser, const char *name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name), QString(), takesValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

CommandLineOutcome Ended(int status)
{
    CommandLineOutcome outcome;
    outcome.run = false;
    outcome.status = status;
    return outcome;
}

}  // namespace

CommandLineOutcome HandleCommandLine(const QStringList &arguments, const QString &recordsFolder,
                                     const QString &settingsFile, QString *out, QString *err)
{
    const QString name = arguments.isEmpty() ? QStringLiteral("morepo1") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    // Qt's options are single-dash words; -h and -v stay letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("もれぽ１ — しょうがく１ねんせいの さんすうドリル\n"
                       "An arithmetic drill for Japanese first-graders.\n\n"
                       "記録 (players, histories, order of kinds) / Records:\n  %1\n"
                       "設定 / Settings:\n  %2")
            .arg(recordsFolder, settingsFile));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示して終わる / Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("版を表示して終わる / Show the version and exit."));
    const QCommandLineOption exportCsv(QStringLiteral("export-csv"),
                                       QStringLiteral("その人（1〜5番目）の記録を CSV で書き出して終わる / "
                                                      "Write that player's sets (1-5, in the order of the names) "
                                                      "as CSV to --out and exit."),
                                       QStringLiteral("PLAYER_NUMBER"));
    const QCommandLineOption outFile(QStringLiteral("out"), QStringLiteral("書き出すファイル / The file to write."),
                                     QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(exportCsv);
    parser.addOption(outFile);
    for (const char *option : QtValueOptions)
        AddHidden(parser, option, true);
    for (const char *option : QtFlagOptions)
        AddHidden(parser, option, false);

    if (!parser.parse(arguments)) {
        *err = QStringLiteral("%1: %2 (%1 --help)\n").arg(name, parser.errorText());
        return Ended(2);
    }
    if (!parser.positionalArguments().isEmpty()) {
        *err = QStringLiteral("%1: unexpected argument '%2' (%1 --help)\n").arg(name, parser.positionalArguments().first());
        return Ended(2);
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        *out = parser.helpText().replace(QStringLiteral("<executable_name>"), name);
        return Ended(0);
    }
    if (parser.isSet(version)) {
        *out = QStringLiteral("%1 %2\n").arg(name, MakeVersionText(MOREPO_VERSION_MAJOR, MOREPO_VERSION_MINOR,
                                                                   MOREPO_VERSION_PATCH));
        return Ended(0);
    }
    if (parser.isSet(exportCsv) || parser.isSet(outFile)) {
        bool number = false;
        const int player = parser.value(exportCsv).toInt(&number);
        if (!parser.isSet(exportCsv) || !parser.isSet(outFile) || parser.value(outFile).isEmpty()) {
            *err = QStringLiteral("%1: --export-csv and --out go together (%1 --help)\n").arg(name);
            return Ended(2);
        }
        if (!number || player < 1 || player > 5) {
            *err = QStringLiteral("%1: player number '%2' is not 1 to 5 (%1 --help)\n").arg(name, parser.value(exportCsv));
            return Ended(2);
        }
        CommandLineOutcome exportOnly = Ended(0);
        exportOnly.exportPlayer = player;
        exportOnly.outFile = parser.value(outFile);
        return exportOnly;
    }
    return {};
}
