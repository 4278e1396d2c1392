// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

// One value of a table: nothing, a whole number, a real number, a text, a date, or an
// exact amount of money in ten-thousandths (for amounts a double cannot hold).
// Sixteen bytes: a full draw table then stays in a core's own cache while it is read
// into. A date is held as its Julian day, a text in a string of its own.
class Cell {
public:
    enum class Kind : quint8 { Empty, Whole, Real, Text, Date, Amount };

    Cell() noexcept = default;
    Cell(const Cell& other) : m_kind(other.m_kind)
    {
        if (m_kind == Kind::Text)
            m_value.text = new QString(*other.m_value.text);
        else
            m_value.bits = other.m_value.bits;
    }
    Cell(Cell&& other) noexcept : m_value(other.m_value), m_kind(other.m_kind) { other.m_kind = Kind::Empty; }
    Cell& operator=(const Cell& other)
    {
        if (other.m_kind == Kind::Text)
            setText(*other.m_value.text);
        else if (this != &other)
            setBits(other.m_kind, other.m_value.bits);
        return *this;
    }
    Cell& operator=(Cell&& other) noexcept
    {
        Cell taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~Cell() { release(); }

    static Cell fromWhole(qint64 value)
    {
        Cell cell;
        cell.setWhole(value);
        return cell;
    }
    static Cell fromReal(double value)
    {
        Cell cell;
        cell.setReal(value);
        return cell;
    }
    static Cell fromText(const QString& text)
    {
        Cell cell;
        cell.setText(text);
        return cell;
    }
    static Cell fromDate(QDate date)
    {
        Cell cell;
        cell.setDate(date);
        return cell;
    }
    static Cell fromAmount(qint64 tenThousandths)
    {
        Cell cell;
        cell.setBits(Kind::Amount, tenThousandths);
        return cell;
    }

    // The same in place, without a temporary cell: the file readers set every cell. Only
    // a text has anything to give back first; a cell that holds one keeps its string.
    void setWhole(qint64 value) { setBits(Kind::Whole, value); }
    void setReal(double value)
    {
        release();
        m_kind = Kind::Real;
        m_value.real = value;
    }
    void setText(QString text)
    {
        if (m_kind == Kind::Text) {
            *m_value.text = std::move(text);
            return;
        }
        m_value.text = new QString(std::move(text));
        m_kind = Kind::Text;
    }
    void setDate(QDate date) { setBits(Kind::Date, date.toJulianDay()); }
    // A date by its Julian day, as QDate::fromJulianDay takes it.
    void setDay(qint64 julianDay) { setBits(Kind::Date, QDate::fromJulianDay(julianDay).toJulianDay()); }
    void clear() { setBits(Kind::Empty, 0); }

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }

    // The stored value; only meaningful for the matching kind.
    qint64 whole() const { return m_value.bits; }
    double real() const { return m_value.real; }
    const QString& text() const { return *m_value.text; }
    QDate date() const { return QDate::fromJulianDay(m_value.bits); }
    qint64 amount() const { return m_value.bits; }

    void swap(Cell& other) noexcept
    {
        std::swap(m_value, other.m_value);
        std::swap(m_kind, other.m_kind);
    }

    bool operator==(const Cell& other) const
    {
        if (m_kind != other.m_kind)
            return false;
        switch (m_kind) {
        case Kind::Empty:
            return true;
        case Kind::Real:
            return m_value.real == other.m_value.real;
        case Kind::Text:
            return *m_value.text == *other.m_value.text;
        default:
            return m_value.bits == other.m_value.bits;
        }
    }

private:
    union Value {
        qint64 bits;  // a whole number, a Julian day, ten-thousandths
        double real;
        QString* text;
    };
    void release()
    {
        if (m_kind == Kind::Text)
            delete m_value.text;
    }
    void setBits(Kind kind, qint64 bits)
    {
        release();
        m_kind = kind;
        m_value.bits = bits;
    }

    Value m_value{0};
    Kind m_kind = Kind::Empty;
};
Q_DECLARE_TYPEINFO(Cell, Q_RELOCATABLE_TYPE);
static_assert(sizeof(Cell) == 16, "a draw table of cells is meant to stay within a core's cache");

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
