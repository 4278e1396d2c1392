// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyreading.h"

#include <algorithm>
#include <utility>

HistoryReading ReadHistory(const QStringList& lines, const HistoryLayout& layout)
{
    HistoryReading reading;
    const int picks = layout.picks;
    if (picks < 1 || layout.firstNumberColumn < 0)
        reading.problem = QStringLiteral(
            "No numbers were found: choose the first number column and how many numbers a draw has.");
    else if (picks > HistoryLimits::MaxPicks)
        reading.problem = layout.numbersInOneField
            ? QStringLiteral("Column %1 holds %2 numbers a draw; the program holds at most 10.")
                  .arg(layout.firstNumberColumn + 1)
                  .arg(picks)
            : QStringLiteral("Columns %1 to %2 hold %3 numbers a draw; the program holds at most 10.")
                  .arg(layout.firstNumberColumn + 1)
                  .arg(layout.firstNumberColumn + picks)
                  .arg(picks);
    const bool readable = reading.problem.isEmpty();

    for (int i = std::max(0, layout.headerLines); i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (IsBlankLine(line))
            continue;
        const int number = i + 1;
        if (!readable) {
            reading.skipped.append({number, QStringLiteral("no numbers")});
            continue;
        }
        const QStringList fields = SplitHistoryLine(line, layout.separator);
        const QString dateField = FieldAt(fields, layout.dateColumn);
        if (dateField.isEmpty()) {
            reading.skipped.append({number, QStringLiteral("no date")});
            continue;
        }
        const auto date = ParseHistoryDate(dateField, layout.dateOrder);
        if (!date) {
            reading.skipped.append({number, QStringLiteral("not a date: ") + dateField.left(20)});
            continue;
        }
        QList<QStringView> tokens;
        if (layout.numbersInOneField) {
            if (layout.firstNumberColumn < fields.size())
                tokens = DrawTokens(fields[layout.firstNumberColumn]);
        } else {
            for (int k = 0; k < picks && layout.firstNumberColumn + k < fields.size(); ++k)
                tokens.append(fields[layout.firstNumberColumn + k]);
        }
        HistoryDraw draw{number, *date, {}};
        QString reason;
        for (int k = 0; k < picks && reason.isEmpty(); ++k) {
            const auto value = k < tokens.size() ? PlainNumber(tokens[k]) : std::nullopt;
            if (!value) {
                reason = QStringLiteral("too few numbers");
                break;
            }
            reading.highestSeen = std::max(reading.highestSeen, *value);
            if (*value > HistoryLimits::MaxHighest && layout.highest <= HistoryLimits::MaxHighest
                && reading.problem.isEmpty())
                reading.problem = QStringLiteral("Line %1 holds the number %2; the program holds numbers 1 to 60.")
                                      .arg(number)
                                      .arg(*value);
            if (*value < 1 || *value > layout.highest)
                reason = QStringLiteral("%1 is out of 1..%2").arg(*value).arg(layout.highest);
            else if (draw.numbers.contains(*value))
                reason = QStringLiteral("%1 twice in one draw").arg(*value);
            else
                draw.numbers.append(*value);
        }
        if (reason.isEmpty())
            reading.draws.append(std::move(draw));
        else
            reading.skipped.append({number, reason});
    }
    return reading;
}

QString HistoryCountText(const HistoryReading& reading)
{
    return CountedText(int(reading.draws.size()), "draw", "draws") + QStringLiteral(" found, ")
        + CountedText(int(reading.skipped.size()), "line", "lines") + QStringLiteral(" skipped");
}

QStringList SkippedLineTexts(const HistoryReading& reading, int count)
{
    QStringList texts;
    for (int k = 0; k < std::min(count, int(reading.skipped.size())); ++k)
        texts.append(QStringLiteral("Line %1: %2").arg(reading.skipped[k].line).arg(reading.skipped[k].reason));
    return texts;
}

QString CountedText(int count, const char* one, const char* many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}
