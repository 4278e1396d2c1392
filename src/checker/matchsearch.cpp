// SPDX-License-Identifier: GPL-3.0-or-later
#include "matchsearch.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/services.h"
#include "platform/typedkey.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

const QString EntryErrorTitle = QStringLiteral("Entry Error");

// The entries in box order; false after the message of the first one refused.
bool EntriesAllowed(const ProgramState& state, Services& services, const QStringList& entries)
{
    for (const QString& text : entries) {
        if (text.isEmpty())
            continue;
        const double value = LeadingNumber(text);
        if (value > state.HighestNumber) {
            services.messageBox(QStringLiteral(" Correct: number ") + text
                                    + QStringLiteral(" is higher than allowed in Draw."),
                                EntryErrorTitle, MsgStyle::OkOnly);
            return false;
        }
        if (value < 1) {
            services.messageBox(QStringLiteral(" Correct: number 0 not allowed in Draw."), EntryErrorTitle,
                                MsgStyle::OkOnly);
            return false;
        }
    }
    return true;
}

bool HasDuplicates(const QStringList& entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        for (qsizetype j = i + 1; j < entries.size(); ++j) {
            if ((!entries[i].isEmpty() || !entries[j].isEmpty())
                && LeadingNumber(entries[i]) == LeadingNumber(entries[j]))
                return true;
        }
    }
    return false;
}

QString DateText(const Cell& cell)
{
    if (const std::optional<QDate> date = CellDate(cell))
        return ShortDateText(*date);
    return CellText(cell);
}

}  // namespace

int PicksPerDraw(const ProgramState& state)
{
    return std::clamp(state.NumColumns - 2, 0, Limits::DrawColumns - 2);
}

QString LeaveMinimumBox(const QString& text, int picks, Services& services)
{
    QString shown = TwoDigits(WholeValue(text));
    const double value = LeadingNumber(shown);
    if (value >= 1 && value <= picks)
        return shown;
    SayHelp(services, QStringLiteral(" Must be from 1 to ") + SignedText(picks));
    return TwoDigits(picks);
}

int EntryKeyFilter(int code, Services& services)
{
    if (code == KeyCode::Backspace || code == KeyCode::Delete || (code >= '0' && code <= '9'))
        return code;
    services.beep();
    return 0;
}

std::optional<int> SearchDraws(ProgramState& state, Services& services, const QString& minimum,
                               const QStringList& entries)
{
    state.MatchTable.resize(Limits::DrawColumns, Limits::DrawRows);
    // A minimum of 0 would list every draw, those holding none of the numbers as
    // empty rows; the box never lets it through, and neither does the search.
    const int least = std::max(1, WholeValue(minimum));
    const int picks = PicksPerDraw(state);

    // e[c] for the entered positions c = 2..P+1; an empty box takes part as 0.
    std::array<double, Limits::DrawColumns> entered{};
    for (int i = 0; i < picks; ++i)
        entered[size_t(i) + 2] = i < entries.size() ? LeadingNumber(entries[i]) : 0.0;

    const QStringList boxes = entries.mid(0, picks);
    if (!EntriesAllowed(state, services, boxes))
        return std::nullopt;
    if (HasDuplicates(boxes)) {
        SayHelp(services, QStringLiteral(" Correct: duplicate numbers."));
        return std::nullopt;
    }

    int found = 0;
    try {
        BusyPointer busy(services);
        const CellTable& draws = state.DrawTable;
        const int last = std::min(state.RecordCount, draws.rows() - 1);
        const int columns = std::min(picks + 2, draws.columns());
        std::array<Cell, Limits::DrawColumns> row;
        for (int k = 1; k <= last; ++k) {
            row.fill(Cell());
            int matches = 0;
            for (int m = 2; m < columns; ++m) {
                const double drawn = CellNumber(draws(m, k));
                for (int c = 2; c < picks + 2; ++c) {
                    if (drawn == entered[size_t(c)]) {
                        row[0] = draws(0, k);
                        row[1] = draws(1, k);
                        row[size_t(m)] = draws(m, k);
                        ++matches;
                    }
                }
            }
            if (matches >= least) {
                ++found;
                for (int c = 0; c < columns; ++c)
                    state.MatchTable(c, found) = row[size_t(c)];
            }
        }
    } catch (const std::exception&) {
        SayHelp(services, QStringLiteral(" Unknown error, cannot complete."));
        state.MatchTable.resize(Limits::DrawColumns, Limits::DrawRows);
        return std::nullopt;
    }
    state.GridRows = std::max(20, found + 10);
    return found;
}

QStringList ResultRowTexts(const ProgramState& state, int matchCount, int r)
{
    QStringList texts;
    const CellTable& table = state.MatchTable;
    const int source = matchCount - r + 1;
    if (r < 1 || source < 1 || source >= table.rows())
        return texts;
    const int columns = std::min(PicksPerDraw(state) + 2, table.columns());
    texts << RightJustify(FormatHash(RoundHalfEven(CellNumber(table(0, source)))), 4);
    texts << DateText(table(1, source));
    for (int c = 2; c < columns; ++c)
        texts << RightJustify(FormatHash(RoundHalfEven(CellNumber(table(c, source)))), 3);
    return texts;
}
