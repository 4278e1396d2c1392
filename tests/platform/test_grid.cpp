// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowpixels.h"

#include "platform/grid.h"
#include "platform/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

QString Tag(int row, int col)
{
    return QStringLiteral("%1,%2").arg(row).arg(col);
}

// Fixed cells are tagged too, so a comparison over the whole grid needs no special case for
// headings. The loops use the grid's present size, so the rows and columns must be set before this
// is called.
void FillTagged(Grid& grid)
{
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c)
            grid.setCellText(r, c, Tag(r, c));
    }
}

// Rows of texts "s<row>,<col>" that count how often a cell was asked for.
class CountingRows : public GridRowSource {
public:
    // Mutable because rowText is const in the interface, yet each request has to be counted.
    mutable int asked = 0;
    QString rowText(int row, int col) const override
    {
        ++asked;
        // The row is counted from the first shown row, the column from the grid's first column,
        // fixed ones included. With rows shown from grid row 2, grid cell 4,3 reads " s2,3". The
        // leading space lets a test tell the raw text from the trimmed one given to a screen
        // reader.
        return QStringLiteral(" s%1,%2").arg(row).arg(col);
    }
};

// Draws numbered newest first, as the record grid lists them: row 0 is draw `shown`.
class NewestFirst : public GridRowSource {
public:
    // A test raises this before it tells the grid about a new row. Going from 40 to 41 turns row 0
    // into draw 41 and pushes draw 40 down to row 1.
    int shown = 0;
    mutable int asked = 0;
    QString rowText(int row, int col) const override
    {
        ++asked;
        // With 41 shown, row 0 in column 1 reads "41:1" and row 40 reads "1:1".
        return QStringLiteral("%1:%2").arg(shown - row).arg(col);
    }
};

// Centre of a data cell given in grid coordinates (fixed ones counted).
QPoint CellCentre(Grid& grid, int row, int col)
{
    // The point is in viewport coordinates, as mouse events sent to the viewport need it. To look
    // it up in an image of the whole grid, the viewport's position has to be added. Only data
    // cells have a model index, so a fixed row or column must not be passed.
    return grid.visualRect(grid.model()->index(row - grid.fixedRows(), col - grid.fixedCols())).center();
}

}  // namespace

class TestGrid : public QObject {
    Q_OBJECT

private slots:
    // Sizes count the fixed cells: the first pair is the shape that gets filled, the second the
    // one it is changed to.
    void resizeKeepsCellsInside_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("newRows");
        QTest::addColumn<int>("newCols");
        QTest::newRow("fewer rows") << 1 << 1 << 10 << 5 << 4 << 5;
        QTest::newRow("more rows") << 1 << 1 << 4 << 5 << 10 << 5;
        QTest::newRow("fewer columns") << 1 << 1 << 6 << 8 << 6 << 3;
        QTest::newRow("more columns") << 1 << 0 << 6 << 2 << 6 << 7;
        QTest::newRow("both shrink") << 1 << 0 << 110 << 2 << 2 << 1;
        // Only the corner cell is left here, so the model must report no rows and no columns at
        // all.
        QTest::newRow("down to the fixed ones") << 1 << 1 << 5 << 5 << 1 << 1;
        // Grid and model coordinates are the same here, and the two directions differ: rows grow
        // from 3 to 7 while columns shrink from 3 to 2.
        QTest::newRow("no fixed cells") << 0 << 0 << 3 << 3 << 7 << 2;
    }
    // Fills a grid, changes its shape, checks the texts, then goes back to the first shape and
    // checks them again.
    void resizeKeepsCellsInside()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, newRows);
        QFETCH(int, newCols);
        Grid grid(fixedRows, fixedCols);
        grid.setRows(rows);
        grid.setCols(cols);
        FillTagged(grid);

        grid.setRows(newRows);
        grid.setCols(newCols);
        QCOMPARE(grid.rows(), newRows);
        QCOMPARE(grid.cols(), newCols);
        // The model holds data cells only. In the "fewer rows" case 4 rows with 1 fixed make 3
        // model rows.
        QCOMPARE(grid.model()->rowCount(), newRows - fixedRows);
        QCOMPARE(grid.model()->columnCount(), newCols - fixedCols);
        // A cell keeps its text if it lies in both shapes and is empty if it is new. Going from 4
        // rows to 10, cell 3,2 still reads "3,2" while cell 4,2 is empty.
        for (int r = 0; r < newRows; ++r) {
            for (int c = 0; c < newCols; ++c)
                QCOMPARE(grid.cellText(r, c), r < rows && c < cols ? Tag(r, c) : QString());
        }

        // Cells that left the grid do not come back with it.
        grid.setRows(rows);
        grid.setCols(cols);
        // After 10 rows became 4 and then 10 again, row 3 still has its tags and rows 4 to 9 are
        // empty.
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                QCOMPARE(grid.cellText(r, c), r < newRows && c < newCols ? Tag(r, c) : QString());
        }
    }

    // A size below the fixed count, even a negative one, is raised to that count.
    void neverFewerThanTheFixedCells()
    {
        Grid grid(1, 1);
        grid.setRows(0);
        grid.setCols(-3);
        QCOMPARE(grid.rows(), 1);
        QCOMPARE(grid.cols(), 1);
        // With only the corner left the current cell must be 0,0, so the text lands there.
        grid.setText(QStringLiteral("Record"));
        QCOMPARE(grid.cellText(0, 0), QStringLiteral("Record"));
    }

    void currentCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<int>("expectedCol");
        QTest::newRow("data cell") << 3 << 2 << 3 << 2;
        // A heading cell has no model index, yet it can be the grid's current cell and can be
        // written through setText.
        QTest::newRow("heading cell") << 0 << 4 << 0 << 4;
        QTest::newRow("corner") << 0 << 0 << 0 << 0;
        // The grid is 10 by 5, so the last cell is 9,4. Row 50 becomes 9 and column 9 becomes 4.
        QTest::newRow("past the end is held to the last") << 50 << 9 << 9 << 4;
        QTest::newRow("negative is held to the first") << -1 << -5 << 0 << 0;
    }
    // Reads the position back after clamping, then writes through the current cell and reads the
    // same cell by coordinates, so both ways must agree on where it is.
    void currentCell()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, expectedRow);
        QFETCH(int, expectedCol);
        Grid grid(1, 1);
        grid.setRows(10);
        grid.setCols(5);
        grid.setRow(row);
        grid.setCol(col);
        QCOMPARE(grid.row(), expectedRow);
        QCOMPARE(grid.col(), expectedCol);
        grid.setText(QStringLiteral("x"));
        QCOMPARE(grid.text(), QStringLiteral("x"));
        QCOMPARE(grid.cellText(expectedRow, expectedCol), QStringLiteral("x"));
        // Moving the current cell also selects it, even when it is a heading.
        QVERIFY(grid.isCurrentCellSelected());
    }

    // Row 100 no longer exists after the grid shrinks to 5 rows, so the current row drops to the
    // last one, 4, while column 1 stays. The write that follows shows that the new position is
    // really used and not just reported.
    void currentCellFollowsShrinking()
    {
        Grid grid(1, 0);
        grid.setRows(110);
        grid.setCols(2);
        grid.setRow(100);
        grid.setCol(1);
        grid.setRows(5);
        QCOMPARE(grid.row(), 4);
        grid.setText(QStringLiteral("kept"));
        QCOMPARE(grid.cellText(4, 1), QStringLiteral("kept"));
    }

    void selectedBlock()
    {
        Grid grid(1, 1);
        grid.setRows(10);
        grid.setCols(5);
        grid.setRow(2);
        grid.setCol(2);
        // The ends are set after the current cell, because setRow and setCol reset the selection
        // to that single cell.
        grid.setSelStartRow(4);
        grid.setSelEndRow(6);
        grid.setSelStartCol(1);
        grid.setSelEndCol(3);
        // The block covers rows 4 to 6, so the current cell 2,2 lies outside it.
        QVERIFY(!grid.isCurrentCellSelected());
        // Row 5 lies inside the old block, but the block is dropped all the same. The column range
        // shrinks from 1 to 3 down to the current column 2.
        grid.setRow(5);
        // Moving the current cell makes it the whole selection again.
        QCOMPARE(grid.selStartRow(), 5);
        QCOMPARE(grid.selEndRow(), 5);
        QCOMPARE(grid.selStartCol(), 2);
        QCOMPARE(grid.selEndCol(), 2);
        QVERIFY(grid.isCurrentCellSelected());

        // The view shows the block the program selected.
        grid.setSelEndRow(7);
        // Events are run before the view is read, so that a selection passed on later has arrived
        // too.
        QCoreApplication::processEvents();
        const QModelIndexList shown = grid.selectionModel()->selectedIndexes();
        // Rows 5 to 7 of the single column 2 make three cells.
        QCOMPARE(shown.size(), 3);
        // Grid cell 5,2 is model cell 4,1 with one fixed row and one fixed column. Extending the
        // selection has not moved the current cell.
        QCOMPARE(grid.currentIndex(), grid.model()->index(4, 1));
    }

    void fillModeWritesTheBlock_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("endRow");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("endCol");
        // The block covers both columns of the 109 data rows and leaves the heading row with its
        // tags.
        QTest::newRow("whole sheet below the headings") << 1 << 109 << 0 << 1;
        // The same block with its ends swapped must be filled just the same.
        QTest::newRow("ends given first") << 109 << 1 << 1 << 0;
        QTest::newRow("one column") << 3 << 8 << 1 << 1;
        // Row 0 is fixed, and a fill reaches it when the block includes it.
        QTest::newRow("headings included") << 0 << 2 << 0 << 1;
    }
    // Selects a block, writes one empty text in fill mode, then checks that the block is empty and
    // that no cell around it changed.
    void fillModeWritesTheBlock()
    {
        QFETCH(int, startRow);
        QFETCH(int, endRow);
        QFETCH(int, startCol);
        QFETCH(int, endCol);
        Grid grid(1, 0);
        grid.setRows(110);
        grid.setCols(2);
        FillTagged(grid);
        grid.setRow(1);
        grid.setCol(0);
        // The block comes after setRow and setCol, which would otherwise replace it with the
        // current cell.
        grid.setSelStartRow(startRow);
        grid.setSelEndRow(endRow);
        grid.setSelStartCol(startCol);
        grid.setSelEndCol(endCol);
        grid.setFillMode(true);
        // In fill mode a single setText goes to all cells of the selected block instead of the
        // current cell alone.
        grid.setText(QString());
        grid.setFillMode(false);
        // The expected block is put in ascending order, so rows 109 to 1 are checked as rows 1 to
        // 109.
        const int top = qMin(startRow, endRow), bottom = qMax(startRow, endRow);
        const int left = qMin(startCol, endCol), right = qMax(startCol, endCol);
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                const bool inBlock = r >= top && r <= bottom && c >= left && c <= right;
                QCOMPARE(grid.cellText(r, c), inBlock ? QString() : Tag(r, c));
            }
        }
        // Out of fill mode only the current cell is written.
        grid.setText(QStringLiteral("one"));
        QCOMPARE(grid.cellText(1, 0), QStringLiteral("one"));
        // Cell 2,0 must still hold what the fill left there: empty if the block covered it,
        // otherwise its tag, as in the "one column" case where the block starts at column 1.
        QCOMPARE(grid.cellText(2, 0), top <= 2 && bottom >= 2 && left == 0 ? QString() : Tag(2, 0));
    }

    // The block runs from the given cell to the last row and column. From 2,1 in a 6 by 4 grid
    // that is rows 2 to 5 and columns 1 to 3.
    void emptyBlockFromACell()
    {
        Grid grid(1, 1);
        grid.setRows(6);
        grid.setCols(4);
        FillTagged(grid);
        grid.emptyBlockFrom(2, 1);
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                QCOMPARE(grid.cellText(r, c), r >= 2 && c >= 1 ? QString() : Tag(r, c));
        // Fill mode must be off again afterwards, or the next setText could overwrite a whole
        // block. The current cell stays at the block's first cell.
        QVERIFY(!grid.fillMode());
        QCOMPARE(grid.row(), 2);
        QCOMPARE(grid.col(), 1);
    }

    // The fixed row and column are the view's headings; texts and alignment reach them.
    void fixedCellsAreHeadings()
    {
        Grid grid(1, 1);
        grid.setRows(4);
        grid.setCols(3);
        grid.setCellText(0, 0, QStringLiteral("Record"));
        grid.setCellText(0, 1, QStringLiteral("Date"));
        grid.setCellText(2, 0, QStringLiteral("   7"));
        grid.setCellText(2, 2, QStringLiteral("  5"));
        grid.setFixedAlignment(1, GridAlign::Centre);
        grid.setFixedAlignment(0, GridAlign::Right);
        grid.setColAlignment(2, GridAlign::Centre);
        const QAbstractItemModel* model = grid.model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date"));
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QStringLiteral("   7"));
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("  5"));
        QCOMPARE(Qt::Alignment(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
                     & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(Qt::Alignment(model->headerData(1, Qt::Vertical, Qt::TextAlignmentRole).toInt())
                     & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(Qt::Alignment(model->index(1, 1).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(Qt::Alignment(model->index(1, 0).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);

        Grid sheet(1, 0);
        QVERIFY(sheet.verticalHeader()->isHidden());
        QVERIFY(!sheet.horizontalHeader()->isHidden());
    }

    // Widths go in and come back in the unit that Px turns into pixels. They are kept unrounded,
    // so 580 reads back as 580, while the Qt widgets are sized in pixels.
    void widths()
    {
        Grid grid(1, 1);
        grid.setCols(4);
        grid.setWidth(5910);
        grid.setColWidth(0, 900);
        grid.setColWidth(2, 580);
        QCOMPARE(grid.width(), Px(5910));
        QCOMPARE(grid.colWidth(0), 900);
        QCOMPARE(grid.colWidth(1), Grid::DefaultColWidth);
        QCOMPARE(grid.colWidth(2), 580);
        // The fixed column is the vertical header, so its width is that header's width. Grid
        // column 2 is the view's column 1.
        QCOMPARE(grid.verticalHeader()->width(), Px(900));
        QCOMPARE(grid.columnWidth(1), Px(580));

        // The investment sheet widens its columns over the default by reading them back.
        Grid sheet(1, 0);
        sheet.setCols(2);
        sheet.setColWidth(0, sheet.colWidth(0) + 3490);
        sheet.setColWidth(1, sheet.colWidth(1) + 1000);
        QCOMPARE(sheet.colWidth(0), Grid::DefaultColWidth + 3490);
        QCOMPARE(sheet.columnWidth(1), Px(Grid::DefaultColWidth + 1000));
        // A column that comes in has the default width, whatever one had before it.
        sheet.setCols(1);
        sheet.setCols(2);
        QCOMPARE(sheet.colWidth(1), Grid::DefaultColWidth);
    }

    // Scrolls a large grid to its far corner and checks in a picture of it that both heading
    // strips and the corner are still in place.
    void headingsStayWhileScrolling()
    {
        Grid grid(1, 1);
        grid.setRows(2024);
        grid.setCols(12);
        FillTagged(grid);
        grid.setCellText(0, 0, QStringLiteral("Record"));
        // This cell is emptied so that the pixel sampled at its centre later is plain background
        // and not part of a letter.
        grid.setCellText(2021, 10, QString());
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.verticalHeader()->defaultSectionSize(), Grid::RowHeight);

        // Model cell 2022,10 is grid cell 2023,11, the last one, so the view scrolls in both
        // directions.
        grid.scrollTo(grid.model()->index(2022, 10));
        QCoreApplication::processEvents();
        // Guards the checks below: if nothing had scrolled, the headings would be in place anyway.
        QVERIFY(grid.rowAt(grid.viewport()->height() / 2) > 1900);
        QVERIFY(grid.columnAt(grid.viewport()->width() / 2) > 5);

        // The picture covers the whole widget with frame and headers, so the header geometries,
        // which are relative to the grid, can be used in it directly.
        const QImage shot = grid.grab().toImage();
        const QRect top = grid.horizontalHeader()->geometry();
        const QRect side = grid.verticalHeader()->geometry();
        QVERIFY(top.height() >= Grid::RowHeight - 1);
        QCOMPARE(top.top(), grid.frameWidth());
        QCOMPARE(side.left(), grid.frameWidth());
        // Heading strips are grey, not white like the cells below them.
        auto isGrey = [&](QPoint p) {
            const QColor c = shot.pixelColor(p);
            // The limits are loose so that different styles pass: not pure white, red and blue
            // within 40 of each other, and lightness above 120, which rules out dark text.
            return c != QColor(Qt::white) && qAbs(c.red() - c.blue()) < 40 && c.lightness() > 120;
        };
        // Sampled two pixels in from the edge, where a heading's letters are unlikely to be.
        QVERIFY(isGrey(QPoint(top.center().x(), top.top() + 2)));
        QVERIFY(isGrey(QPoint(side.left() + 2, side.center().y())));
        // The cell centre is relative to the viewport, so the viewport's offset in the grid is
        // added.
        QCOMPARE(shot.pixelColor(CellCentre(grid, 2021, 10) + grid.viewport()->pos()), QColor(Qt::white));

        // The corner keeps its text: some dark pixels of "Record" where the strips meet.
        const QRect corner(side.left(), top.top(), side.width(), top.height());
        int dark = 0;
        // Counts pixels with lightness below 80. The grey of the strips is lighter than 120 and
        // does not count.
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x)
                dark += shot.pixelColor(x, y).lightness() < 80 ? 1 : 0;
        }
        // A low limit rather than an exact number, as fonts and their smoothing differ between
        // systems.
        QVERIFY2(dark > 10, "the corner shows no text");
        // The fixed column's sections are the scrolled rows' own fixed cells.
        const int visibleRow = grid.rowAt(grid.viewport()->height() / 2);
        // rowAt gives a model row, so the grid row is one more. Model row 2015 would have to show
        // "2016,0".
        QCOMPARE(grid.model()->headerData(visibleRow, Qt::Vertical).toString(), Tag(visibleRow + 1, 0));
    }

    // Thousands of cells written one by one reach the view as one change.
    void bulkWritesAreGathered()
    {
        Grid grid(1, 1);
        grid.setRows(2024);
        grid.setCols(12);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The spies are attached once the window is shown, so signals from setting up the grid are
        // not counted.
        QSignalSpy data(grid.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy headers(grid.model(), &QAbstractItemModel::headerDataChanged);
        FillTagged(grid);
        // While the cells are being written the model stays silent. The change is announced when
        // the event loop next runs.
        QCOMPARE(data.count(), 0);
        QCoreApplication::processEvents();
        // One signal stands for all 2023 by 11 data cells.
        QCOMPARE(data.count(), 1);
        QCOMPARE(headers.count(), 2);  // the heading row and the heading column
        QCOMPARE(grid.model()->index(2022, 10).data().toString(), Tag(2023, 11));
        QCOMPARE(grid.cellText(2023, 11), Tag(2023, 11));
    }

    // cellChosen is for moves made by the user. Mouse, arrow keys and moveCurrentCell emit it,
    // while setRow and setCol do not.
    void userChoosesCells()
    {
        Grid grid(1, 0);
        grid.setRows(20);
        grid.setCols(2);
        grid.resize(300, 250);
        grid.show();
        grid.activateWindow();
        // Key presses reach the grid reliably only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        QSignalSpy chosen(&grid, &Grid::cellChosen);

        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 1));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(grid.row(), 3);
        QCOMPARE(grid.col(), 1);
        QVERIFY(grid.isCurrentCellSelected());

        // Clicking the chosen cell again chooses it again.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 3, 1));
        QCOMPARE(chosen.count(), 2);

        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(chosen.count(), 3);
        QCOMPARE(grid.row(), 4);
        QTest::keyClick(&grid, Qt::Key_Left);
        QCOMPARE(chosen.count(), 4);
        QCOMPARE(grid.col(), 0);
        QVERIFY(grid.isCurrentCellSelected());

        // An arrow key goes on from where the program put the current cell.
        grid.setRow(10);
        grid.setCol(1);
        // The grid and the view must agree on the current cell. If the view had kept its old
        // place, Up would start from row 4 and not from 10.
        QTest::keyClick(&grid, Qt::Key_Up);
        QCOMPARE(grid.row(), 9);
        QCOMPARE(grid.col(), 1);

        // The program's own moves are not the user's choice.
        const int before = chosen.count();
        grid.setRow(5);
        grid.setCol(0);
        // Events are run so that a signal sent late would be counted as well.
        QCoreApplication::processEvents();
        QCOMPARE(chosen.count(), before);

        // A move on behalf of the user (Enter in the sheet) is.
        grid.moveCurrentCell(1, 0);
        QCOMPARE(grid.row(), 6);
        QCOMPARE(chosen.count(), before + 1);
        grid.setRow(19);
        // Row 19 is the last of 20, so a step down stays there.
        grid.moveCurrentCell(1, 0);
        QCOMPARE(grid.row(), 19);
    }

    void keysReachTheScreen()
    {
        Grid grid(1, 0);
        grid.setRows(20);
        grid.setCols(2);
        // Bait for the item view's keyboard search: if a typed "a" reached it, the current cell
        // would jump from row 2 to this row.
        grid.setCellText(7, 1, QStringLiteral("apple"));
        grid.resize(300, 250);
        grid.show();
        grid.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setRow(2);
        grid.setCol(1);

        QList<int> downs;
        QList<int> presses;
        bool swallow = true;
        // keyDown carries the Qt key code for each key. The press handler gets a character code
        // instead.
        connect(&grid, &Grid::keyDown, &grid, [&](int key) { downs << key; });
        // The code is passed by reference, and setting it to 0 swallows the key.
        grid.setKeyPressHandler([&](int& code) {
            presses << code;
            if (swallow)
                code = 0;
        });
        QTest::keyClick(&grid, Qt::Key_A);
        QTest::keyClick(&grid, Qt::Key_Return);
        QTest::keyClick(&grid, Qt::Key_Backspace);
        QTest::keyClick(&grid, Qt::Key_Delete);
        QCOMPARE(downs, (QList<int>{Qt::Key_A, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete}));
        // Return comes as 13 and Backspace as 8. Delete appears among the keys pressed down but
        // types no character, so the handler does not see it.
        QCOMPARE(presses, (QList<int>{'a', 13, 8}));
        QCOMPARE(grid.row(), 2);

        // A letter let through does not jump to a cell beginning with it.
        swallow = false;
        QTest::keyClick(&grid, Qt::Key_A);
        QCOMPARE(grid.row(), 2);
        QCOMPARE(grid.col(), 1);

        // Text finished by an input method (a dead key and a letter) comes as typed too.
        presses.clear();
        // The committed text has two characters, so the handler must be called twice, in order,
        // just as if they had been typed.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\u00e9a"));
        QApplication::sendEvent(&grid, &composed);
        QCOMPARE(presses, (QList<int>{0xE9, 'a'}));
        QCOMPARE(grid.row(), 2);
    }

    // A screen reader reads the grid as a table: every data cell, and the fixed row and
    // column as its headings, without the padding a heading carries.
    void readAsATable_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::newRow("both headings") << 1 << 1;
        QTest::newRow("heading row") << 1 << 0;
        QTest::newRow("no headings") << 0 << 0;
    }
    // Builds grids with three data rows and two data columns whatever the headings, so the table's
    // size must come out the same each time.
    void readAsATable()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        Grid grid(fixedRows, fixedCols);
        grid.setRows(fixedRows + 3);
        grid.setCols(fixedCols + 2);
        for (int r = 0; r < grid.rows(); ++r) {
            // The space in front stands for a heading's padding. The names read below must come
            // without it.
            for (int c = 0; c < grid.cols(); ++c)
                grid.setCellText(r, c, QLatin1Char(' ') + Tag(r, c));
        }
        grid.setCellText(fixedRows, fixedCols, QString());  // an empty cell reads as empty
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::Table);
        QAccessibleTableInterface* table = view->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 2);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 2; ++c) {
                QAccessibleInterface* cell = table->cellAt(r, c);
                QVERIFY(cell);
                // The table counts data cells only. With both headings, table cell 0,1 is grid
                // cell 1,2. Table cell 0,0 is the one emptied above.
                const QString expected = r == 0 && c == 0 ? QString() : Tag(r + fixedRows, c + fixedCols);
                QCOMPARE(cell->text(QAccessible::Name), expected);
            }
        }
        QStringList columnHeadings, rowHeadings;
        // Headings are told apart by role, and nameless children and those with other roles are
        // passed over. The names are gathered in child order, so the comparison checks the order
        // too.
        for (int i = 0; i < view->childCount(); ++i) {
            QAccessibleInterface* child = view->child(i);
            const QString name = child ? child->text(QAccessible::Name) : QString();
            if (name.isEmpty())
                continue;
            if (child->role() == QAccessible::ColumnHeader)
                columnHeadings += name;
            else if (child->role() == QAccessible::RowHeader)
                rowHeadings += name;
        }
        QStringList expectedColumns, expectedRows;
        // Starts after the fixed column, so the corner is not expected among the column headings.
        // Without a fixed row the loop does not run and the list stays empty.
        for (int c = fixedCols; fixedRows == 1 && c < grid.cols(); ++c)
            expectedColumns += Tag(0, c);
        for (int r = fixedRows; fixedCols == 1 && r < grid.rows(); ++r)
            expectedRows += Tag(r, 0);
        QCOMPARE(columnHeadings, expectedColumns);
        QCOMPARE(rowHeadings, expectedRows);
    }

    // A grid padded with empty rows after what it lists can keep them from a screen
    // reader: the table ends with the last row that shows a source row, holds a text or
    // holds the current cell, and the grid's rows and cells stay as they are.
    void toldRowsEndWithWhatTheGridHolds_data()
    {
        QTest::addColumn<bool>("tailTold");
        QTest::addColumn<int>("shown");    // source rows from row 1
        QTest::addColumn<QPoint>("text");  // (column, row) of a text; (-1, -1) for none
        QTest::addColumn<int>("current");  // the current cell's row
        QTest::addColumn<int>("told");     // data rows in the table
        QTest::newRow("every row told") << true << 5 << QPoint(-1, -1) << 1 << 19;
        QTest::newRow("the shown rows") << false << 5 << QPoint(-1, -1) << 1 << 5;
        QTest::newRow("a text after them") << false << 5 << QPoint(3, 12) << 1 << 12;
        QTest::newRow("a row heading after them") << false << 5 << QPoint(0, 9) << 1 << 9;
        QTest::newRow("a text beneath them") << false << 5 << QPoint(2, 4) << 1 << 5;
        QTest::newRow("the current cell after them") << false << 5 << QPoint(-1, -1) << 15 << 15;
        QTest::newRow("nothing held") << false << 0 << QPoint(-1, -1) << 0 << 0;
        QTest::newRow("an empty grid's current cell") << false << 0 << QPoint(-1, -1) << 1 << 1;
        QTest::newRow("a text alone") << false << 0 << QPoint(1, 2) << 0 << 2;
        QTest::newRow("the last row") << false << 5 << QPoint(3, 19) << 1 << 19;
    }
    void toldRowsEndWithWhatTheGridHolds()
    {
        QFETCH(bool, tailTold);
        QFETCH(int, shown);
        QFETCH(QPoint, text);
        QFETCH(int, current);
        QFETCH(int, told);
        Grid grid(1, 1);
        grid.setRows(20);
        grid.setCols(4);
        grid.setEmptyTailTold(tailTold);
        grid.setCellText(0, 1, QStringLiteral("Date"));
        CountingRows source;
        grid.showRows(&source, 1, shown);
        if (text.x() >= 0)
            grid.setCellText(text.y(), text.x(), QStringLiteral("held"));
        grid.setRow(current);
        QCOMPARE(grid.toldRows(), told);

        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(view);
        QAccessibleTableInterface* table = view->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), told);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(view->childCount(), (told + 1) * 4);
        QVERIFY(!table->cellAt(told, 0));
        if (told > 0) {
            QAccessibleInterface* last = table->cellAt(told - 1, 2);
            QVERIFY(last);
            QCOMPARE(last->text(QAccessible::Name), grid.cellText(told, 3).trimmed());
            QCOMPARE(view->indexOfChild(last), view->childCount() - 1);
            QCOMPARE(view->child(view->childCount() - 1), last);
        }
        QCOMPARE(table->columnDescription(0), QStringLiteral("Date"));
        QCOMPARE(grid.rows(), 20);
        QCOMPARE(grid.model()->rowCount(), 19);
    }

    // What is told follows the grid's changes: rows shown, inserted and let go, texts
    // written and emptied, rows taken away.
    void toldRowsFollowTheGrid()
    {
        Grid grid(1, 1);
        grid.setRows(30);
        grid.setCols(3);
        grid.setEmptyTailTold(false);
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&grid)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 0);
        CountingRows source;
        grid.showRows(&source, 1, 5);
        QCOMPARE(table->rowCount(), 5);
        QVERIFY(grid.insertShownRows(1, 2));
        QCOMPARE(table->rowCount(), 7);
        grid.setCellText(20, 2, QStringLiteral("x"));
        QCOMPARE(table->rowCount(), 20);
        grid.setCellText(20, 2, QString());
        QCOMPARE(table->rowCount(), 7);
        grid.showRows(nullptr, 0, 0);
        QCOMPARE(table->rowCount(), 0);
        grid.setCellText(25, 1, QStringLiteral("y"));
        QCOMPARE(table->rowCount(), 25);
        grid.setRows(24);
        QCOMPARE(table->rowCount(), 0);
        grid.setRow(3);
        QCOMPARE(table->rowCount(), 3);
        grid.setEmptyTailTold(true);
        QCOMPARE(table->rowCount(), 23);
    }

    // Rows shown from a source read as the grid's own cells do, in every way the
    // program and a screen reader read them, with the grid's own texts beneath.
    void rowsFromASource()
    {
        Grid grid(1, 1);
        grid.setRows(10);
        grid.setCols(4);
        FillTagged(grid);
        CountingRows source;
        // Five rows from grid row 2 on, so grid rows 2 to 6 come from the source and the others
        // keep their tags.
        grid.showRows(&source, 2, 5);
        const auto shown = [](int r, int c) { return QStringLiteral(" s%1,%2").arg(r - 2).arg(c); };
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c)
                QCOMPARE(grid.cellText(r, c), r >= 2 && r <= 6 ? shown(r, c) : Tag(r, c));
        }
        const QAbstractItemModel* model = grid.model();
        // Section 2 is grid row 3, which is the source's row 1: the fixed column is read from the
        // source as well.
        QCOMPARE(model->headerData(2, Qt::Vertical).toString(), shown(3, 0));
        QCOMPARE(model->index(3, 2).data().toString(), shown(4, 3));
        // Only the accessible text is trimmed. The displayed text keeps its leading space.
        QCOMPARE(model->index(3, 2).data(Qt::AccessibleTextRole).toString(), shown(4, 3).trimmed());
        grid.setRow(5);
        grid.setCol(1);
        QCOMPARE(grid.text(), shown(5, 1));

        // Writes go beneath and show once the rows are let go.
        grid.setText(QStringLiteral("typed"));
        grid.setCellText(6, 3, QStringLiteral("set"));
        QCOMPARE(grid.cellText(5, 1), shown(5, 1));
        // A null source ends the showing, and the grid's own texts are read again, both those
        // written meanwhile and the old tags.
        grid.showRows(nullptr, 0, 0);
        QCOMPARE(grid.cellText(5, 1), QStringLiteral("typed"));
        QCOMPARE(grid.cellText(6, 3), QStringLiteral("set"));
        QCOMPARE(grid.cellText(4, 2), Tag(4, 2));
    }

    // The source's rows stay within the grid: rows and columns that leave it come back
    // as the grid's own, empty cells.
    void sourceRowsHeldToTheGrid()
    {
        Grid grid(1, 1);
        grid.setRows(10);
        grid.setCols(4);
        CountingRows source;
        // Ten rows are asked for from row 8, but the grid ends at row 9, so only two are shown.
        grid.showRows(&source, 8, 10);
        QCOMPARE(grid.cellText(9, 1), QStringLiteral(" s1,1"));
        // Shrinking cuts the shown block down to row 8. Growing again does not stretch it back, so
        // row 9 then reads as an empty cell of the grid.
        grid.setRows(9);
        grid.setRows(12);
        QCOMPARE(grid.cellText(8, 1), QStringLiteral(" s0,1"));
        QCOMPARE(grid.cellText(9, 1), QString());
        // A column that left is no longer taken from the source when it returns, while column 2,
        // which stayed, still is.
        grid.setCols(3);
        grid.setCols(4);
        QCOMPARE(grid.cellText(8, 2), QStringLiteral(" s0,2"));
        QCOMPARE(grid.cellText(8, 3), QString());
        // With 8 rows the whole block, which starts at row 8, is gone. No later growth brings any
        // of it back.
        grid.setRows(8);
        QCOMPARE(grid.cellText(7, 1), QString());
        grid.setRows(12);
        QCOMPARE(grid.cellText(8, 1), QString());
    }

    // Showing two thousand rows, or one more at the top, asks for the cells in view only
    // and changes no row of the view's: what it costs does not grow with the rows.
    void sourceAskedForWhatIsInViewOnly()
    {
        Grid grid(1, 1);
        grid.setRows(2024);
        grid.setCols(12);
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The source and the spies come after the window is shown, so the first painting does not
        // count.
        CountingRows source;
        QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(grid.model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        grid.showRows(&source, 1, 2000);
        QCoreApplication::processEvents();
        // Forces the painting now, so that the requests it makes are in the count.
        grid.repaint();
        const int page = source.asked;
        QVERIFY(page > 0);
        // The limit is 480 texts, 12 columns of 40 rows. Asking for all 2000 rows would take
        // 24000.
        QVERIFY2(page < 12 * 40, qPrintable(QString::number(page)));
        source.asked = 0;
        grid.showRows(&source, 1, 2001);
        QCoreApplication::processEvents();
        grid.repaint();
        // One more row must not cost more than the first showing did.
        QVERIFY2(source.asked <= page, qPrintable(QString::number(source.asked)));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(removed.count(), 0);
        // One signal for each of the two showRows calls, and no rows inserted or removed, since
        // the grid's own row count has not changed.
        QCOMPARE(changed.count(), 2);
        // Read only after the counts are checked, because cellText itself asks the source. Grid
        // row 2001 is the source's row 2000.
        QCOMPARE(grid.cellText(2001, 11), QStringLiteral(" s2000,11"));
    }

    // A row inserted into the shown ones moves the rows under it on the screen; the
    // screen then shows what painting it all afresh shows, wherever the grid is scrolled
    // and whatever is chosen, and the rows after the shown ones stay where they are.
    void insertedRowsShowAsIfPaintedAfresh_data()
    {
        QTest::addColumn<int>("scrolled");  // rows scrolled past
        QTest::addColumn<bool>("chosen");
        QTest::newRow("at the top") << 0 << false;
        QTest::newRow("at the top, a block chosen") << 0 << true;
        QTest::newRow("in the middle, a block chosen") << 20 << true;
        // Draws fill grid rows 1 to 40, so from here both the last of them and the grid's own rows
        // below are in view.
        QTest::newRow("the last shown rows in view") << 34 << true;
        QTest::newRow("past the shown rows") << 48 << false;
    }
    // Inserts one row, takes a picture of the window, has it painted afresh and expects the same
    // picture. A row moved wrongly or a selection mark left behind would make the two differ.
    void insertedRowsShowAsIfPaintedAfresh()
    {
        QFETCH(int, scrolled);
        QFETCH(bool, chosen);
        Grid grid(1, 1);
        grid.setRows(60);
        grid.setCols(5);
        FillTagged(grid);
        NewestFirst draws;
        draws.shown = 40;
        grid.showRows(&draws, 1, 40);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.verticalScrollBar()->setValue(scrolled);
        if (chosen) {
            grid.setFocus();
            // The current cell comes first, as moving it would undo the block. Scrolled by 20, the
            // current cell is 23,2 and the block covers rows 22 to 25.
            grid.setRow(scrolled + 3);
            grid.setCol(2);
            grid.setSelStartRow(scrolled + 2);
            grid.setSelEndRow(scrolled + 5);
            grid.setSelStartCol(1);
            grid.setSelEndCol(3);
        }
        // Earlier painting has to be finished before the counter is cleared, or it would be
        // counted with the insertion.
        SettleEvents();
        draws.asked = 0;
        // The source must know the new draw before the grid is told, since the grid asks it for
        // texts as the new row is painted.
        draws.shown = 41;
        QVERIFY(grid.insertShownRows(1, 1));
        SettleEvents();
        // Only the rows that came into view, and the chosen cells, were painted.
        QVERIFY2(draws.asked <= 5 * 6, qPrintable(QString::number(draws.asked)));
        // Taken before the repaint, which would wipe out the evidence of a badly moved row.
        const QImage moved = WindowPixels(grid);
        PaintAfresh(grid);
        QCOMPARE(WindowPixels(grid), moved);
        QCOMPARE(grid.cellText(1, 1), QStringLiteral("41:1"));
        // The shown block has grown to rows 1 to 41. Draw 1 moved from row 40 to row 41 and covers
        // that row's tag, while row 42 still reads its own.
        QCOMPARE(grid.cellText(41, 1), QStringLiteral("1:1"));
        QCOMPARE(grid.cellText(42, 1), Tag(42, 1));
    }

    void insertionNeedsShownRowsAndRoom()
    {
        Grid grid(1, 1);
        grid.setRows(10);
        grid.setCols(3);
        NewestFirst draws;
        // Refused, as no rows from a source are shown yet.
        QVERIFY(!grid.insertShownRows(1, 1));
        grid.showRows(&draws, 1, 9);
        // Nine rows from row 1 fill the grid of 10 to its end, so there is no room for another.
        QVERIFY(!grid.insertShownRows(1, 1));
        grid.showRows(&draws, 1, 8);
        // Row 0 lies before the shown block, so it is refused even though there is room now.
        QVERIFY(!grid.insertShownRows(0, 1));
        // The place right after the last shown row is allowed: with rows 1 to 8 shown, a row can
        // be added as row 9.
        QVERIFY(grid.insertShownRows(9, 1));
        draws.shown = 9;
        // Grid row 9 is the source's row 8, and 9 - 8 gives draw 1.
        QCOMPARE(grid.cellText(9, 2), QStringLiteral("1:2"));
    }

    // Taking the focus must not move the current cell or count as a choice by the user.
    void focusKeepsTheCurrentCell()
    {
        QWidget window;
        auto* grid = new Grid(1, 0, &window);
        auto* other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->move(0, 200);
        grid->setRows(5);
        grid->setCols(2);
        // Row 0 is a heading and has no model index. An item view without a current index may pick
        // one when it gets the focus, which must not change the grid's own position.
        grid->setRow(0);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus is moved elsewhere first, so that the grid really gains it below and the spy
        // sees one signal.
        other->setFocus();
        QSignalSpy gotFocus(grid, &Grid::gotFocus);
        QSignalSpy chosen(grid, &Grid::cellChosen);
        grid->setFocus(Qt::TabFocusReason);
        QCOMPARE(gotFocus.count(), 1);
        QCOMPARE(grid->row(), 0);
        QCOMPARE(chosen.count(), 0);
    }
};

// The class uses Q_OBJECT inside a source file, so its moc file has to be included after the class
// is defined.
QTEST_MAIN(TestGrid)
#include "test_grid.moc"
