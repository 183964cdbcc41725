#include "core/AccessibleExtents.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace {

const QScreen *ScreenOf(const QAccessibleInterface *iface)
{
    const QWindow *window = iface->window();
    return window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

int ToDesktop(int logical, int origin, double factor)
{
    return origin + int(std::lround((logical - origin) * factor));
}

// The screen a point in the desktop's pixels lies on, and that point in logical pixels:
// the logical pixel whose square holds it.
QPoint FromDesktop(QPoint desktop)
{
    const QScreen *on = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect logical = screen->geometry();
        if (DesktopRect(logical, screen).contains(desktop)) {
            on = screen;
            break;
        }
    }
    if (!on)
        return desktop;
    const QPoint origin = on->geometry().topLeft();
    const double factor = on->devicePixelRatio();
    return origin + QPoint(int(std::floor((desktop.x() - origin.x()) / factor)),
                           int(std::floor((desktop.y() - origin.y()) / factor)));
}

class DrawnPlace;
QAccessibleInterface *Wrapped(QAccessibleInterface *inner);
const QAccessibleInterface *Unwrapped(const QAccessibleInterface *iface);

// Qt's interface of a control, with its places in the desktop's pixels. The
// wrapper of a widget lives and dies with Qt's own (both are kept by the widget's
// entry of Qt's cache); that of an item (a list's row, a table's cell) is kept by
// Qt's cache under an id of its own and checks that Qt's item is still there,
// since a list drops its items' interfaces when its rows change.
class DrawnPlace final : public QAccessibleInterface,
                         public QAccessibleTextInterface,
                         public QAccessibleImageInterface,
                         public QAccessibleTableInterface {
public:
    DrawnPlace(QAccessibleInterface *inner, QAccessible::Id itemId) : inner_(inner), itemId_(itemId) {}

    QAccessibleInterface *inner() const { return inner_; }
    bool alive() const { return !itemId_ || QAccessible::accessibleInterface(itemId_) == inner_; }

    bool isValid() const override { return alive() && inner_->isValid(); }
    QObject *object() const override { return alive() ? inner_->object() : nullptr; }
    QWindow *window() const override { return alive() ? inner_->window() : nullptr; }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> related;
        if (alive()) {
            for (const auto &pair : inner_->relations(match))
                related.append({Wrapped(pair.first), pair.second});
        }
        return related;
    }
    QAccessibleInterface *focusChild() const override { return alive() ? Wrapped(inner_->focusChild()) : nullptr; }
    // Qt's own hit tests compare the point with its children's places, which are
    // the desktop's now: so the test is made here, as Qt's widgets make it.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0, count = childCount(); i < count; ++i) {
            QAccessibleInterface *c = child(i);
            if (c && c->isValid() && c->rect().contains(x, y))
                return c;
        }
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return alive() ? Wrapped(inner_->parent()) : nullptr; }
    QAccessibleInterface *child(int index) const override { return alive() ? Wrapped(inner_->child(index)) : nullptr; }
    int childCount() const override { return alive() ? inner_->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Qt's lists and tables take the child for their own item type.
        return alive() ? inner_->indexOfChild(Unwrapped(child)) : -1;
    }
    QString text(QAccessible::Text t) const override { return alive() ? inner_->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (alive())
            inner_->setText(t, text);
    }
    QRect rect() const override { return alive() ? DesktopRect(inner_->rect(), ScreenOf(inner_)) : QRect(); }
    QAccessible::Role role() const override { return alive() ? inner_->role() : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        if (alive())
            return inner_->state();
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    QColor foregroundColor() const override { return alive() ? inner_->foregroundColor() : QColor(); }
    QColor backgroundColor() const override { return alive() ? inner_->backgroundColor() : QColor(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        void *own = alive() ? inner_->interface_cast(type) : nullptr;
        if (!own)
            return nullptr;
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::ImageInterface:
            return static_cast<QAccessibleImageInterface *>(this);
        case QAccessible::TableInterface:
            return static_cast<QAccessibleTableInterface *>(this);
        default:
            return own;  // actions, values, editing, a cell's row and column: no places in them
        }
    }
    void virtual_hook(int id, void *data) override
    {
        if (alive())
            inner_->virtual_hook(id, data);
    }

    // Text: the places of characters (a magnifier follows the caret by them).
    void selection(int index, int *start, int *end) const override { text_()->selection(index, start, end); }
    int selectionCount() const override { return text_()->selectionCount(); }
    void addSelection(int start, int end) override { text_()->addSelection(start, end); }
    void removeSelection(int index) override { text_()->removeSelection(index); }
    void setSelection(int index, int start, int end) override { text_()->setSelection(index, start, end); }
    int cursorPosition() const override { return text_()->cursorPosition(); }
    void setCursorPosition(int position) override { text_()->setCursorPosition(position); }
    QString text(int start, int end) const override { return text_()->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return text_()->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return text_()->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return text_()->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return text_()->characterCount(); }
    QRect characterRect(int offset) const override { return DesktopRect(text_()->characterRect(offset), ScreenOf(inner_)); }
    int offsetAtPoint(const QPoint &point) const override { return text_()->offsetAtPoint(FromDesktop(point)); }
    void scrollToSubstring(int start, int end) override { text_()->scrollToSubstring(start, end); }
    QString attributes(int offset, int *start, int *end) const override { return text_()->attributes(offset, start, end); }

    // A picture: where it is drawn and how large.
    QString imageDescription() const override { return image_()->imageDescription(); }
    QSize imageSize() const override { return drawnImage().size(); }
    QPoint imagePosition() const override { return drawnImage().topLeft(); }

    // A table or list: its cells as items of their own.
    QAccessibleInterface *caption() const override { return Wrapped(table_()->caption()); }
    QAccessibleInterface *summary() const override { return Wrapped(table_()->summary()); }
    QAccessibleInterface *cellAt(int row, int column) const override { return Wrapped(table_()->cellAt(row, column)); }
    int selectedCellCount() const override { return table_()->selectedCellCount(); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells = table_()->selectedCells();
        for (QAccessibleInterface *&cell : cells)
            cell = Wrapped(cell);
        return cells;
    }
    QString columnDescription(int column) const override { return table_()->columnDescription(column); }
    QString rowDescription(int row) const override { return table_()->rowDescription(row); }
    int selectedColumnCount() const override { return table_()->selectedColumnCount(); }
    int selectedRowCount() const override { return table_()->selectedRowCount(); }
    int columnCount() const override { return table_()->columnCount(); }
    int rowCount() const override { return table_()->rowCount(); }
    QList<int> selectedColumns() const override { return table_()->selectedColumns(); }
    QList<int> selectedRows() const override { return table_()->selectedRows(); }
    bool isColumnSelected(int column) const override { return table_()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return table_()->isRowSelected(row); }
    bool selectRow(int row) override { return table_()->selectRow(row); }
    bool selectColumn(int column) override { return table_()->selectColumn(column); }
    bool unselectRow(int row) override { return table_()->unselectRow(row); }
    bool unselectColumn(int column) override { return table_()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent *event) override { table_()->modelChange(event); }

private:
    // Handed out by interface_cast only while Qt's interface has its own.
    QAccessibleTextInterface *text_() const { return inner_->textInterface(); }
    QAccessibleImageInterface *image_() const { return inner_->imageInterface(); }
    QAccessibleTableInterface *table_() const { return inner_->tableInterface(); }
    QRect drawnImage() const
    {
        return DesktopRect(QRect(image_()->imagePosition(), image_()->imageSize()), ScreenOf(inner_));
    }

    QAccessibleInterface *inner_;
    QAccessible::Id itemId_;  // 0 for a widget's
};

const QAccessibleInterface *Unwrapped(const QAccessibleInterface *iface)
{
    const auto *drawn = dynamic_cast<const DrawnPlace *>(iface);
    return drawn ? drawn->inner() : iface;
}

// The wrappers of items, by Qt's interface of the item.
QHash<QAccessibleInterface *, DrawnPlace *> &ItemPlaces()
{
    static QHash<QAccessibleInterface *, DrawnPlace *> places;
    return places;
}

void Drop(DrawnPlace *place)
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(place));
}

// Wrappers of items Qt has dropped go when the table has grown to twice its size
// since the last sweep: a list rebuilt at every change keeps no more than that.
void SweepItemPlaces()
{
    static qsizetype sweepAt = 256;
    auto &places = ItemPlaces();
    if (places.size() < sweepAt)
        return;
    for (auto it = places.begin(); it != places.end();) {
        if (it.value()->alive()) {
            ++it;
        } else {
            Drop(it.value());
            it = places.erase(it);
        }
    }
    sweepAt = qMax<qsizetype>(256, places.size() * 2);
}

QAccessibleInterface *Wrapped(QAccessibleInterface *inner)
{
    if (!inner || dynamic_cast<DrawnPlace *>(inner))
        return inner;
    if (QObject *object = inner->object()) {
        // A widget's is wrapped in Qt's cache already; the application's has no place.
        if (!object->isWidgetType())
            return inner;
        QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(object);
        if (const auto *drawn = dynamic_cast<DrawnPlace *>(cached); drawn && drawn->inner() == inner)
            return cached;
    }
    auto &places = ItemPlaces();
    if (DrawnPlace *known = places.value(inner)) {
        if (known->alive())
            return known;
        Drop(known);  // Qt's item went, and another took its memory
        places.remove(inner);
    }
    SweepItemPlaces();
    auto *place = new DrawnPlace(inner, QAccessible::uniqueId(inner));
    QAccessible::registerAccessibleInterface(place);
    places.insert(inner, place);
    return place;
}

// Asked first for every widget: Qt's own interface, made by the factories after
// this one, wrapped. Qt's cache keeps both for the widget and finds the wrapper,
// the later of the two, first.
QAccessibleInterface *DrawnPlaceFactory(const QString &, QObject *object)
{
    static QObject *asking = nullptr;
    if (!object || object == asking || !object->isWidgetType())
        return nullptr;
    QObject *const outer = asking;
    asking = object;
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(object);
    asking = outer;
    return qts ? new DrawnPlace(qts, 0) : nullptr;
}

}  // namespace

QRect DesktopRect(const QRect &logical, const QScreen *screen)
{
    if (logical.isEmpty() || !screen)
        return logical;
    const QPoint origin = screen->geometry().topLeft();
    const double factor = screen->devicePixelRatio();
    const int left = ToDesktop(logical.x(), origin.x(), factor);
    const int top = ToDesktop(logical.y(), origin.y(), factor);
    return QRect(left, top, ToDesktop(logical.x() + logical.width(), origin.x(), factor) - left,
                 ToDesktop(logical.y() + logical.height(), origin.y(), factor) - top);
}

void ReportControlsWhereDrawn()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QAccessible::installFactory(DrawnPlaceFactory);
}
