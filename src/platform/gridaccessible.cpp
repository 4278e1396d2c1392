// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridaccessible.h"

#include "grid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace {

// Children are numbered as the view numbers them in its focus and selection events: row
// by row, the heading row first and every row led by its heading, shown or not.
int ChildIndex(int row, int col, int columns)
{
    return (row + 1) * (columns + 1) + col + 1;
}

// One cell of a grid's table: a data cell (row and column from 0), the heading of a column
// (row -1) or of a row (column -1), or the corner (both -1). It stands for the place, so
// it stays right as rows come and go, and it is valid while the grid reaches it.
class GridCellItem final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellItem(Grid* grid, int row, int col) : m_grid(grid), m_row(row), m_col(col) {}

    const Grid* grid() const { return m_grid; }
    int row() const { return m_row; }
    int col() const { return m_col; }

    bool isValid() const override
    {
        if (!m_grid)
            return false;
        const QAbstractItemModel* model = m_grid->model();
        return m_row < model->rowCount() && m_col < model->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name) {
            const QString name = read(Qt::AccessibleTextRole).toString();
            return name.isEmpty() ? read(Qt::DisplayRole).toString() : name;
        }
        if (t == QAccessible::Description)
            return read(Qt::AccessibleDescriptionRole).toString();
        return QString();
    }

    QAccessible::Role role() const override
    {
        if (isData())
            return QAccessible::Cell;
        if (m_row < 0 && m_col >= 0)
            return QAccessible::ColumnHeader;
        if (m_col < 0 && m_row >= 0)
            return QAccessible::RowHeader;
        return QAccessible::Pane;
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        if (isData()) {
            const QRect shown = m_grid->visualRect(index());
            return shown.isNull() ? QRect() : shown.translated(m_grid->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        const QHeaderView* header = heading();
        if (!header)
            return QRect();
        const int section = m_row < 0 ? m_col : m_row;
        const int at = header->sectionViewportPosition(section);
        const int size = header->sectionSize(section);
        const QPoint zero = header->viewport()->mapToGlobal(QPoint(0, 0));
        return header->orientation() == Qt::Horizontal ? QRect(zero.x() + at, zero.y(), size, header->height())
                                                       : QRect(zero.x(), zero.y() + at, header->width(), size);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        if (isData()) {
            const QRect view(m_grid->viewport()->mapToGlobal(QPoint(0, 0)), m_grid->viewport()->size());
            state.invisible = !view.intersects(rect());
            state.selected = isSelected();
            state.focused = m_grid->currentIndex() == index();
            state.selectable = true;
            state.focusable = true;
        } else if (const QHeaderView* header = heading()) {
            state.invisible = !header->isVisible();
            state.disabled = !header->isEnabled();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface && isData())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return isValid() && isData() && m_grid->selectionModel()->isSelected(index()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        return headingCell(m_grid && m_grid->fixedRows() == 1, -1, m_col);
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        return headingCell(m_grid && m_grid->fixedCols() == 1, m_row, -1);
    }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isData() const { return m_row >= 0 && m_col >= 0; }
    QModelIndex index() const { return m_grid->model()->index(m_row, m_col); }

    const QHeaderView* heading() const
    {
        if (m_row < 0 && m_col >= 0)
            return m_grid->horizontalHeader();
        if (m_col < 0 && m_row >= 0)
            return m_grid->verticalHeader();
        return nullptr;
    }

    QVariant read(int role) const
    {
        const QAbstractItemModel* model = m_grid->model();
        if (isData())
            return model->data(index(), role);
        if (m_row < 0 && m_col >= 0)
            return model->headerData(m_col, Qt::Horizontal, role);
        if (m_col < 0 && m_row >= 0)
            return model->headerData(m_row, Qt::Vertical, role);
        return {};
    }

    QList<QAccessibleInterface*> headingCell(bool present, int row, int col) const
    {
        QAccessibleInterface* grid = present && isData() ? table() : nullptr;
        QAccessibleInterface* heading = grid ? grid->child(ChildIndex(row, col, m_grid->model()->columnCount()))
                                             : nullptr;
        return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
    }

    QPointer<Grid> m_grid;
    const int m_row;
    const int m_col;
};

// The grid as a table. Its rows are those Grid::toldRows gives; its cells are made when
// first asked for and kept, so that a screen reader meets the same cell again.
class GridTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(Grid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }
    GridTable(const GridTable&) = delete;
    GridTable& operator=(const GridTable&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The grid's own name and description, never a label's or the window's.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return grid()->accessibleName();
        if (t == QAccessible::Description)
            return grid()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    // The cells are the children; the headings' and scroll bars' widgets are not.
    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0)
            return nullptr;
        const int row = index / (columns + 1) - 1;
        const int col = index % (columns + 1) - 1;
        // Rows past the told ones still answer: the view's events name its current and
        // selected cells wherever they are.
        if (row >= grid()->model()->rowCount())
            return nullptr;
        return cell(row, col);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* item = dynamic_cast<const GridCellItem*>(child);
        if (!item || item->grid() != grid())
            return -1;
        return ChildIndex(item->row(), item->col(), columnCount());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex index = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        if (!index.isValid() || index.row() >= rowCount())
            return nullptr;
        return cell(index.row(), index.column());
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = grid()->currentIndex();
        return current.isValid() ? cell(current.row(), current.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int col) const override
    {
        if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
            return nullptr;
        return cell(row, col);
    }
    int rowCount() const override { return grid()->toldRows(); }
    int columnCount() const override { return grid()->model()->columnCount(); }
    QString columnDescription(int col) const override
    {
        return grid()->model()->headerData(col, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override { return grid()->model()->headerData(row, Qt::Vertical).toString(); }

    int selectedCellCount() const override { return int(selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : selectedIndexes())
            cells.append(cell(index.row(), index.column()));
        return cells;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (const QModelIndex& index : grid()->selectionModel()->selectedColumns())
            columns.append(index.column());
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        const int told = rowCount();
        for (const QModelIndex& index : grid()->selectionModel()->selectedRows()) {
            if (index.row() < told)
                rows.append(index.row());
        }
        return rows;
    }
    bool isColumnSelected(int col) const override { return grid()->selectionModel()->isColumnSelected(col, {}); }
    bool isRowSelected(int row) const override
    {
        return row < rowCount() && grid()->selectionModel()->isRowSelected(row, {});
    }
    // The current cell and the block are the program's, moved by the keys and the mouse.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged
            || event->modelChangeType() == QAccessibleTableModelChangeEvent::RowsInserted
            || event->modelChangeType() == QAccessibleTableModelChangeEvent::ColumnsInserted)
            return;
        // Cells the grid no longer reaches go.
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            QAccessibleInterface* known = QAccessible::accessibleInterface(*it);
            if (known && known->isValid()) {
                ++it;
                continue;
            }
            if (known)
                QAccessible::deleteAccessibleInterface(*it);
            it = m_cells.erase(it);
        }
    }

private:
    Grid* grid() const { return static_cast<Grid*>(widget()); }

    QModelIndexList selectedIndexes() const
    {
        QModelIndexList selected = grid()->selectionModel()->selectedIndexes();
        const int told = rowCount();
        selected.removeIf([told](const QModelIndex& index) { return index.row() >= told; });
        return selected;
    }

    QAccessibleInterface* cell(int row, int col) const
    {
        const auto found = m_cells.constFind({row, col});
        if (found != m_cells.constEnd()) {
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(*found))
                return known;
        }
        auto* made = new GridCellItem(grid(), row, col);
        m_cells.insert({row, col}, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<std::pair<int, int>, QAccessible::Id> m_cells;
};

QAccessibleInterface* GridInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("Grid") || !object || !object->isWidgetType())
        return nullptr;
    auto* grid = qobject_cast<Grid*>(object);
    return grid ? new GridTable(grid) : nullptr;
}

}  // namespace

void InstallGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&GridInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
