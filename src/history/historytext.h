// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The text of a history: its bytes decoded, cut into lines and the lines into fields.

enum class HistorySeparator { Comma, Semicolon, Tab, Blanks };

// The text of a history, decoded and cut into lines.
struct HistoryText {
    QStringList lines;
    QString problem;  // why it cannot be a history at all (empty, binary); empty when fine
};

// UTF-8, with or without its byte-order mark, when the bytes are valid UTF-8; else
// Windows-1252. Lines end at CR LF, LF or CR; a file with NUL bytes or none of a
// history's lines is refused with a message.
HistoryText DecodeHistory(QByteArrayView bytes);

// The fields of one line under a separator: quotes group a field and "" is a quote;
// fields are trimmed.
QStringList SplitHistoryLine(const QString& line, HistorySeparator separator);

// Whether a line holds nothing but blanks; such lines are passed over everywhere.
bool IsBlankLine(const QString& line);

// A whole number written with digits only (six at most); nothing for anything else.
std::optional<int> PlainNumber(QStringView text);

// The numbers of a field holding a whole draw: "03 12 19" or "3-12-19".
QList<QStringView> DrawTokens(QStringView field);

// The field in `column`, empty past the line's end or for column -1.
QString FieldAt(const QStringList& fields, int column);
