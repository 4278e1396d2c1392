// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell.h"

#include "textforms.h"

#include <QLocale>

#include <utility>

QString CellText(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty:
        return QString();
    case Cell::Kind::Whole:
        return QString::number(cell.whole());
    case Cell::Kind::Real:
        return ShortestDecimal(cell.real());
    case Cell::Kind::Text:
        return cell.text();
    case Cell::Kind::Date:
        return ShortDateText(cell.date());
    case Cell::Kind::Amount:
        return TenThousandthsText(cell.amount());
    }
    return QString();
}

double CellNumber(const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Whole:
        return static_cast<double>(cell.whole());
    case Cell::Kind::Real:
        return cell.real();
    case Cell::Kind::Amount:
        return static_cast<double>(cell.amount()) / 10000.0;
    default:
        return LeadingNumber(CellText(cell));
    }
}

std::optional<QDate> CellDate(const Cell& cell)
{
    if (cell.kind() == Cell::Kind::Date)
        return cell.date();
    return ParseShortDate(CellText(cell));
}

void CellTable::resize(int columns, int rows)
{
    m_columns = qMax(0, columns);
    m_rows = qMax(0, rows);
    std::vector<Cell> fresh(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
    m_cells.swap(fresh);
}

void CellTable::swapRows(int a, int b)
{
    for (int c = 0; c < m_columns; ++c)
        std::swap(m_cells[index(c, a)], m_cells[index(c, b)]);
}
