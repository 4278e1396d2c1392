// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

// One value of a table: nothing, a whole number, a real number, a text, a date, or an
// exact amount of money in ten-thousandths (for amounts a double cannot hold).
class Cell {
public:
    enum class Kind { Empty, Whole, Real, Text, Date, Amount };

    Cell() = default;
    static Cell fromWhole(qint64 value) { return Cell(Value(value)); }
    static Cell fromReal(double value) { return Cell(Value(value)); }
    static Cell fromText(const QString& text) { return Cell(Value(text)); }
    static Cell fromDate(QDate date) { return Cell(Value(date)); }
    static Cell fromAmount(qint64 tenThousandths) { return Cell(Value(Money{tenThousandths})); }

    // The same in place, without a temporary cell: the file readers set every cell. A
    // cell that already holds the kind only takes the new value; reading a file over
    // the one before mostly meets such cells.
    void setWhole(qint64 value) { set<qint64>(value); }
    void setReal(double value) { set<double>(value); }
    void setText(QString text) { set<QString>(std::move(text)); }
    void setDate(QDate date) { set<QDate>(date); }
    void clear() { m_value.emplace<std::monostate>(); }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // The stored value; only meaningful for the matching kind.
    qint64 whole() const { return std::get<qint64>(m_value); }
    double real() const { return std::get<double>(m_value); }
    const QString& text() const { return std::get<QString>(m_value); }
    QDate date() const { return std::get<QDate>(m_value); }
    qint64 amount() const { return std::get<Money>(m_value).tenThousandths; }

    bool operator==(const Cell& other) const = default;

private:
    struct Money {
        qint64 tenThousandths = 0;
        bool operator==(const Money&) const = default;
    };
    using Value = std::variant<std::monostate, qint64, double, QString, QDate, Money>;
    explicit Cell(Value value) : m_value(std::move(value)) {}
    template <typename T, typename V>
    void set(V&& value)
    {
        if (T* held = std::get_if<T>(&m_value))
            *held = std::forward<V>(value);
        else
            m_value.template emplace<T>(std::forward<V>(value));
    }
    Value m_value;
};

// A text unchanged; a number (an amount too) in its shortest decimal form; a date in the Short Date
// form; an empty cell as the empty text.
QString CellText(const Cell& cell);

// The leading decimal number of CellText (blanks skipped), 0 when there is none.
double CellNumber(const Cell& cell);

// A date unchanged, or CellText read in the Short Date form; nothing when the cell
// cannot be read as a date.
std::optional<QDate> CellDate(const Cell& cell);

// A fixed rectangle of cells addressed as (column, row), both from 0.
class CellTable {
public:
    CellTable() = default;
    CellTable(int columns, int rows) { resize(columns, rows); }

    // Gives the table this shape with every cell empty. A table that has the shape
    // already keeps its storage and only empties the cells that hold something.
    void resize(int columns, int rows);

    // Empties rows `from`..`to` - 1 (held within the table) in place.
    void clearRows(int from, int to);

    // The first cell of `row`: a row's cells lie one after another, column 0 first, and
    // the rows follow each other in order.
    Cell* rowCells(int row) { return m_cells.data() + index(0, row); }

    void swap(CellTable& other) noexcept
    {
        std::swap(m_columns, other.m_columns);
        std::swap(m_rows, other.m_rows);
        m_cells.swap(other.m_cells);
    }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    Cell& operator()(int column, int row) { return m_cells[index(column, row)]; }
    const Cell& operator()(int column, int row) const { return m_cells[index(column, row)]; }

    // Exchanges two rows in every column.
    void swapRows(int a, int b);

    bool operator==(const CellTable& other) const = default;

private:
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<Cell> m_cells;
};
