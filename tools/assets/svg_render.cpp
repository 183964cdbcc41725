// Renders SVG pictures with Qt Svg, the renderer the program itself uses, so the
// previews show exactly what a child will see. Any warning Qt Svg prints about a
// file (an element or attribute it cannot draw) makes the run fail.
//
//   svg_render OUTDIR SIZE FILE.svg...   -> OUTDIR/<name>.png, SIZE x SIZE pixels
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

static int warnings = 0;

static void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
        std::fprintf(stderr, "qt: %s\n", qPrintable(msg));
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/runtime-") + qgetenv("USER"));
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: svg_render OUTDIR SIZE FILE.svg...\n");
        return 2;
    }
    qInstallMessageHandler(countWarnings);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    int failed = 0;
    for (int i = 3; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const int before = warnings;
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: not a valid SVG for Qt\n", argv[i]);
            ++failed;
            continue;
        }
        const QRectF box = renderer.viewBoxF();
        if (box.width() != box.height())
            std::fprintf(stderr, "%s: viewBox is not square\n", argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        image.save(outDir + "/" + QFileInfo(path).completeBaseName() + ".png");
        if (warnings != before) {
            std::fprintf(stderr, "%s: Qt Svg warned about this file\n", argv[i]);
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
