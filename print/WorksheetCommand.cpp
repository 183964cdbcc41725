#include "print/WorksheetCommand.h"

#include "core/Layout.h"
#include "print/SheetPainter.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>

#include <cstdio>

int RunWorksheetCommand(const WorksheetOrder &order, int argc, char *argv[])
{
    // Fonts need an application object, a window system none: nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    RegisterFonts();

    WorksheetRequest request;
    request.kinds = order.kinds;
    request.sheets = order.sheets;
    request.seed = order.seed ? *order.seed : QRandomGenerator::global()->generate();
    QString error;
    if (!WriteWorksheetPdf(order.out, request, &error)) {
        std::fprintf(stderr, "morepo1: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // The seed, so that the same sheets can be printed again.
    std::printf("%s: %d sheets, seed %u\n", QFileInfo(order.out).fileName().toLocal8Bit().constData(),
                int(order.kinds.size()) * order.sheets, request.seed);
    return 0;
}
