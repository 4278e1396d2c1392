// SPDX-License-Identifier: GPL-3.0-or-later
#include "textforms.h"

#include "encodings.h"
#include "programstate.h"

#include "platform/services.h"
#include "platform/typedkey.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

// Turns numbers, dates and typed text into the forms the screens show, and back. Typed numbers
// pass through LeadingNumber, which gives 0 rather than failing, then RoundHalfEven and the clamp
// in WholeValue. TwoDigits goes the other way through FormatHash and RightJustify, so a zero comes
// out blank. ShortDateText and ParseShortDate share the order of day, month and year that
// LocaleDateOrder keeps for each thread.
QString FormatHash(qint64 value)
{
    return value == 0 ? QString() : QString::number(value);
}

QString SignedText(qint64 value)
{
    // A blank takes the place of the minus sign, so 5 gives " 5" and -5 gives "-5", equally wide.
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

QString ShortestDecimal(double value)
{
    // Infinities and NaN have no decimal form and show as 0; negative zero also lands here and
    // loses its sign.
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString TenThousandthsText(qint64 tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // The magnitude of the lowest value does not fit a qint64.
    const quint64 magnitude = negative ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    QString text = QString::number(magnitude / 10000);
    // The remainder needs its leading zeros before the trailing ones go: 10050 leaves 50, padded
    // to "0050", cut to "005", giving "1.005". It is not 0 here, so the loop always stops at some
    // digit.
    if (const quint64 decimals = magnitude % 10000) {
        QString digits = QStringLiteral("%1").arg(decimals, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}

QString RightJustify(const QString& text, int width)
{
    if (width <= 0)
        return QString();
    // A text that is too long loses its right end: "123" in width 2 becomes "12".
    if (text.size() >= width)
        return text.left(width);
    return QString(width - text.size(), u' ') + text;
}

QString ShownTitle(const QString& title)
{
    if (title.size() <= Limits::TitleLength)
        return title;
    return LeftWhole(title, Limits::TitleLength - 1) + u'\u2026';
}

// Reads as much of the start as forms a number and ignores the rest: " 12.5abc" gives 12.5 and
// "abc" gives 0. The accepted characters are collected in a plain string, so the locale has no
// influence.
double LeadingNumber(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;

    std::string number;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        // A plus sign is skipped but not copied, because std::from_chars does not accept one in
        // front.
        if (text.at(i) == u'-')
            number += '-';
        ++i;
    }
    bool digits = false;
    auto takeDigits = [&] {
        while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
            number += static_cast<char>(text.at(i).unicode());
            digits = true;
            ++i;
        }
    };
    takeDigits();
    if (i < n && text.at(i) == u'.') {
        number += '.';
        ++i;
        takeDigits();
    }
    // A sign or a point alone is no number; ".5" and "5." both pass.
    if (!digits)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        // j looks ahead without consuming anything, so "2e" and "2e+" still give 2.
        qsizetype j = i + 1;
        if (j < n && (text.at(j) == u'+' || text.at(j) == u'-'))
            ++j;
        if (j < n && text.at(j).unicode() >= '0' && text.at(j).unicode() <= '9') {
            number += 'e';
            number += std::string(text.mid(i + 1, j - i - 1).toLatin1().constData());
            i = j;
            while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
                number += static_cast<char>(text.at(i).unicode());
                ++i;
            }
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // An exponent too large for a double, as in "1e999", gives 0, not infinity.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

qint64 RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // The limit lies a little below the largest qint64, about 9.22e18, so the casts below stay in
    // range.
    constexpr double limit = 9.2e18;
    if (value >= limit)
        return static_cast<qint64>(limit);
    if (value <= -limit)
        return -static_cast<qint64>(limit);
    // The default rounding mode of the floating-point unit is to nearest, ties to even.
    return static_cast<qint64>(std::nearbyint(value));
}

QString TwoDigits(qint64 value)
{
    return RightJustify(FormatHash(value), 2);
}

int WholeValue(const QString& text)
{
    const qint64 value = RoundHalfEven(LeadingNumber(text));
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int DigitKeyFilter(int& key, Services& services)
{
    if (key == KeyCode::Backspace)
        return key;
    // A refused key is reported twice, as 0 in `key` and as 0 returned, so a caller may use
    // either.
    if (key < '0' || key > '9') {
        key = 0;
        services.beep();
    }
    return key;
}

namespace {

struct DateOrder {
    // Positions 0..2 of day, month and year in the written form.
    QChar parts[3] = {u'M', u'd', u'y'};
    bool padDay = false;    // "dd" rather than "d"
    bool padMonth = false;  // "MM" rather than "M"
    QChar separator = u'/';
    QString format;  // the same as a QDate format
};

// Year, month and day with the month as digits: for locales whose own short form
// names the month or cannot be mirrored.
DateOrder IsoOrder()
{
    DateOrder iso;
    iso.parts[0] = u'y';
    iso.parts[1] = u'M';
    iso.parts[2] = u'd';
    iso.padDay = true;
    iso.padMonth = true;
    iso.separator = u'-';
    return iso;
}

DateOrder ReadLocaleDateOrder(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // Three or more letters stand for a name, which ParseShortDate could not read back, as it
    // takes digits and separators only.
    if (format.contains(QStringLiteral("MMM")) || format.contains(QStringLiteral("ddd")))
        return IsoOrder();
    DateOrder order;
    int found = 0;
    bool separatorSeen = false;
    // Takes each run of one letter as a part: "dd/MM/yyyy" gives day, month, year, with day and
    // month padded. Stopping at three parts also keeps the writes inside `parts`.
    for (qsizetype i = 0; i < format.size() && found < 3; ++i) {
        const QChar c = format.at(i);
        if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype run = 1;
            while (i + run < format.size() && format.at(i + run) == c)
                ++run;
            if (c == u'd')
                order.padDay = run >= 2;
            if (c == u'M')
                order.padMonth = run >= 2;
            order.parts[found++] = c;
            // The loop's own ++i takes the last step of the run.
            i += run - 1;
        } else if (!separatorSeen && (c == u'.' || c == u'-' || c == u'/')) {
            // The first of these three separators serves for both places, and other characters are
            // dropped: "d. M. yyyy" is written as "d.M.yyyy". Without one, the slash stays.
            order.separator = c;
            separatorSeen = true;
        }
    }
    return found < 3 ? IsoOrder() : order;
}

DateOrder WithFormat(DateOrder order)
{
    // Appends to `format`, which must be empty on entry. The year gets four digits whatever the
    // locale says, so "M/d/yy" becomes "M/d/yyyy".
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            order.format += order.separator;
        if (order.parts[k] == u'd')
            order.format += order.padDay ? QStringLiteral("dd") : QStringLiteral("d");
        else if (order.parts[k] == u'M')
            order.format += order.padMonth ? QStringLiteral("MM") : QStringLiteral("M");
        else
            order.format += QStringLiteral("yyyy");
    }
    return order;
}

// Building the order asks the locale for its format text and reads it: far more than
// writing a date, so it is kept until the default locale changes (tests change it).
const DateOrder& LocaleDateOrder()
{
    struct Cached {
        QLocale locale;
        DateOrder order;
    };
    // One copy for each thread, so no lock is needed. The reference returned holds until the same
    // thread asks again after a change of the default locale.
    thread_local std::optional<Cached> cached;
    const QLocale current;
    if (!cached || cached->locale != current)
        cached.emplace(Cached{current, WithFormat(ReadLocaleDateOrder(current))});
    return cached->order;
}

// Collects the digits from the lowest up, then writes them out in reverse: 7 in width 2 gives
// "07". The value must not be negative. Returns the place after the last digit, where the next
// part goes on.
char16_t* WriteDigits(char16_t* out, int value, int width)
{
    char16_t digits[12];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n < width)
        digits[n++] = u'0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

}  // namespace

QString ShortDateFormat()
{
    return LocaleDateOrder().format;
}

QString ShortDateText(QDate date)
{
    if (!date.isValid())
        return QString();
    const DateOrder& order = LocaleDateOrder();
    const int year = date.year();
    // Years QDate writes with a sign or more than four digits keep its own form.
    if (year < 0 || year > 9999)
        return date.toString(order.format);
    // At most ten characters are used: two for the day, two for the month, four for the year and
    // two separators.
    char16_t text[16];
    char16_t* out = text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            *out++ = order.separator.unicode();
        if (order.parts[k] == u'd')
            out = WriteDigits(out, date.day(), order.padDay ? 2 : 1);
        else if (order.parts[k] == u'M')
            out = WriteDigits(out, date.month(), order.padMonth ? 2 : 1);
        else
            out = WriteDigits(out, year, 4);
    }
    return QString(reinterpret_cast<const QChar*>(text), out - text);
}

std::optional<QDate> ParseShortDate(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    // The longest text the loop below can accept has 14 characters, three parts of four digits and
    // two separators, so this turns away nothing readable.
    if (trimmed.isEmpty() || trimmed.size() > 16)
        return std::nullopt;

    int values[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int part = 0;
    for (const QChar c : trimmed) {
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            // Four digits at most keep each value below 10000, so it cannot overflow.
            if (lengths[part] >= 4)
                return std::nullopt;
            values[part] = values[part] * 10 + (c.unicode() - '0');
            ++lengths[part];
        } else if (c == u'.' || c == u'-' || c == u'/') {
            // Refuses an empty part and a third separator; the latter also keeps `part` within the
            // arrays. The separators need not be the locale's, nor alike: "3-4/2025" passes.
            if (lengths[part] == 0 || part == 2)
                return std::nullopt;
            ++part;
        } else {
            return std::nullopt;
        }
    }
    if (part != 2 || lengths[2] == 0)
        return std::nullopt;

    const DateOrder& order = LocaleDateOrder();
    int day = 0, month = 0, year = 0, yearLength = 0;
    for (int k = 0; k < 3; ++k) {
        if (order.parts[k] == u'd') {
            day = values[k];
        } else if (order.parts[k] == u'M') {
            month = values[k];
        } else {
            year = values[k];
            yearLength = lengths[k];
        }
    }
    // One or two digits are placed in a century, four are taken as written, and three are refused
    // as unclear.
    if (yearLength <= 2)
        year = WindowedYear(year, yearLength);
    else if (yearLength == 3)
        return std::nullopt;

    // QDate does the calendar check: month 13, 30 February and year 0 are all invalid.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

int WindowedYear(int year, int digits)
{
    // The count of digits decides, not the value: "0025" stays the year 25, while "25" becomes
    // 2025.
    if (digits > 2)
        return year;
    // 29 gives 2029 and 30 gives 1930.
    return year + (year < 30 ? 2000 : 1900);
}
