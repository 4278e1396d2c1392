// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

#include <functional>

class GridModel;
class GridCorner;
class GridCellPainter;
class GridHeader;

// Texts of a run of a grid's rows that the grid shows without holding them: a cell's
// text is asked for only when the cell is painted or read.
class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    // The text of the run's row `row` (0 for its first) in grid column `col`.
    virtual QString rowText(int row, int col) const = 0;
};

// Alignment codes of ColAlignment and FixedAlignment.
namespace GridAlign {
constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Centre = 2;
}  // namespace GridAlign

// A rectangle of text cells with an optional fixed heading row and column, addressed
// as (row, column) from 0 with the fixed ones included, as every table screen uses it.
// The headings stay in view while the cells scroll. Writing cells is cheap: changes are
// gathered and shown together when control returns to the event loop.
class Grid : public QTableView {
    Q_OBJECT

public:
    // `fixedRows` and `fixedCols` are 0 or 1 and never change.
    Grid(int fixedRows, int fixedCols, QWidget* parent = nullptr);
    ~Grid() override;

    // Column width of a new column, in twips.
    static constexpr int DefaultColWidth = 555;
    // Height of every row, the heading row included, in pixels.
    static constexpr int RowHeight = 16;

    int fixedRows() const;
    int fixedCols() const;

    // Rows and columns, fixed ones included; never fewer than the fixed ones or 1.
    // Cells that stay inside keep their text; cells that come in are empty.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);

    // The control's width in twips; its height is left as it is.
    void setWidth(int twips);
    // Column widths in twips; colWidth gives back what was set.
    void setColWidth(int col, int twips);
    int colWidth(int col) const;
    // GridAlign codes for the data cells and for the fixed cells of a column.
    void setColAlignment(int col, int code);
    int colAlignment(int col) const;
    void setFixedAlignment(int col, int code);
    int fixedAlignment(int col) const;

    // The current cell; fixed cells may be current too (that is how headings are
    // written). Setting either one makes the current cell the whole selection.
    // Out-of-range values are held to the grid.
    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);

    // The current cell's text; in fill mode, setting it writes every cell of the
    // selected block instead.
    QString text() const;
    void setText(const QString& text);

    // The selected block; start and end may come in either order.
    int selStartRow() const { return m_selStartRow; }
    int selEndRow() const { return m_selEndRow; }
    int selStartCol() const { return m_selStartCol; }
    int selEndCol() const { return m_selEndCol; }
    void setSelStartRow(int row);
    void setSelEndRow(int row);
    void setSelStartCol(int col);
    void setSelEndCol(int col);

    void setFillMode(bool on) { m_fillMode = on; }
    bool fillMode() const { return m_fillMode; }

    // Empties every cell from (row, col) to the last row and column in one step, through
    // the fill mode; the block stays selected with (row, col) the current cell.
    void emptyBlockFrom(int row, int col);

    // True when the current cell lies in the selected block.
    bool isCurrentCellSelected() const;

    // Any cell directly, without moving the current cell: for filling a grid in bulk.
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

    // Rows `first` to `first` + `count` - 1 (held to the grid) show the texts of `source`
    // in every column the grid has now, fixed column included, in place of the grid's
    // own cells; a null source or a count of 0 lets them go. Calling it again, with the
    // same source or another, is how the grid learns that the source's rows changed:
    // they are repainted, and only those in view are asked for. Rows and columns that
    // leave the grid afterwards do not come back from the source. What the program
    // writes into those cells is kept beneath and shows once the rows are let go. The
    // source stays the caller's and must outlive its use here.
    void showRows(const GridRowSource* source, int first, int count);
    // The shown rows gained `count` rows at grid row `at` (among them or just after
    // them), the rows from there on moving down by as many: the same as showing them
    // again, but the rows already on the screen are moved there rather than painted anew.
    // False, and nothing changed, when no rows are shown, `at` is not among them, or the
    // grid has no room for the new rows.
    bool insertShownRows(int at, int count);

    // Whether a screen reader is told of every row or, off, of the rows down to the last
    // that shows a source row or holds a text, or holds the current cell: a grid padded
    // with empty rows after what it lists is as long to the listener as the list. On by
    // default. Painting and rows() are the same either way.
    void setEmptyTailTold(bool on) { m_emptyTailTold = on; }
    bool emptyTailTold() const { return m_emptyTailTold; }
    // The data rows (the fixed row left out) a screen reader is told of.
    int toldRows() const;

    // Moves the current cell by whole rows and columns within the data cells, as the
    // arrow keys do, and reports it as the user's choice (cellChosen).
    void moveCurrentCell(int rowStep, int colStep);

    // Sees the character code of every typed key (13 Enter, 8 Backspace, ...) after
    // keyDown; setting it to 0 swallows the key, otherwise the grid handles it as usual.
    using KeyPressHandler = std::function<void(int& code)>;
    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }

    // Plain cells, the lines between them and the headings are painted by the grid
    // itself, to the same pixels as the style's item delegate, the view and the header
    // paint them, and the headings take their fixed thickness as their size hint; off,
    // all of it is left to Qt's own painting and measuring. On by default; tests turn it
    // off to compare the two.
    void setLightPainting(bool on);
    bool lightPainting() const;

signals:
    // The focus came from another control of the window.
    void gotFocus();
    // Every key pressed while the grid has the focus, as a Qt::Key, before key press.
    void keyDown(int key);
    // The user chose a cell: a mouse press on a data cell, or a key that moved the
    // current cell. row() and col() already tell which.
    void cellChosen();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The constructor's steps, in this order. The view, its headings and its cell painter
    // on the model, less the view's reactions to it that the grid does its own way.
    void attachModel();
    // How the cells behave and their colours.
    void setUpCells();
    // The fixed row and column as headings, and the corner where they meet.
    void setUpHeadings();
    // Notes the view's own moves of the current cell and selection (see userInput).
    void followViewMoves();
    int clampRow(int row) const;
    int clampCol(int col) const;
    void clampCurrent();
    void collapseSelection();
    void applyColumnWidth(int col);
    // Lays the view and its headings out again before the next paint.
    void scheduleLayout();
    // The view's current index and selection follow ours; done once per event-loop turn.
    void scheduleViewSync();
    void syncView();
    // Runs the view's own handling of a mouse or key event and takes over the cell and
    // block it moved to; reports cellChosen when the current cell moved or `chosen`.
    void userInput(const std::function<void()>& handle, bool chosen);
    void takeFromView();

    GridModel* m_model;
    GridCorner* m_corner = nullptr;
    GridCellPainter* m_painter = nullptr;
    GridHeader* m_top = nullptr;
    GridHeader* m_side = nullptr;
    std::vector<int> m_colWidths;  // twips, every column
    int m_row = 0;
    int m_col = 0;
    int m_selStartRow = 0;
    int m_selEndRow = 0;
    int m_selStartCol = 0;
    int m_selEndCol = 0;
    bool m_fillMode = false;
    bool m_emptyTailTold = true;
    bool m_syncQueued = false;
    bool m_layoutQueued = false;
    bool m_syncing = false;    // our own changes to the view are not the user's
    bool m_viewMoved = false;  // the view changed its current cell or selection
    KeyPressHandler m_keyPress;
};
