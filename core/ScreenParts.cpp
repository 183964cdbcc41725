/*
 * Builds labels, boxes, buttons and pictures with a name, mark and place, and later changes their
 * captions and colours. The builders leave dynamic properties on a label, and SetCaption reads
 * these to choose between resizing the label, growing it downwards and shrinking its font.
 * SetCaption also stores the design height and font size on the label itself, so repeated captions
 * start from the same measures.
 */
#include "core/ScreenParts.h"

#include "core/Layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

QFont DesignFont(double points, bool bold)
{
    QFont font(DesignFace);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

// The "autoSize" property set here is what SetCaption and FitSizedToText look for. The size is
// taken last because it depends on the font.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                  double points, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    SetMark(label, "1");
    label->setProperty("autoSize", true);
    label->setFont(DesignFont(points, bold));
    SetTransparent(label, Qt::white);
    MoveTwips(label, left, top);
    label->adjustSize();
    return label;
}

QLabel *MakeBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                double points, bool bold)
{
    return SetUpBox(new QLabel(parent), name, left, top, width, height, points, bold);
}

// Does not set "autoSize", so SetCaption treats the label as one of fixed size.
QLabel *SetUpBox(QLabel *label, const QString &name, int left, int top, int width, int height, double points,
                 bool bold)
{
    label->setObjectName(name);
    SetMark(label, "1");
    label->setFont(DesignFont(points, bold));
    label->setAlignment(Qt::AlignCenter);
    SetTransparent(label, Qt::black);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                        int width, int height, double points, bool bold)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    SetMark(button, "1");
    button->setFont(DesignFont(points, bold));
    button->setCursor(Qt::PointingHandCursor);
    PlaceTwips(button, left, top, width, height);
    return button;
}

QLabel *MakePicture(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    SetMark(picture, "2");
    picture->setAlignment(Qt::AlignCenter);
    PlaceTwips(picture, left, top, width, height);
    return picture;
}

// The palette is copied from the label so that its other colours stay. Without autoFillBackground
// the Window colour would not be painted behind the text.
void SetOpaque(QLabel *label, const QColor &back, const QColor &fore)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, fore);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

void SetTransparent(QLabel *label, const QColor &fore)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, fore);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
}

QColor SystemWindowColour()
{
    return QApplication::palette().color(QPalette::Base);
}

QColor SystemWindowTextColour()
{
    return QApplication::palette().color(QPalette::Text);
}

void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    // Done before the branches below return, so it holds for every kind of label.
    if (label->property("fillWhenText").toBool())
        label->setAutoFillBackground(!text.isEmpty());
    if (label->property("autoSize").toBool()) {
        label->adjustSize();
        return;
    }
    if (label->wordWrap()) {
        // A story of several lines grows downwards from its design height.
        QVariant height = label->property("designHeight");
        // Stored before the first resize; otherwise a label grown for a long text could never
        // shrink back. With a design height of 40, a text needing 65 makes it 65, and a next one
        // needing 20 brings it back to 40.
        if (!height.isValid()) {
            height = label->height();
            label->setProperty("designHeight", height);
        }
        label->resize(label->width(), qMax(height.toInt(), label->heightForWidth(label->width())));
        return;
    }
    // A three-digit number in a cell made for two: shrink the font rather than cut the number.
    QVariant design = label->property("fitPoints");
    // The size at the first caption becomes the design size, and later calls start from it rather
    // than from a font already shrunk. A short number after a long one thus gets its full size
    // back.
    if (!design.isValid()) {
        design = label->font().pointSizeF();
        label->setProperty("fitPoints", design);
    }
    QFont font = label->font();
    font.setPointSizeF(design.toDouble());
    // The frame on both sides and two more pixels are kept free: a width of 40 with no frame
    // leaves 38.
    const int room = label->width() - 2 * label->frameWidth() - 2;
    // Goes down a point at a time and stops at 6 or just below: 12 ends at 6 at the smallest, 6.5
    // at 5.5. A text still too wide then is left as it is.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 1);
    if (font != label->font())
        label->setFont(font);
}

void SetBackColour(QWidget *widget, const QColor &colour)
{
    QPalette back = widget->palette();
    back.setColor(QPalette::Window, colour);
    widget->setPalette(back);
    widget->setAutoFillBackground(true);
}

// The search takes in nested children too, not just the screen's direct ones.
void FitSizedToText(QWidget *screen)
{
    for (QLabel *label : screen->findChildren<QLabel *>())
        if (label->property("autoSize").toBool())
            label->adjustSize();
}
