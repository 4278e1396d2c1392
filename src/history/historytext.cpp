// SPDX-License-Identifier: GPL-3.0-or-later
#include "historytext.h"

#include "core/commafields.h"

#include <QStringDecoder>

HistoryText DecodeHistory(QByteArrayView bytes)
{
    HistoryText text;
    if (bytes.contains('\0')) {
        text.problem = QStringLiteral("This file holds no text, so it cannot be a draw history.");
        return text;
    }
    QByteArrayView body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(body);
    if (utf8.hasError())
        decoded = DecodeWindows1252(body);

    qsizetype start = 0;
    for (qsizetype i = 0; i <= decoded.size(); ++i) {
        if (i == decoded.size() || decoded[i] == u'\n' || decoded[i] == u'\r') {
            if (i < decoded.size() || i > start)
                text.lines.append(decoded.mid(start, i - start));
            if (i + 1 < decoded.size() && decoded[i] == u'\r' && decoded[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    while (!text.lines.isEmpty() && IsBlankLine(text.lines.last()))
        text.lines.removeLast();
    if (text.lines.isEmpty())
        text.problem = QStringLiteral("This file is empty: there are no draws to import.");
    return text;
}

QStringList SplitHistoryLine(const QString& line, HistorySeparator separator)
{
    QStringList fields;
    if (separator == HistorySeparator::Blanks) {
        qsizetype start = -1;
        for (qsizetype i = 0; i <= line.size(); ++i) {
            const bool apart = i == line.size() || line[i].isSpace();
            if (apart) {
                if (start >= 0)
                    fields.append(line.mid(start, i - start));
                start = -1;
            } else if (start < 0) {
                start = i;
            }
        }
        return fields;
    }
    const QChar mark = separator == HistorySeparator::Comma ? QChar(u',')
        : separator == HistorySeparator::Semicolon          ? QChar(u';')
                                                            : QChar(u'\t');
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == mark) {
            fields.append(field.trimmed());
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field.trimmed());
    return fields;
}

bool IsBlankLine(const QString& line)
{
    for (const QChar c : line) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

std::optional<int> PlainNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QList<QStringView> DrawTokens(QStringView field)
{
    QList<QStringView> tokens;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= field.size(); ++i) {
        const bool apart = i == field.size() || field[i].isSpace() || field[i] == u'-';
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

QString FieldAt(const QStringList& fields, int column)
{
    return column >= 0 && column < fields.size() ? fields[column] : QString();
}
