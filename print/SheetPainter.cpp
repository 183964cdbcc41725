/*
 * Draws laid-out worksheet pages on a paged device, and can direct that into a PDF file.
 * WriteWorksheetPdf draws up the sheets, opens a QSaveFile and hands a PDF writer to
 * PaintWorksheets, which lays out each sheet and its key and passes the pages to PagePainter.
 * PagePainter converts millimetres to device dots and keeps the loaded pictures for reuse across
 * pages. A failure at any stage returns false, and the target file is replaced only by the final
 * commit.
 */
#include "print/SheetPainter.h"

#include "print/SheetLayout.h"

#include <unordered_map>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <memory>

namespace {

// Holds a reference to the painter, which must be active and outlive it. Pen, brush and font carry
// over from item to item, so each case sets what it uses.
class PagePainter {
public:
    // At 600 dots per inch this gives about 23.6 dots to a millimetre, so a 0.5 mm pen is about
    // 11.8 dots wide.
    PagePainter(QPainter &painter, qreal dotsPerInch) : painter_(painter), perMm_(dotsPerInch / 25.4) {}

    void paint(const SheetPage &page)
    {
        for (const SheetItem &item : page)
            paint(item);
    }

private:
    QRectF px(const QRectF &mm) const
    {
        return QRectF(mm.x() * perMm_, mm.y() * perMm_, mm.width() * perMm_, mm.height() * perMm_);
    }
    QPen pen(qreal mm, const QColor &colour, Qt::PenStyle style = Qt::SolidLine) const
    {
        return QPen(QBrush(colour), mm * perMm_, style, Qt::RoundCap, Qt::RoundJoin);
    }

    void paint(const SheetItem &item)
    {
        const QRectF rect = px(item.rect);
        const qreal radius = 1.5 * perMm_;
        switch (item.type) {
        case SheetItem::Type::Text:
            painter_.setPen(Qt::black);
            painter_.setFont(SheetFont(item.points, item.bold));
            // A wrapped text on the very lines it was measured on.
            painter_.drawText(rect, int(item.align) | Qt::TextDontClip,
                              item.wrap ? item.lines.join(QLatin1Char('\n')) : item.text);
            break;
        case SheetItem::Type::Picture:
            if (QSvgRenderer *renderer = picture(item.text))
                renderer->render(&painter_, rect);
            break;
        case SheetItem::Type::WritingBox:
            painter_.setPen(pen(0.5, Qt::black));
            // Without this the box would be filled with the grey brush left by an earlier number
            // cell.
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRoundedRect(rect, radius, radius);
            break;
        case SheetItem::Type::NumberCell:
            painter_.setPen(pen(0.3, QColor(110, 110, 110)));
            painter_.setBrush(QColor(242, 242, 242));
            painter_.drawRoundedRect(rect, radius, radius);
            // The frame's grey pen would otherwise colour the number too.
            painter_.setPen(Qt::black);
            painter_.setFont(SheetFont(item.points, item.bold));
            painter_.drawText(rect, Qt::AlignCenter, item.text);
            break;
        case SheetItem::Type::WritingLine:
            painter_.setPen(pen(0.3, Qt::black));
            painter_.drawLine(rect.bottomLeft(), rect.bottomRight());
            break;
        case SheetItem::Type::Rule:
            painter_.setPen(pen(0.2, QColor(170, 170, 170), Qt::DashLine));
            painter_.drawLine(rect.topLeft(), rect.topRight());
            break;
        }
    }

    // Each picture is read once for the whole document.
    QSvgRenderer *picture(const QString &name)
    {
        // The reference points into the map, so filling it stores the renderer. A picture that
        // fails to load is kept as well: it is not read again, and is simply not drawn.
        std::unique_ptr<QSvgRenderer> &renderer = pictures_[name];
        if (!renderer)
            renderer = std::make_unique<QSvgRenderer>(QStringLiteral(":/pictures/") + name);
        return renderer->isValid() ? renderer.get() : nullptr;
    }

    QPainter &painter_;
    qreal perMm_;
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> pictures_;
};

}  // namespace

bool PaintWorksheets(QPagedPaintDevice &device, const QList<Sheet> &sheets)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Measuring on the device being painted keeps the texts' measured sizes in step with their
    // drawn ones.
    const TextMeasure measure(&device);
    PagePainter pages(painter, device.logicalDpiX());
    bool first = true;
    for (const Sheet &sheet : sheets) {
        QList<SheetPage> all = LayOutSheet(sheet, measure);
        all.append(LayOutKey(sheet, measure));
        for (const SheetPage &page : all) {
            // The device starts with a page already open, so a new one is requested before every
            // page except the very first.
            if (!first && !device.newPage())
                return false;
            first = false;
            pages.paint(page);
        }
    }
    return painter.end();
}

// `error` must not be null: every failure writes through it. It is left alone on success.
bool WriteWorksheetPdf(const QString &path, const WorksheetRequest &request, QString *error)
{
    const QList<Sheet> sheets = DrawSheets(request);
    auto fail = [&](const QString &reason) {
        *error = QStringLiteral("プリントのPDF（%1）を保存できませんでした。%2").arg(path, reason);
        return false;
    };
    if (sheets.isEmpty())
        return fail(QStringLiteral("問題の種類が選ばれていません。"));
    // Written beside the target and put in its place only when whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("そこには書きこめません（%1）。").arg(file.errorString()));
    {
        // The inner scope destroys the writer before the commit, so nothing still writes to the
        // file when it is put in place.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("もれぽ１ プリント"));
        writer.setCreator(QStringLiteral("もれぽ１"));
        writer.setResolution(600);
        // Zero margins put the origin at the paper's corner, from which the layout measures its
        // millimetres.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        if (!PaintWorksheets(writer, sheets)) {
            // After this the unfinished data is discarded and whatever was at `path` remains.
            file.cancelWriting();
            return fail(QStringLiteral("PDFを作れませんでした。"));
        }
    }
    if (!file.commit())
        return fail(QStringLiteral("書きこみが終わりませんでした（%1）。").arg(file.errorString()));
    return true;
}
