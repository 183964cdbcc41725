// Every control is reported to the accessibility interface where it is drawn, in
// the desktop's pixels, at the window scale of the run (1, and 1.75 and 2 in runs
// of their own): widgets, the rows of a list, the characters of a text box; and
// all else of Qt's interfaces stays as it was.
#include "core/AccessibleExtents.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <cmath>

namespace {

double RunScale()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// A rectangle in logical pixels on the tests' screen (its corner at 0,0), in the desktop's.
QRect Drawn(const QRect &logical)
{
    const auto at = [](int pixels) { return int(std::lround(pixels * RunScale())); };
    return QRect(QPoint(at(logical.left()), at(logical.top())),
                 QPoint(at(logical.left() + logical.width()) - 1, at(logical.top() + logical.height()) - 1));
}

QRect Global(const QWidget *widget, const QRect &inside)
{
    return QRect(widget->mapToGlobal(inside.topLeft()), inside.size());
}

}  // namespace

class TestAccessibleExtents : public QObject {
    Q_OBJECT
private slots:
    // As the program does, before any widget.
    void initTestCase() { ReportControlsWhereDrawn(); }

    void aButtonIsReportedAndPressedWhereDrawn()
    {
        QWidget window;
        window.setGeometry(120, 90, 300, 200);
        auto *button = new QPushButton(QStringLiteral("はい"), &window);
        button->setGeometry(40, 60, 120, 48);
        int pressed = 0;
        connect(button, &QPushButton::clicked, this, [&pressed] { ++pressed; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface *reported = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(reported->rect(), Drawn(Global(button, button->rect())));
        QCOMPARE(QAccessible::queryAccessibleInterface(button), reported);  // one for the widget, every time
        QCOMPARE(reported->role(), QAccessible::Button);
        QCOMPARE(reported->text(QAccessible::Name), QStringLiteral("はい"));
        QAccessibleInterface *top = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(top->rect(), Drawn(Global(&window, window.rect())));
        QCOMPARE(top->child(0), reported);
        QCOMPARE(top->indexOfChild(reported), 0);
        QCOMPARE(reported->parent(), top);
        const QPoint centre = reported->rect().center();
        QCOMPARE(top->childAt(centre.x(), centre.y()), reported);
        reported->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(pressed, 1);  // Qt's press is an animated click
    }

    // A list's rows are items without a widget of their own. Qt drops their
    // interfaces with the list (a screen closed): the next list's rows, which may
    // take the very memory of the last ones, are reported right.
    void theRowsOfAListAreReportedWhereDrawn()
    {
        const QList<QStringList> lists = {{QStringLiteral("いち"), QStringLiteral("に"), QStringLiteral("さん")},
                                          {QStringLiteral("ご"), QStringLiteral("ろく")}};
        for (const QStringList &rows : lists) {
            QListWidget list;
            list.setGeometry(200, 150, 220, 160);
            list.addItems(rows);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&list);
            for (int row = 0; row < list.count(); ++row) {
                QAccessibleInterface *cell = view->tableInterface()->cellAt(row, 0);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), rows[row]);
                QCOMPARE(cell->rect(), Drawn(Global(list.viewport(), list.visualItemRect(list.item(row)))));
                QCOMPARE(cell->parent(), view);
                const int index = view->indexOfChild(cell);
                QCOMPARE(view->child(index), cell);
                const QPoint centre = cell->rect().center();
                QCOMPARE(view->childAt(centre.x(), centre.y()), cell);
            }
        }
    }

    // A magnifier follows the caret by the places of the characters.
    void theCharactersOfATextBoxAreReportedWhereDrawn()
    {
        QLineEdit edit(QStringLiteral("123"));
        edit.setGeometry(160, 120, 200, 40);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&edit);
        QAccessibleTextInterface *text = box->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 3);
        for (int offset = 0; offset < 3; ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(box->rect().contains(character), qPrintable(QStringLiteral("character %1").arg(offset)));
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }
    }
};

QTEST_MAIN(TestAccessibleExtents)
#include "tst_accessibleextents.moc"
