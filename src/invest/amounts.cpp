// SPDX-License-Identifier: GPL-3.0-or-later
#include "amounts.h"

#include "core/textforms.h"

#include <QLocale>
#include <QStringList>

#include <string>

namespace {

// How the locale groups the whole part: the size of the last group and of those before
// it (3 and 3 mostly, 3 and 2 in India). Qt keeps the rule to itself, so it is read off
// the locale's own text of a long number; a locale that shows no groups gets 3 and 3.
struct Grouping {
    qsizetype last = 3;
    qsizetype others = 3;
};

Grouping GroupingOf(const QLocale& locale)
{
    thread_local QLocale cachedFor = QLocale::c();
    thread_local Grouping cached;
    thread_local bool known = false;
    if (known && cachedFor == locale)
        return cached;
    QLocale grouping = locale;
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    const QStringList groups = grouping.toString(1'234'567'890'123'456'789ULL).split(locale.groupSeparator());
    Grouping found;
    if (groups.size() >= 3) {
        // In code points: some locales' digits lie beyond the first plane.
        found.last = groups.at(groups.size() - 1).toUcs4().size();
        found.others = groups.at(groups.size() - 2).toUcs4().size();
        if (found.last < 1 || found.others < 1)
            found = Grouping();
    }
    cachedFor = locale;
    cached = found;
    known = true;
    return found;
}

// `digits` (no sign) grouped as the locale groups, then the decimal point and `decimals`.
QString Compose(bool negative, const QString& digits, const QString& decimals, bool leadingZero)
{
    const QLocale locale;
    QString whole = digits;
    if (whole == QLatin1String("0") && !leadingZero)
        whole.clear();
    const QString group = locale.groupSeparator();
    const Grouping grouping = GroupingOf(locale);
    // Where a separator goes, counted in digits from the right.
    auto separatorBefore = [&](qsizetype fromRight) {
        if (fromRight < grouping.last)
            return false;
        return (fromRight - grouping.last) % grouping.others == 0;
    };
    QString grouped;
    grouped.reserve(whole.size() + whole.size() / 2 * group.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && separatorBefore(whole.size() - i))
            grouped += group;
        grouped += whole.at(i);
    }
    QString text = grouped + locale.decimalPoint() + decimals;
    // -0.001 shows as .00, not as -.00.
    const bool zero = (whole.isEmpty() || whole == QLatin1String("0")) && decimals == QLatin1String("00");
    if (negative && !zero)
        text.prepend(u'-');
    return text;
}

bool IsDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

}  // namespace

QString AmountLimitText()
{
    return QStringLiteral("Amounts and totals go up to ") + TotalText(LargestAmount, true)
        + QStringLiteral(" either way.");
}

qint64 ParseAmount(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // The digits without their point, and how many of them stand before it.
    std::string digits;
    qint64 point = 0;
    while (i < n && IsDigit(text.at(i))) {
        digits += char(text.at(i).unicode());
        ++i;
    }
    point = qint64(digits.size());
    if (i < n && text.at(i) == u'.') {
        ++i;
        while (i < n && IsDigit(text.at(i))) {
            digits += char(text.at(i).unicode());
            ++i;
        }
    }
    if (digits.empty())
        return 0;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        bool down = false;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-')) {
            down = text.at(j) == u'-';
            ++j;
        }
        qint64 exponent = 0;
        for (; j < n && IsDigit(text.at(j)); ++j) {
            // Far beyond any digit count: the value is 0 or beyond the range alike.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text.at(j).unicode() - '0');
        }
        point += down ? -exponent : exponent;
    }
    // Leading zeros say nothing; without them, more than 19 whole digits is too many.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    digits.erase(0, first);
    point -= qint64(first);
    if (point > 19)
        return AmountBeyond;
    // The digit at position k (0 the first), 0 outside the digits.
    auto digitAt = [&](qint64 k) { return k >= 0 && k < qint64(digits.size()) ? digits[std::size_t(k)] - '0' : 0; };
    const qint64 kept = point + 4;  // digits up to the fourth decimal
    quint64 value = 0;
    for (qint64 k = 0; k < kept; ++k) {
        if (value > quint64(LargestAmount) / 10)
            return AmountBeyond;
        value = value * 10 + quint64(digitAt(k));
    }
    const int next = digitAt(kept);
    bool up = next > 5;
    if (next == 5) {
        bool more = false;
        for (qint64 k = std::max<qint64>(kept + 1, 0); k < qint64(digits.size()) && !more; ++k)
            more = digits[std::size_t(k)] != '0';
        up = more || (value % 2 == 1);
    }
    if (up)
        ++value;
    if (value > quint64(LargestAmount))
        return AmountBeyond;
    return negative ? -qint64(value) : qint64(value);
}

qint64 CellAmount(const Cell& amount)
{
    switch (amount.kind()) {
    case Cell::Kind::Empty:
        return 0;
    case Cell::Kind::Amount:
        return amount.amount();
    case Cell::Kind::Whole: {
        qint64 value = 0;
        if (__builtin_mul_overflow(amount.whole(), qint64(10000), &value) || value == AmountBeyond)
            return AmountBeyond;
        return value;
    }
    case Cell::Kind::Real:
        return ParseAmount(ShortestDecimal(amount.real()));
    default:
        return ParseAmount(CellText(amount));
    }
}

Cell AmountCell(qint64 tenThousandths)
{
    if (tenThousandths == AmountBeyond)
        return Cell::fromAmount(AmountBeyond);
    // Significant digits: trailing zeros of the count are no digits of the amount.
    quint64 magnitude = tenThousandths < 0 ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    while (magnitude != 0 && magnitude % 10 == 0)
        magnitude /= 10;
    // Read from its decimal text, such a number's shortest form is that text again.
    if (magnitude < 1'000'000'000'000'000ULL)
        return Cell::fromReal(TenThousandthsText(tenThousandths).toDouble());
    return Cell::fromAmount(tenThousandths);
}

QString AmountText(const Cell& amount)
{
    if (amount.isEmpty())
        return QString();
    if (amount.kind() == Cell::Kind::Text && amount.text().trimmed().isEmpty())
        return QString();
    return TotalText(CellAmount(amount), false);
}

QString AmountText(double value)
{
    return AmountText(Cell::fromReal(value));
}

QString TotalText(qint64 tenThousandths, bool leadingZero)
{
    if (tenThousandths == AmountBeyond)
        return BeyondRangeText;
    const bool negative = tenThousandths < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    quint64 hundredths = magnitude / 100;
    if (magnitude % 100 >= 50)
        ++hundredths;
    const QString digits = QString::number(hundredths / 100);
    const QString decimals = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return Compose(negative, digits, decimals, leadingZero);
}

QString TotalWithSymbol(const QString& symbol, qint64 tenThousandths, bool leadingZero)
{
    if (tenThousandths == AmountBeyond)
        return BeyondRangeText;
    return symbol + TotalText(tenThousandths, leadingZero);
}
