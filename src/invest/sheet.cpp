// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include "amounts.h"

#include "core/programstate.h"
#include "core/textforms.h"

#include <QStringList>

#include <algorithm>

namespace {

// Must stay greater than SheetLimits::Rows: rows count from 1 and row 0 is unused.
constexpr int WorkRows = 107;

__extension__ typedef __int128 Wide;

// Compares while the sum is still wide, because narrowing first could wrap a large sum into a
// plausible figure. Both limits themselves are still in range.
qint64 InRange(Wide sum)
{
    return sum > LargestAmount || sum < -LargestAmount ? AmountBeyond : qint64(sum);
}

bool RowHoldsAnything(const CellTable& sheet, int row)
{
    return !CellText(sheet(0, row)).isEmpty() || !CellText(sheet(1, row)).isEmpty();
}

}  // namespace

CellTable NewInvSheet()
{
    return CellTable(2, Limits::SheetRows);
}

// Compares the whole text without regard to ASCII case: "SUB Total" matches, "Subtotal" does not.
// The length test comes first, so the loop can index both strings alike.
bool IsSubTotalRow(const Cell& description)
{
    static const QString words = QStringLiteral("sub total");
    const QString text = CellText(description);
    if (text.size() != words.size())
        return false;
    // Only the ASCII letters fold: no other character may pass for one of them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != words.at(i).unicode())
            return false;
    }
    return true;
}

// Moves the rows that have a description up to close the gaps, fills in the sub totals and sets
// InvTotal and InvRowCount. A row with only an amount is dropped. Amounts of -500 and 300, a Sub
// Total and then 700 give a sub total of -200 and a total of 500. Returns false when any amount,
// sub total or the total is out of range; the sheet is replaced even then.
bool CalculateSheet(ProgramState& state)
{
    if (state.InvSheet.columns() < 2 || state.InvSheet.rows() < Limits::SheetRows)
        state.InvSheet = NewInvSheet();
    const CellTable& sheet = state.InvSheet;
    CellTable work(2, WorkRows);
    // Sums of 105 amounts fit with room to spare: only the figures shown must be in range.
    Wide total = 0;
    Wide subTotal = 0;
    bool totalBeyond = false;
    bool subTotalBeyond = false;
    bool inRange = true;
    int n = 0;
    for (int i = 1; i <= SheetLimits::Rows; ++i) {
        if (CellText(sheet(0, i)).isEmpty())
            continue;
        ++n;
        work(0, n) = sheet(0, i);
        work(1, n) = sheet(1, i);
        if (IsSubTotalRow(work(0, n))) {
            const qint64 figure = subTotalBeyond ? AmountBeyond : InRange(subTotal);
            // The figure replaces whatever the amount cell held. The continue below keeps it out
            // of the total, which would otherwise count the group twice.
            work(1, n) = AmountCell(figure);
            inRange = inRange && figure != AmountBeyond;
            subTotal = 0;
            subTotalBeyond = false;
            continue;
        }
        const qint64 amount = CellAmount(work(1, n));
        if (amount == AmountBeyond) {
            inRange = false;
            // The marker is still added to both sums below, but these flags keep the sums from
            // being used. The sub total recovers after the next Sub Total row, the total does not.
            totalBeyond = subTotalBeyond = true;
        }
        total += amount;
        subTotal += amount;
    }
    state.InvRowCount = n;
    state.InvTotal = totalBeyond ? AmountBeyond : InRange(total);
    // Copied into a table of full size, since work has fewer rows than other functions here
    // require of InvSheet.
    CellTable fresh = NewInvSheet();
    for (int i = 1; i <= SheetLimits::Rows; ++i) {
        fresh(0, i) = std::move(work(0, i));
        fresh(1, i) = std::move(work(1, i));
    }
    state.InvSheet = std::move(fresh);
    return inRange && state.InvTotal != AmountBeyond;
}

bool SheetHoldsDescription(const ProgramState& state)
{
    const CellTable& sheet = state.InvSheet;
    // Runs to the end of the table, not to InvRowCount, so rows typed since the last calculation
    // count too.
    for (int i = 1; i < sheet.rows(); ++i) {
        if (sheet.columns() > 0 && !CellText(sheet(0, i)).isEmpty())
            return true;
    }
    return false;
}

bool InsertBlankRow(ProgramState& state, int row)
{
    // Accepts rows 1 to SheetLimits::Rows - 1; a refusal leaves the state as it was.
    if (row <= 0 || row >= SheetLimits::Rows || state.InvRowCount >= SheetLimits::Rows)
        return false;
    if (state.InvSheet.columns() < 2 || state.InvSheet.rows() < Limits::SheetRows)
        state.InvSheet = NewInvSheet();
    CellTable& sheet = state.InvSheet;
    // Rows typed below the counted ones move along too, so none is overwritten.
    int last = std::clamp(int(state.InvRowCount), 0, SheetLimits::Rows);
    // Searches upwards for the lowest filled row: with 4 counted rows and something typed in row
    // 7, last becomes 7.
    for (int i = SheetLimits::Rows; i > last; --i) {
        if (RowHoldsAnything(sheet, i)) {
            last = i;
            break;
        }
    }
    // Below the last filled row nothing has to move. Otherwise the row after last must exist to
    // take the shift.
    if (row <= last) {
        if (last >= SheetLimits::Rows)
            return false;
        // Goes from the bottom up, carrying the empty row to its place: for row 3 and last 5 it
        // swaps 6 with 5, 5 with 4 and 4 with 3.
        for (int i = last + 1; i > row; --i)
            sheet.swapRows(i, i - 1);
    }
    // The row needs some description, because CalculateSheet drops rows without one.
    sheet(0, row) = Cell::fromText(QStringLiteral("BlankLine"));
    sheet(1, row) = Cell();
    // Provisional when the row lies below the counted ones; the next CalculateSheet counts afresh.
    state.InvRowCount += 1;
    state.InvChanged = 1;
    return true;
}

QString InvQuickHelpText()
{
    static const QStringList paragraphs = {
        QStringLiteral(
            "Load Sample.INV to try out the various features. Click the Open File button to load it from disk."),
        QStringLiteral("To start new file, click on the spreadsheet, choose cell by clicking on it or use arrow keys. "
                       "Selected Cell will show dotted line around it, type in your data. Delete an entry with the "
                       "Backspace key."),
        QStringLiteral("Type a description in the first column and values in the second column. I use a negative "
                       "amount for tickets bought and a positive amount for Winnings. If Total shows a positive "
                       "amount it means I am ahead."),
        QStringLiteral("Enter the exact words Sub Total in first column, nothing in second column, at the end of "
                       "each group where you want it to appear. The Sub Total amount will be the sum of all amounts "
                       "between the previous Sub Total if one exists."),
        QStringLiteral("Empty rows are not allowed, for a blank row enter a space in column one. (It's no longer "
                       "empty). To remove a row, delete all entries in that row then Calculate."),
        QStringLiteral("Column two will only accept figures, the minus sign and the period key as the decimal "
                       "separator. Description or Values can be changed at any time."),
        QStringLiteral("To insert a row, click the row where it is required then the Insert Blank Line button, type "
                       "in the row number shown in the Dialog box then OK."),
        QStringLiteral("You must Calculate after any changes, to reformat the spreadsheet and update the Total."),
        QStringLiteral("To save the file to disk, click Save File button and give the file a name."),
    };
    QString text;
    for (const QString& paragraph : paragraphs)
        text += paragraph + QStringLiteral("\r\n\r\n");
    return text + QString(70, u' ') + QStringLiteral("End");
}
