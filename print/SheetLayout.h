#pragma once
// Where everything of a worksheet stands on an A4 page, in millimetres from
// the page's top left: the sheet's pages (title, name and date line, the ten
// problems) and its answer key. The painter draws these items and nothing else.
#include "print/WorksheetSets.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QFont;
class QPaintDevice;

struct SheetItem {
    enum class Type {
        Text,        // `text` in the sheet's face at `points`, on TextMeasure::lines within the rect
        Picture,     // the compiled-in picture `text`, drawn as vectors
        WritingBox,  // an empty box to write an answer in
        NumberCell,  // a framed cell showing the number `text`
        WritingLine, // a line to write on, along the rect's bottom
        Rule,        // a thin grey line between problems
    };
    SheetItem(Type kind, const QRectF &place, const QString &content = QString(), qreal size = 0, bool heavy = false,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool wrapped = false)
        : type(kind), rect(place), text(content), points(size), bold(heavy), align(alignment), wrap(wrapped)
    {
    }
    Type type = Type::Text;
    QRectF rect;
    QString text;
    qreal points = 0;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;  // a text wrapped within its rect's width
    QStringList lines;  // a wrapped text's lines, as they were measured
};

using SheetPage = QList<SheetItem>;

constexpr QSizeF PageSize(210, 297);  // A4, portrait

// Measures texts in millimetres as they will be drawn on the device.
class TextMeasure {
public:
    explicit TextMeasure(const QPaintDevice *device) : device_(device) {}
    // The size of the text on one line, or on its lines within `wrapWidth` when it is given.
    QSizeF size(const QString &text, qreal points, bool bold, qreal wrapWidth = 0) const;
    // The lines a text takes within `wrapWidth`: broken between its phrases, never inside a word.
    QStringList lines(const QString &text, qreal points, bool bold, qreal wrapWidth) const;
    // A text item wrapped within `wrapWidth` from (x, y), top left aligned, with its lines.
    SheetItem wrapped(qreal x, qreal y, const QString &text, qreal points, bool bold, qreal wrapWidth) const;

private:
    const QPaintDevice *device_;
};

// The sheet's face, the program's own.
QFont SheetFont(qreal points, bool bold);

// The pages of one sheet: one, or more when its problems are too tall for one.
QList<SheetPage> LayOutSheet(const Sheet &sheet, const TextMeasure &measure);
// The answer key of one sheet, one page.
SheetPage LayOutKey(const Sheet &sheet, const TextMeasure &measure);
// The text every problem of the sheet opens with, when all ten share it (the
// sheet then says it once at the top); empty otherwise.
QString SharedHint(const Sheet &sheet);
