// Renders the help pages the way the program's help window shows them (a
// QTextBrowser) into PNG files, with the pictures served from a resource file
// at the same qrc:/pictures/ paths the program compiles in.
//
//   help_render PICTURES.rcc OUTDIR PAGE.html...
#include <QApplication>
#include <QFileInfo>
#include <QResource>
#include <QTextBrowser>
#include <QUrl>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/runtime-") + qgetenv("USER"));
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: help_render PICTURES.rcc OUTDIR PAGE.html...\n");
        return 2;
    }
    if (!QResource::registerResource(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot register %s\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const QString page = QString::fromLocal8Bit(argv[i]);
        QTextBrowser browser;
        browser.resize(640, 480);
        browser.setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
        browser.document()->setTextWidth(browser.viewport()->width());
        browser.resize(640, int(browser.document()->size().height()) + 8);
        browser.grab().save(outDir + "/" + QFileInfo(page).completeBaseName() + ".png");
    }
    return 0;
}
