// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyreading.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QLocale>
#include <QVarLengthArray>

namespace {

// The heap's order: the oldest draw, and of one date the earliest line, on top.
bool Newer(const HistoryDraw& a, const HistoryDraw& b)
{
    return a.date != b.date ? a.date > b.date : a.line > b.line;
}

// The text of a date without a time of day after it.
QStringView WithoutTime(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return text;
    qsizetype start = colon;
    while (start > 0 && text[start - 1].isDigit())
        --start;
    if (start == colon || start == 0)
        return text;
    // "2024-12-14T00:00": the T joins the time to the date.
    if (text[start - 1] == u'T' || text[start - 1] == u't')
        --start;
    else if (!text[start - 1].isSpace())
        return text;
    return text.first(start).trimmed();
}

std::optional<QDate> EightDigits(QStringView text, HistoryDateOrder order)
{
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    auto number = [&](int from, int count) { return text.mid(from, count).toInt(); };
    QDate date;
    switch (order) {
    case HistoryDateOrder::YearMonthDay:
        date = QDate(number(0, 4), number(4, 2), number(6, 2));
        break;
    case HistoryDateOrder::DayMonthYear:
        date = QDate(number(4, 4), number(2, 2), number(0, 2));
        break;
    case HistoryDateOrder::MonthDayYear:
        date = QDate(number(4, 4), number(0, 2), number(2, 2));
        break;
    }
    // Only years a lottery has drawn in: anything else is a number.
    if (!date.isValid() || date.year() < 1900 || date.year() > 2199)
        return std::nullopt;
    return date;
}

}  // namespace

std::optional<QDate> ReadHistoryDate(QStringView text, HistoryDateOrder order)
{
    const QStringView date = WithoutTime(text.trimmed());
    if (const auto compact = EightDigits(date, order))
        return compact;
    return ParseHistoryDate(date, order);
}

HistoryDateReadings ReadHistoryDates(QStringView text)
{
    HistoryDateReadings read;
    const QStringView date = WithoutTime(text.trimmed());
    if (date.size() == 8) {
        for (size_t o = 0; o < 3; ++o)
            read.dates[o] = EightDigits(date, HistoryDateOrders[o]);
        if (read.dates[0] || read.dates[1] || read.dates[2])
            return read;
    }
    if (const auto parts = SplitHistoryDate(date)) {
        for (size_t o = 0; o < 3; ++o) {
            read.dates[o] = AssembleHistoryDate(*parts, HistoryDateOrders[o]);
            read.agrees[o] = read.dates[o] && WeekdayAgreement(*parts, *read.dates[o]) == WrittenWeekday::Agrees;
        }
    }
    return read;
}

std::optional<int> HistoryNumber(QStringView field)
{
    return PlainNumber(field.endsWith(u',') ? field.chopped(1) : field);
}

QList<QStringView> HistoryDrawTokens(QStringView field)
{
    // "3 11 19 27 38 45 + 7": what follows a plus is of another pool.
    const qsizetype plus = field.indexOf(u'+');
    if (plus >= 0)
        field = field.first(plus);
    QList<QStringView> tokens;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        const bool apart = i == field.size() || field[i].isSpace() || field[i] == u'-' || field[i] == u',';
        if (apart) {
            if (start >= 0)
                tokens.append(field.mid(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    return tokens;
}

HistoryReader::HistoryReader(const HistoryLayout& layout) : m_layout(layout)
{
    const int picks = layout.picks;
    if (picks < 1 || layout.firstNumberColumn < 0)
        m_reading.problem = QStringLiteral(
            "No numbers were found: choose the first number column and how many numbers a draw has.");
    else if (picks > HistoryLimits::MaxPicks)
        m_reading.problem = layout.numbersInOneField
            ? QStringLiteral("Column %1 holds %2 numbers a draw; the program holds at most 10.")
                  .arg(layout.firstNumberColumn + 1)
                  .arg(picks)
            : QStringLiteral("Columns %1 to %2 hold %3 numbers a draw; the program holds at most 10.")
                  .arg(layout.firstNumberColumn + 1)
                  .arg(layout.firstNumberColumn + picks)
                  .arg(picks);
    m_readable = m_reading.problem.isEmpty();
    if (!m_readable)
        return;
    // The fields past the date and the numbers are never looked at.
    // Only blanks spread a date over fields; under another separator it is one.
    m_dateFields = layout.separator == HistorySeparator::Blanks ? std::clamp(layout.dateFields, 1, 8) : 1;
    m_lastColumn = std::max(layout.firstNumberColumn, layout.dateColumn + m_dateFields - 1);
    if (!layout.numbersInOneField) {
        auto leftOut = [&](int column) {
            return std::any_of(layout.leftOut.begin(), layout.leftOut.end(),
                               [&](const HistoryLeftOut& out) { return out.column == column; });
        };
        for (int column = layout.firstNumberColumn; int(m_numberColumns.size()) < picks; ++column) {
            if (!leftOut(column))
                m_numberColumns.append(column);
        }
        m_lastColumn = std::max(m_lastColumn, m_numberColumns.back());
    }
    for (const int column : layout.second.columns) {
        if (m_secondColumns.size() < kMaxSupplementaryCount) {
            m_secondColumns.append(column);
            m_lastColumn = std::max(m_lastColumn, column);
        }
    }
}

void HistoryReader::skip(int number, QString reason)
{
    ++m_reading.skippedCount;
    if (keepsSkipped())
        m_reading.skipped.append({number, std::move(reason)});
}

void HistoryReader::take(int number, QStringView line)
{
    // The reasons are only written for the lines that are kept to be said.
    if (!m_readable) {
        skip(number, QStringLiteral("no numbers"));
        return;
    }
    if (IsOverlongLine(line)) {
        skip(number, keepsSkipped() ? QStringLiteral("more than %1 characters").arg(MaxHistoryLineLength) : QString());
        return;
    }
    const HistoryLayout& layout = m_layout;
    const int picks = layout.picks;
    // Without a date column no line is split: none can be taken.
    if (layout.dateColumn >= 0)
        m_fields.split(line, layout.separator, m_lastColumn + 1);
    QStringView dateField = layout.dateColumn >= 0 ? m_fields.at(layout.dateColumn) : QStringView();
    if (dateField.isEmpty()) {
        skip(number, QStringLiteral("no date"));
        return;
    }
    if (m_dateFields > 1) {
        m_dateText.clear();
        for (int k = 0; k < m_dateFields && layout.dateColumn + k < m_fields.size(); ++k) {
            if (k > 0)
                m_dateText += u' ';
            m_dateText += m_fields[layout.dateColumn + k];
        }
        dateField = m_dateText;
    }
    const auto date = ReadHistoryDate(dateField, layout.dateOrder);
    if (!date) {
        skip(number, keepsSkipped() ? QStringLiteral("not a date: ") + dateField.left(20).toString() : QString());
        return;
    }
    QVarLengthArray<QStringView, HistoryLimits::MaxPicks> tokens;
    QVarLengthArray<QStringView, kMaxSupplementaryCount> secondTokens;
    if (layout.numbersInOneField) {
        if (layout.firstNumberColumn < m_fields.size()) {
            const QList<QStringView> all = HistoryDrawTokens(m_fields[layout.firstNumberColumn]);
            tokens.append(all.constData(), std::min<qsizetype>(all.size(), picks));
            for (qsizetype k = picks; k < std::min<qsizetype>(all.size(), picks + layout.second.inField); ++k) {
                if (secondTokens.size() < kMaxSupplementaryCount)
                    secondTokens.append(all[k]);
            }
        }
    } else {
        for (const int column : m_numberColumns) {
            if (column < m_fields.size())
                tokens.append(m_fields[column]);
        }
    }
    // The numbers are only copied out for a draw the newest kept would take.
    QVarLengthArray<int, HistoryLimits::MaxPicks> numbers;
    for (int k = 0; k < picks; ++k) {
        const auto value = k < tokens.size() ? HistoryNumber(tokens[k]) : std::nullopt;
        if (!value) {
            skip(number, QStringLiteral("too few numbers"));
            return;
        }
        m_reading.highestSeen = std::max(m_reading.highestSeen, *value);
        // A classic layout stops at 60, as it always has; a shaped one at 90.
        const int limit = layout.highest <= HistoryLimits::ClassicHighest ? HistoryLimits::ClassicHighest
                                                                          : HistoryLimits::MaxHighest;
        if (*value > limit && m_reading.problem.isEmpty())
            m_reading.problem = QStringLiteral("Line %1 holds the number %2; the program holds numbers 1 to %3.")
                                    .arg(number)
                                    .arg(*value)
                                    .arg(limit);
        if (*value < 1 || *value > layout.highest) {
            skip(number,
                 keepsSkipped() ? QStringLiteral("%1 is out of 1..%2").arg(*value).arg(layout.highest) : QString());
            return;
        }
        if (numbers.contains(*value)) {
            skip(number, keepsSkipped() ? QStringLiteral("%1 twice in one draw").arg(*value) : QString());
            return;
        }
        numbers.append(*value);
    }
    for (const int column : m_secondColumns) {
        if (column < m_fields.size() && secondTokens.size() < kMaxSupplementaryCount)
            secondTokens.append(m_fields[column]);
    }
    const HistorySecond& pool = layout.second;
    const int secondCount = pool.count();
    QVarLengthArray<int, kMaxSupplementaryCount> second;
    for (int k = 0; k < secondCount; ++k) {
        const auto value = k < secondTokens.size() ? HistoryNumber(secondTokens[k]) : std::nullopt;
        if (!value) {
            skip(number, QStringLiteral("too few numbers"));
            return;
        }
        const int lowest = pool.pool == SecondPool::SameDrum ? 1 : pool.lowest;
        const int highest = pool.pool == SecondPool::SameDrum ? layout.highest : pool.highest;
        if (*value < lowest || *value > highest) {
            skip(number,
                 keepsSkipped() ? QStringLiteral("second-pool %1 is out of %2..%3").arg(*value).arg(lowest).arg(highest)
                                : QString());
            return;
        }
        // A ball of the same drum is never one of the draw's numbers.
        if (second.contains(*value) || (pool.pool == SecondPool::SameDrum && numbers.contains(*value))) {
            skip(number, keepsSkipped() ? QStringLiteral("%1 twice in one draw").arg(*value) : QString());
            return;
        }
        second.append(*value);
    }
    ++m_reading.found;
    HistoryDraw draw{number, *date, {}, {}};
    const bool room = int(m_newest.size()) < HistoryLimits::MaxDraws;
    if (!room && !Newer(draw, m_newest.front()))
        return;
    draw.numbers = QList<int>(numbers.begin(), numbers.end());
    draw.second = QList<int>(second.begin(), second.end());
    if (!room) {
        std::pop_heap(m_newest.begin(), m_newest.end(), Newer);
        m_newest.pop_back();
    }
    m_newest.push_back(std::move(draw));
    std::push_heap(m_newest.begin(), m_newest.end(), Newer);
}

HistoryReading HistoryReader::finish()
{
    std::sort(m_newest.begin(), m_newest.end(),
              [](const HistoryDraw& a, const HistoryDraw& b) { return a.line < b.line; });
    m_reading.draws = QList<HistoryDraw>(std::make_move_iterator(m_newest.begin()),
                                         std::make_move_iterator(m_newest.end()));
    m_newest.clear();
    return std::move(m_reading);
}

HistoryReading ReadHistory(const HistoryText& text, const HistoryLayout& layout)
{
    HistoryReader reader(layout);
    for (qsizetype i = std::max(0, layout.headerLines); i < text.lineCount(); ++i) {
        const QStringView line = text.line(i);
        if (!IsBlankLine(line))
            reader.take(int(i + 1), line);
    }
    return reader.finish();
}

QString HistoryCountText(const HistoryReading& reading)
{
    return CountedText(std::max(reading.found, int(reading.draws.size())), "draw", "draws") + QStringLiteral(" found, ")
        + CountedText(std::max(reading.skippedCount, int(reading.skipped.size())), "line", "lines")
        + QStringLiteral(" skipped");
}

QStringList SkippedLineTexts(const HistoryReading& reading, int count)
{
    QStringList texts;
    for (int k = 0; k < std::min(count, int(reading.skipped.size())); ++k)
        texts.append(QStringLiteral("Line %1: %2").arg(reading.skipped[k].line).arg(reading.skipped[k].reason));
    return texts;
}

QString CountedText(qint64 count, const char* one, const char* many)
{
    return GroupedCount(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

QString GroupedCount(qint64 count)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(count);
}
