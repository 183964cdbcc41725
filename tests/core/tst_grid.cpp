// The table of the record and marking screens keeps what is written into it.
#include "core/Grid.h"

#include <QSignalSpy>
#include <QtTest>

// Drives the table through its current cell: SetCell picks one, later calls without coordinates
// act on it, and reads by row and column check the result.
class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void cellsKeepTextPictureAndAlignment()
    {
        Grid grid(11, 5);
        grid.SetColWidth(1, 1500);
        grid.SetRowHeight(2, 450);
        // Sizes go in as twips and come out as pixels, 15 to one: 1500 gives 100, and 450 gives
        // 30.
        QCOMPARE(grid.columnWidth(1), 100);
        QCOMPARE(grid.rowHeight(2), 30);
        grid.SetCell(3, 2);
        grid.SetCellText(QStringLiteral("りんごが７こ"));
        QPixmap face(16, 16);
        face.fill(Qt::yellow);
        grid.SetCellPicture(face);
        grid.SetCell(1, 1);
        // The range runs from the current cell (1, 1) to (10, 4), so row 0 must stay unaligned; a
        // cell there may have no item at all.
        grid.SetRange(10, 4);
        grid.SetRangeAlignment(Qt::AlignHCenter);
        QCOMPARE(grid.CellText(3, 2), QStringLiteral("りんごが７こ"));
        QVERIFY(!grid.CellPicture(3, 2).isNull());
        QVERIFY(grid.CellPicture(4, 2).isNull());
        QCOMPARE(grid.item(10, 4)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        QVERIFY(grid.item(0, 4) == nullptr || grid.item(0, 4)->textAlignment() != int(Qt::AlignHCenter | Qt::AlignVCenter));
    }

    void clickTellsTheRow()
    {
        Grid grid(6, 8);
        grid.resize(600, 300);
        grid.show();
        QSignalSpy clicked(&grid, &Grid::Clicked);
        // visualRect answers in the viewport's coordinates, so the click goes to the viewport, not
        // the grid.
        const QRect cell = grid.visualRect(grid.model()->index(4, 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(grid.Row(), 4);
    }
};

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
