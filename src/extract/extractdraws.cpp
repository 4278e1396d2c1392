// SPDX-License-Identifier: GPL-3.0-or-later
#include "extractdraws.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/services.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A whole number in digits, as the messages show record numbers.
QString Digits(double value)
{
    return QString::number(value, 'f', 0);
}

}  // namespace

RecordBoxes OpenExtract(ProgramState& state)
{
    state.ExtractLow = 1;
    state.ExtractHigh = state.RecordCount;
    return {RightJustify(QStringLiteral("1"), 4), RightJustify(QString::number(state.RecordCount), 4)};
}

QString RecordBoxText(const QString& typed)
{
    const double value = LeadingNumber(typed);
    if (!std::isfinite(value) || value == 0)
        return RightJustify(QString(), 4);
    // Digits only, however many: the field keeps the first four.
    const double whole = value < 1e15 ? double(RoundHalfEven(value)) : std::round(value);
    return RightJustify(whole == 0 ? QString() : Digits(whole), 4);
}

QString LeaveLowRecNo(ProgramState& state, Services& services, const QString& typed)
{
    QString shown = RecordBoxText(typed);
    const double value = LeadingNumber(shown);
    if (value < 1 || value > state.RecordCount) {
        SayHelp(services, QStringLiteral(" Must be between 1 and ") + u' ' + QString::number(state.RecordCount));
        shown = RightJustify(QStringLiteral("1"), 4);
    }
    state.ExtractLow = LeadingNumber(shown);
    return shown;
}

QString LeaveHighRecNo(ProgramState& state, Services& services, const QString& typed, const QString& lowBox)
{
    QString shown = RecordBoxText(typed);
    const double value = LeadingNumber(shown);
    // Never below record 1, even when the start box was emptied with Delete, which is
    // no edit and so leaves it unchecked.
    if (value < std::max(1.0, LeadingNumber(lowBox)) || value > state.RecordCount) {
        SayHelp(services,
                QStringLiteral(" Must be between ") + u' ' + Digits(state.ExtractLow) + QStringLiteral(" and ") + u' '
                    + QString::number(state.RecordCount));
        shown = RightJustify(QString::number(state.RecordCount), 4);
    }
    state.ExtractHigh = LeadingNumber(shown);
    return shown;
}

int IntervalAfterGap(int gapDays)
{
    return gapDays >= 1 && gapDays <= 6 ? 7 - gapDays : 0;
}

bool ExtractDraws(ProgramState& state, Services& services)
{
    const int last = std::min(state.RecordCount, state.DrawTable.rows() - 1);
    auto inRange = [&state](int i) { return i >= state.ExtractLow && i <= state.ExtractHigh; };
    bool anyInRange = false;
    for (int i = 1; i <= last && !anyInRange; ++i)
        anyInRange = inRange(i);
    // An empty run would replace the draws with nothing: refuse it while they are whole.
    if (!anyInRange) {
        SayHelp(services,
                QStringLiteral(" No records between ") + u' ' + Digits(state.ExtractLow) + QStringLiteral(" and ")
                    + u' ' + Digits(state.ExtractHigh) + QStringLiteral(". Nothing was extracted."));
        return false;
    }

    // A database with a second pool keeps its columns; its shape, prizes and game stay.
    const int tableColumns = DrawTableColumns(state);
    QList<int> keptColumns;
    for (int c = 1; c < std::clamp(state.NumColumns, 2, Limits::DrawColumns); ++c)
        keptColumns.append(c);
    for (int i = 0; i < state.SecondCount && Limits::SecondColumn + i < tableColumns; ++i)
        keptColumns.append(Limits::SecondColumn + i);
    const int sourceColumns = state.DrawTable.columns();

    state.MatchTable = CellTable(tableColumns, Limits::DrawRows);
    services.setBusy(true);

    int kept = 0;
    for (int i = 1; i <= last; ++i) {
        if (!inRange(i))
            continue;
        ++kept;
        state.MatchTable(0, kept) = Cell::fromWhole(kept);
        for (const int c : keptColumns) {
            if (c < sourceColumns)
                state.MatchTable(c, kept) = state.DrawTable(c, i);
        }
    }
    state.RecordCount = kept;

    state.DrawTable = CellTable(tableColumns, Limits::DrawRows);
    for (int k = 1; k <= kept; ++k) {
        state.DrawTable(0, k) = Cell::fromWhole(k);
        for (const int c : keptColumns)
            state.DrawTable(c, k) = state.MatchTable(c, k);
    }
    state.MatchTable = CellTable();
    // The counts described the draws just replaced; the Database screen counts the new ones.
    state.NumberCounts = NumberTable{};
    state.SecondCounts = NumberTable{};

    bool failed = false;
    if (kept == 1) {
        state.AdaNextDays = 0;
    } else {
        const std::optional<QDate> latest = CellDate(state.DrawTable(1, kept));
        const std::optional<QDate> before = CellDate(state.DrawTable(1, kept - 1));
        if (latest && before)
            state.AdaNextDays = IntervalAfterGap(int(before->daysTo(*latest)));
        else
            failed = true;
    }
    if (failed) {
        services.setBusy(false);
        SayHelp(services, QStringLiteral(" Unknown error, cannot complete."));
    }

    state.DbTitle = QStringLiteral("Extracted");
    state.DbFileName = QStringLiteral("Extract.lto");
    // The draws it came from are gone from memory: leaving now must ask first.
    state.DbChanged = 1;
    return true;
}

QString ExtractHelpText()
{
    static const QStringList paragraphs = {
        QStringLiteral(
            "To view a group of records between any two dates, a new database is created with records from the existing database."),
        QStringLiteral(
            "Using the record numbers from beside the dates you want to include. Type these record numbers in the yellow input boxes."),
        QStringLiteral("Click 'Extract Records' and the new file will be created and shown."),
        QStringLiteral(
            "The new database will be titled 'Extracted' and if saving to disk is named 'Extract.LTO'. It can be renamed."),
        QStringLiteral(
            "This is to prevent you overwriting the original database file on disk if the same name was retained for the new database."),
        QStringLiteral("The original database in memory is deleted."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
