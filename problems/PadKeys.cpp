// The key table of the answer pad and the filter that applies it. Keys reach
// the program by the same road as clicks: while a synchronous sound plays they
// stay in the window system's queue, and each press clicks once afterwards.
#include "problems/PadKeys.h"

#include "problems/frmMondai1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

PadKeys::PadKeys(frmMondai1 *screen) : QObject(screen), screen_(screen)
{
    // A key goes to the widget with the focus, often a button of the screen;
    // watching the application sees it before that button does, so Enter on a
    // focused button still follows the table (Space stays Qt's press of it).
    qApp->installEventFilter(this);
}

QPushButton *PadKeys::Target(const QKeyEvent *key) const
{
    // Shift makes + and = on some keyboards; the keypad sends its own digits and Enter.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return nullptr;
    const frmMondai1 &s = *screen_;
    std::vector<QPushButton *> buttons;
    switch (key->key()) {
    case Qt::Key_0: case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4:
    case Qt::Key_5: case Qt::Key_6: case Qt::Key_7: case Qt::Key_8: case Qt::Key_9:
        buttons = {s.cmdNum[key->key() - Qt::Key_0]};
        break;
    case Qt::Key_Plus: buttons = {s.cmdPlus}; break;
    case Qt::Key_Minus: buttons = {s.cmdMinus}; break;
    case Qt::Key_Equal: buttons = {s.cmdEqual}; break;
    case Qt::Key_Backspace: buttons = {s.cmdClear}; break;
    case Qt::Key_Left: buttons = {s.cmdLeft}; break;
    case Qt::Key_Right: buttons = {s.cmdRight}; break;
    case Qt::Key_Return: case Qt::Key_Enter: buttons = {s.cmdAwase, s.cmdNextMondai}; break;
    default: break;
    }
    for (QPushButton *button : buttons)
        if (button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

bool PadKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Only the screen's own window (a message box over it keeps its keys), and
    // the debug field keeps its digits.
    if (widget->window() != screen_ || screen_->IsUnloading() || qobject_cast<QLineEdit *>(widget))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    QPushButton *button = Target(key);
    if (!button) {
        // Enter is the table's alone, also on a focused button; the other keys
        // go on (arrows without their buttons move the focus as before).
        return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    }
    // A held key is one press, as a held mouse button is one click.
    if (!key->isAutoRepeat())
        button->click();
    return true;
}
