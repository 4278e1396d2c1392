// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell.h"
#include "core/programstate.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// A database for a test, as a file load leaves it: tables sized, the personal defaults
// 6/49 with one entry form, the shape given, then draws numbered from 1 in the order
// they are added.
//     ProgramState state = DrawBuilder(6, 49).title("Lotto").draw(date, {3, 9, 17, 25, 38, 44});
class DrawBuilder {
public:
    explicit DrawBuilder(int picks = 6, int highest = 49)
    {
        SizeTables(m_state);
        m_state.DefaultPicks = 6;
        m_state.DefaultHighNum = 49;
        m_state.DefaultEntries = 1;
        shape(picks, highest);
    }

    // Starts from `base` as it is, its settings kept; draws follow its last record.
    explicit DrawBuilder(const ProgramState& base) : m_state(base) {}

    // Picks per draw and the highest number.
    DrawBuilder& shape(int picks, int highest)
    {
        m_state.NumColumns = picks + 2;
        m_state.HighestNumber = highest;
        return *this;
    }
    // A shape beyond the classic one: the second pool gets its columns.
    DrawBuilder& lottery(const LotteryShape& shape, const QList<PrizeTier>& tiers = {}, const QString& name = {})
    {
        SetDrawShape(m_state, shape);
        m_state.PrizeTiers = tiers;
        m_state.LotteryName = name;
        return *this;
    }
    DrawBuilder& title(const QString& title)
    {
        m_state.DbTitle = title;
        return *this;
    }
    DrawBuilder& fileName(const QString& name)
    {
        m_state.DbFileName = name;
        return *this;
    }
    DrawBuilder& defaults(int picks, int highest, int entries = 1)
    {
        m_state.DefaultPicks = picks;
        m_state.DefaultHighNum = highest;
        m_state.DefaultEntries = entries;
        return *this;
    }
    // A fresh draw table of rows 0..lastRow only, for code where a full-size one would
    // cost more than the work it surrounds. No draws are held then.
    DrawBuilder& tableRows(int lastRow)
    {
        m_state.DrawTable = CellTable(Limits::DrawColumns, lastRow + 1);
        m_state.RecordCount = 0;
        return *this;
    }
    // No personal defaults at all, for code that must not lean on them.
    DrawBuilder& noDefaults() { return defaults(0, 0, 0); }
    DrawBuilder& advance(int ada1, int ada2, int next)
    {
        m_state.Ada1Days = ada1;
        m_state.Ada2Days = ada2;
        m_state.AdaNextDays = next;
        return *this;
    }

    // The next draw on `date`, its numbers in drawing order; a number below 0 leaves its
    // cell empty.
    DrawBuilder& draw(QDate date, const QList<int>& numbers) { return draw(Cell::fromDate(date), numbers); }
    // The same with a date cell of any kind, as a date typed in the editor is a Text.
    DrawBuilder& draw(const Cell& date, const QList<int>& numbers)
    {
        QList<Cell> cells;
        for (const int n : numbers)
            cells.append(n >= 0 ? Cell::fromWhole(n) : Cell());
        return drawCells(date, cells);
    }
    // The next draw with its second pool's numbers too.
    DrawBuilder& draw(QDate date, const QList<int>& numbers, const QList<int>& second)
    {
        draw(date, numbers);
        for (int i = 0; i < second.size(); ++i)
            m_state.DrawTable(Limits::SecondColumn + i, m_state.RecordCount) = Cell::fromWhole(second[i]);
        return *this;
    }
    // The next draw with cells of any kind (a Real number from the editor); an empty
    // cell stays empty.
    DrawBuilder& drawCells(const Cell& date, const QList<Cell>& numbers)
    {
        const int r = ++m_state.RecordCount;
        m_state.DrawTable(0, r) = Cell::fromWhole(r);
        m_state.DrawTable(1, r) = date;
        for (int p = 0; p < numbers.size(); ++p) {
            if (!numbers[p].isEmpty())
                m_state.DrawTable(2 + p, r) = numbers[p];
        }
        return *this;
    }
    // Records 1..count, record r on date(r) holding numbers(r).
    DrawBuilder& draws(int count, const std::function<QDate(int)>& date, const std::function<QList<int>(int)>& numbers)
    {
        for (int r = 1; r <= count; ++r)
            draw(date(r), numbers(r));
        return *this;
    }

    // Counts as the Database screen leaves them in NumberCounts, number n at counts[n-1]
    // (past the list 0), over `records` draws that are not in the table.
    DrawBuilder& counts(const QList<int>& counts, int records)
    {
        countsOnly(counts, records);
        for (int n = 1; n <= Limits::MaxNumber; ++n)
            m_state.NumberCounts[0][size_t(n)] = n <= m_state.HighestNumber ? n : 0;
        return *this;
    }
    // The counts row alone, the label row left at 0, for code that reads only the counts.
    DrawBuilder& countsOnly(const QList<int>& counts, int records)
    {
        m_state.RecordCount = records;
        for (int n = 1; n <= Limits::MaxNumber; ++n)
            m_state.NumberCounts[1][size_t(n)] = n <= counts.size() ? counts[n - 1] : 0;
        return *this;
    }

    ProgramState build() const { return m_state; }
    operator ProgramState() const { return m_state; }

private:
    ProgramState m_state;
};
