// SPDX-License-Identifier: GPL-3.0-or-later
#include "historydates.h"

#include "core/textforms.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

const QStringList& MonthNames()
{
    static const QStringList names{QStringLiteral("january"), QStringLiteral("february"), QStringLiteral("march"),
                                   QStringLiteral("april"),   QStringLiteral("may"),      QStringLiteral("june"),
                                   QStringLiteral("july"),    QStringLiteral("august"),   QStringLiteral("september"),
                                   QStringLiteral("october"), QStringLiteral("november"), QStringLiteral("december")};
    return names;
}

const QStringList& WeekdayNames()
{
    static const QStringList names{QStringLiteral("monday"),   QStringLiteral("tuesday"), QStringLiteral("wednesday"),
                                   QStringLiteral("thursday"), QStringLiteral("friday"),  QStringLiteral("saturday"),
                                   QStringLiteral("sunday")};
    return names;
}

// The index of the name `word` abbreviates (three letters at least), or -1.
int NameIndex(const QStringList& names, QStringView word)
{
    if (word.size() < 3)
        return -1;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].startsWith(word))
            return int(i);
    }
    return -1;
}

}  // namespace

int MonthOfName(QStringView word)
{
    return NameIndex(MonthNames(), word) + 1;
}

bool IsWeekdayName(QStringView word)
{
    return NameIndex(WeekdayNames(), word) >= 0;
}

std::optional<HistoryDateParts> SplitHistoryDate(QStringView text)
{
    constexpr qsizetype Longest = 40;
    if (text.size() > Longest)
        return std::nullopt;
    HistoryDateParts parts;
    // Read for every line of a history: plain ASCII is lowered without a string of its own.
    QChar ascii[Longest];
    QString other;
    QStringView lower;
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; })) {
        for (qsizetype k = 0; k < text.size(); ++k) {
            const char16_t c = text[k].unicode();
            ascii[k] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
        }
        lower = QStringView(ascii, text.size());
    } else {
        other = text.toString().toLower();
        lower = other;
    }
    qsizetype i = 0;
    while (i < lower.size()) {
        const QChar c = lower[i];
        if (c.isDigit()) {
            if (c.unicode() > '9')
                return std::nullopt;
            qsizetype end = i;
            int value = 0;
            while (end < lower.size() && lower[end] >= u'0' && lower[end] <= u'9' && end - i < 5)
                value = value * 10 + (lower[end++].unicode() - '0');
            if (end < lower.size() && lower[end].isDigit())
                return std::nullopt;
            parts.numbers.append({value, int(end - i)});
            // "18th", "1st": the ordinal's letters belong to the number.
            const QStringView rest = lower.mid(end, 2);
            if (rest == u"st" || rest == u"nd" || rest == u"rd" || rest == u"th")
                end += 2;
            if (end < lower.size() && lower[end].isLetter())
                return std::nullopt;
            i = end;
        } else if (c.isLetter()) {
            qsizetype end = i;
            while (end < lower.size() && lower[end].isLetter())
                ++end;
            const QStringView word = lower.mid(i, end - i);
            if (const int month = MonthOfName(word); month != 0) {
                if (parts.month != 0)
                    return std::nullopt;
                parts.month = month;
            } else if (!IsWeekdayName(word)) {
                return std::nullopt;
            }
            i = end;
        } else if (c == u'.' || c == u'-' || c == u'/' || c == u',') {
            parts.marked = true;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return parts;
}

std::optional<QDate> AssembleHistoryDate(const HistoryDateParts& parts, HistoryDateOrder order)
{
    using Number = HistoryDateParts::Number;
    const auto& numbers = parts.numbers;
    int day = 0, month = parts.month, year = 0, yearDigits = 0;
    if (month != 0) {
        if (numbers.size() != 2)
            return std::nullopt;
        Number a = numbers[0], b = numbers[1];
        const bool yearFirst = a.digits == 4 || (order == HistoryDateOrder::YearMonthDay && b.digits != 4);
        if (yearFirst)
            std::swap(a, b);
        if (a.digits > 2)
            return std::nullopt;
        day = a.value;
        year = b.value;
        yearDigits = b.digits;
    } else {
        // Three numbers apart by blanks alone are three numbers, not a date.
        if (numbers.size() != 3 || !parts.marked)
            return std::nullopt;
        Number d{}, m{}, y{};
        switch (order) {
        case HistoryDateOrder::DayMonthYear:
            d = numbers[0], m = numbers[1], y = numbers[2];
            break;
        case HistoryDateOrder::MonthDayYear:
            m = numbers[0], d = numbers[1], y = numbers[2];
            break;
        case HistoryDateOrder::YearMonthDay:
            y = numbers[0], m = numbers[1], d = numbers[2];
            break;
        }
        if (d.digits > 2 || m.digits > 2)
            return std::nullopt;
        day = d.value;
        month = m.value;
        year = y.value;
        yearDigits = y.digits;
    }
    if (yearDigits == 3 || yearDigits > 4)
        return std::nullopt;
    year = WindowedYear(year, yearDigits);
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> ParseHistoryDate(QStringView text, HistoryDateOrder order)
{
    const auto parts = SplitHistoryDate(text);
    if (!parts)
        return std::nullopt;
    return AssembleHistoryDate(*parts, order);
}
