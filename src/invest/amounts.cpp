#include "amounts.h"

#include <QLocale>

#include <cmath>

namespace {

// `digits` (no sign) grouped by thousands, then the decimal point and `decimals`.
QString Compose(bool negative, const QString& digits, const QString& decimals, bool leadingZero)
{
    const QLocale locale;
    QString whole = digits;
    if (whole == QLatin1String("0") && !leadingZero)
        whole.clear();
    const QString group = locale.groupSeparator();
    QString grouped;
    grouped.reserve(whole.size() + whole.size() / 3 * group.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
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

}  // namespace

QString AmountText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Two decimals in the C locale give the digits; grouping and separators are ours.
    const QString plain = QString::number(std::fabs(value), 'f', 2);
    const qsizetype point = plain.indexOf(u'.');
    return Compose(value < 0, plain.left(point), plain.mid(point + 1), false);
}

QString AmountText(const Cell& amount)
{
    if (amount.isEmpty())
        return QString();
    if (amount.kind() == Cell::Kind::Text && amount.text().trimmed().isEmpty())
        return QString();
    return AmountText(CellNumber(amount));
}

QString TotalText(qint64 tenThousandths, bool leadingZero)
{
    const bool negative = tenThousandths < 0;
    // Magnitude without overflow at the lowest value.
    const quint64 magnitude = negative ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    quint64 hundredths = magnitude / 100;
    if (magnitude % 100 >= 50)
        ++hundredths;
    const QString digits = QString::number(hundredths / 100);
    const QString decimals = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return Compose(negative, digits, decimals, leadingZero);
}
