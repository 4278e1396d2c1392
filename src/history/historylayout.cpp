// SPDX-License-Identifier: GPL-3.0-or-later
#include "historylayout.h"

#include "core/programstate.h"
#include "historyreading.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// Lines looked at to detect a layout: a site's whole history is rarely needed to see it.
constexpr int SampleLines = 200;
// A column counts as what it looks like when this share of the data lines agree.
constexpr double Agreement = 0.8;

HistorySeparator DetectSeparator(const QStringList& lines)
{
    int looked = 0;
    int best = 0;
    HistorySeparator chosen = HistorySeparator::Blanks;
    const HistorySeparator candidates[] = {HistorySeparator::Tab, HistorySeparator::Semicolon, HistorySeparator::Comma};
    QList<int> wide(3, 0);
    for (const QString& line : lines) {
        if (IsBlankLine(line))
            continue;
        if (++looked > SampleLines)
            break;
        for (int k = 0; k < 3; ++k) {
            if (SplitHistoryLine(line, candidates[k]).size() >= 3)
                ++wide[k];
        }
    }
    for (int k = 0; k < 3; ++k) {
        // Half the lines split into three fields or more: a header and a footer may not.
        if (wide[k] > best && wide[k] * 2 >= std::min(looked, SampleLines)) {
            best = wide[k];
            chosen = candidates[k];
        }
    }
    return chosen;
}

bool NamesDrawNumber(const QString& header)
{
    const QString name = header.toLower();
    return name.contains(QLatin1String("draw")) || name == QLatin1String("#") || name == QLatin1String("no")
        || name == QLatin1String("no.") || name == QLatin1String("nr");
}

}  // namespace

bool NamesBonusNumber(const QString& header)
{
    static const QStringList words{"bonus",      "extra",   "supplementary", "supp",       "powerball",  "power ball",
                                   "mega",       "star",    "lucky",         "multiplier", "power play", "powerplay",
                                   "additional", "special", "thunderball",   "plus",       "joker",      "super"};
    const QString name = header.toLower();
    for (const QString& word : words) {
        if (name.contains(word))
            return true;
    }
    return false;
}

HistoryLayout DetectHistoryLayout(const QStringList& lines, const QString& fileName)
{
    HistoryLayout layout;
    layout.title = QFileInfo(fileName).completeBaseName().left(Limits::TitleLength);
    layout.separator = DetectSeparator(lines);

    // The sample: the first lines that hold anything.
    QList<int> sample;
    for (int i = 0; i < lines.size() && sample.size() < SampleLines; ++i) {
        if (!IsBlankLine(lines[i]))
            sample.append(i);
    }
    if (sample.isEmpty())
        return layout;
    QHash<int, QStringList> rows;
    int columns = 0;
    for (const int i : sample) {
        rows.insert(i, SplitHistoryLine(lines[i], layout.separator));
        columns = std::max(columns, int(rows[i].size()));
    }
    columns = std::min(columns, 64);

    // The date column: the one most lines hold a date in, read in the order most agree on.
    const HistoryDateOrder orders[] = {HistoryDateOrder::DayMonthYear, HistoryDateOrder::MonthDayYear,
                                       HistoryDateOrder::YearMonthDay};
    int bestDates = 0;
    for (int column = 0; column < columns; ++column) {
        // Only a field with a digit and a letter or a mark can be a date.
        QList<QString> fields;
        for (const int i : sample) {
            const QString field = FieldAt(rows[i], column);
            const bool digit = std::any_of(field.begin(), field.end(), [](QChar c) { return c.isDigit(); });
            const bool other = std::any_of(field.begin(), field.end(), [](QChar c) { return !c.isDigit(); });
            if (digit && other)
                fields.append(field);
        }
        if (fields.size() <= bestDates)
            continue;
        for (const HistoryDateOrder order : orders) {
            int dates = 0;
            for (const QString& field : fields)
                dates += ParseHistoryDate(field, order) ? 1 : 0;
            if (dates > bestDates) {
                bestDates = dates;
                layout.dateColumn = column;
                layout.dateOrder = order;
            }
        }
    }

    // The header: the lines before the first with a date (or, without dates, before the
    // first with a digit).
    int firstData = -1;
    for (const int i : sample) {
        const QString field = FieldAt(rows[i], layout.dateColumn);
        const bool data = layout.dateColumn >= 0
            ? bool(ParseHistoryDate(field, layout.dateOrder))
            : std::any_of(lines[i].begin(), lines[i].end(), [](QChar c) { return c.isDigit(); });
        if (data) {
            firstData = i;
            break;
        }
    }
    if (firstData < 0)
        firstData = sample.first();
    layout.headerLines = firstData;
    QStringList headers;
    for (const int i : sample) {
        if (i < firstData)
            headers = rows[i];
    }
    QList<int> data;
    for (const int i : sample) {
        if (i >= firstData)
            data.append(i);
    }
    const int needed = std::max(1, int(data.size() * Agreement));

    auto mayHoldNumbers = [&](int column) {
        const QString header = FieldAt(headers, column);
        return column != layout.dateColumn && !NamesBonusNumber(header) && !NamesDrawNumber(header);
    };

    // A whole draw in one field.
    for (int column = 0; column < columns && layout.firstNumberColumn < 0; ++column) {
        if (!mayHoldNumbers(column))
            continue;
        QHash<int, int> sizes;
        int whole = 0;
        for (const int i : data) {
            const QList<QStringView> tokens = DrawTokens(FieldAt(rows[i], column));
            if (tokens.size() < 2)
                continue;
            if (std::all_of(tokens.begin(), tokens.end(), [](QStringView t) { return PlainNumber(t).has_value(); })) {
                ++whole;
                ++sizes[int(tokens.size())];
            }
        }
        if (whole >= needed) {
            layout.firstNumberColumn = column;
            layout.numbersInOneField = true;
            int most = 0;
            for (auto it = sizes.begin(); it != sizes.end(); ++it) {
                if (it.value() > most || (it.value() == most && it.key() < layout.picks)) {
                    most = it.value();
                    layout.picks = it.key();
                }
            }
        }
    }

    // Else a run of columns of small whole numbers, not counting one that counts the draws.
    if (layout.firstNumberColumn < 0) {
        auto isNumberColumn = [&](int column) {
            if (!mayHoldNumbers(column))
                return false;
            int small = 0, steps = 0, pairs = 0;
            std::optional<int> previous;
            for (const int i : data) {
                const auto value = PlainNumber(FieldAt(rows[i], column));
                if (value && *value >= 1 && *value <= 99)
                    ++small;
                if (value && previous) {
                    ++pairs;
                    steps += std::abs(*value - *previous) == 1 ? 1 : 0;
                }
                previous = value;
            }
            // Draw numbers stand before the date; a run of balls after it may step by one.
            const bool counts = column < layout.dateColumn && pairs >= 2 && steps == pairs;
            return small >= needed && !counts;
        };
        QList<bool> numberColumn(columns);
        for (int column = 0; column < columns; ++column)
            numberColumn[column] = isNumberColumn(column);
        for (int column = 0; column < columns; ++column) {
            if (!numberColumn[column])
                continue;
            layout.firstNumberColumn = column;
            int run = 0;
            while (column + run < columns && numberColumn[column + run])
                ++run;
            layout.picks = run;
            break;
        }
    }

    // The highest number seen proposes the lottery's.
    HistoryLayout probe = layout;
    probe.highest = 99999;
    QStringList sampleLines;
    for (const int i : data)
        sampleLines.append(lines[i]);
    probe.headerLines = 0;
    const HistoryReading reading = ReadHistory(sampleLines, probe);
    layout.highest = std::clamp(reading.highestSeen, 1, HistoryLimits::MaxHighest);
    return layout;
}
