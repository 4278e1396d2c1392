// SPDX-License-Identifier: GPL-3.0-or-later
#include "historypreview.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// Of a line too long to be a draw, the characters shown.
constexpr int OverlongShown = 100;
// No more lines than the detection looks at are searched for an example date.
constexpr qsizetype ExampleLines = 10000;

// The text of a line's date as written: with blanks apart, every field it spans.
QString DateText(const HistoryFields& fields, const HistoryLayout& layout)
{
    QStringList parts;
    for (int k = 0; k < std::max(1, layout.dateFields); ++k) {
        const QStringView part = fields.at(layout.dateColumn + k);
        if (!part.isEmpty())
            parts.append(part.toString());
    }
    return parts.join(u' ');
}

}  // namespace

QList<HistoryPreviewLine> PreviewHistory(const HistoryText& text, const HistoryLayout& layout, int lines, int columns)
{
    const int shown = int(std::min<qsizetype>(text.lineCount(), std::max(0, lines)));
    // The reader itself says which lines it takes and the date it reads in each.
    HistoryReader reader(layout);
    for (int i = std::max(0, layout.headerLines); i < shown; ++i) {
        if (!IsBlankLine(text.line(i)))
            reader.take(i + 1, text.line(i));
    }
    QHash<int, QDate> dates;
    for (const HistoryDraw& draw : reader.finish().draws)
        dates.insert(draw.line, draw.date);

    QList<HistoryPreviewLine> preview;
    for (int i = 0; i < shown; ++i) {
        const QStringView line = text.line(i);
        HistoryPreviewLine row;
        row.fields = IsOverlongLine(line) ? QStringList{line.left(OverlongShown).toString() + QStringLiteral("...")}
                                          : SplitHistoryLine(line, layout.separator).mid(0, columns);
        if (dates.contains(i + 1))
            row.date = dates.value(i + 1);
        row.passed = i < layout.headerLines || (!row.date && !IsBlankLine(line));
        preview.append(row);
    }
    return preview;
}

QString ShownDate(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("ddd d MMM yyyy"));
}

std::optional<QString> DateOrderChoice(const HistoryText& text, const HistoryLayout& layout)
{
    if (layout.dateColumn < 0)
        return std::nullopt;
    HistoryFields fields;
    const qsizetype end = std::min(text.lineCount(), std::max<qsizetype>(0, layout.headerLines) + ExampleLines);
    for (qsizetype i = std::max(0, layout.headerLines); i < end; ++i) {
        const QStringView line = text.line(i);
        if (IsOverlongLine(line) || IsBlankLine(line))
            continue;
        fields.split(line, layout.separator, layout.dateColumn + std::max(1, layout.dateFields));
        const QString written = DateText(fields, layout);
        const auto dayFirst = ParseHistoryDate(written, HistoryDateOrder::DayMonthYear);
        const auto monthFirst = ParseHistoryDate(written, HistoryDateOrder::MonthDayYear);
        if (dayFirst && monthFirst && *dayFirst != *monthFirst)
            return QStringLiteral("The dates can be read day first (%1 is %2) or month first (%3).")
                .arg(written, QLocale::c().toString(*dayFirst, QStringLiteral("d MMMM yyyy")),
                     QLocale::c().toString(*monthFirst, QStringLiteral("MMMM d, yyyy")));
    }
    return std::nullopt;
}

std::optional<QString> DateOrderQuestion(const HistoryText& text, const HistoryLayout& layout)
{
    std::optional<QString> choice = DateOrderChoice(text, layout);
    if (choice)
        choice->append(QStringLiteral(" Read them month first?"));
    return choice;
}

QString HistoryProblemText(const HistoryReading& reading, const HistoryLayout& layout)
{
    if (layout.dateColumn < 0 && layout.firstNumberColumn < 0)
        return QStringLiteral("This does not look like a history of draws: no line holds a date and no column holds "
                              "numbers. Choose the date column and the first number column, or cancel.");
    return reading.problem;
}

QString LeftOutSummary(const HistoryLayout& layout)
{
    QStringList said;
    if (layout.second.inField > 0)
        said.append((layout.second.inField == 1
                         ? QStringLiteral("Last number of column %1")
                         : QStringLiteral("Last %2 numbers of column %1").arg(layout.second.inField))
                        .arg(layout.firstNumberColumn + 1)
                    + QStringLiteral(", %1\u2013%2: kept as the second pool")
                          .arg(layout.second.lowest)
                          .arg(layout.second.highest));
    for (const HistoryLeftOut& column : layout.leftOut)
        said.append(layout.second.columns.contains(column.column) ? KeptText(column) : LeftOutText(column));
    return said.join(QStringLiteral("; "));
}
