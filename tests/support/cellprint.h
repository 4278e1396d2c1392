// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell.h"

#include <QTest>

// Lets QCOMPARE show a cell's kind and value when two cells differ.
inline char* toString(const Cell& cell)
{
    QString shown;
    switch (cell.kind()) {
    case Cell::Kind::Empty:
        shown = QStringLiteral("empty");
        break;
    case Cell::Kind::Whole:
        shown = QStringLiteral("whole %1").arg(cell.whole());
        break;
    case Cell::Kind::Real:
        shown = QStringLiteral("real %1").arg(cell.real(), 0, 'g', 17);
        break;
    case Cell::Kind::Text:
        shown = QStringLiteral("text \"%1\"").arg(cell.text());
        break;
    case Cell::Kind::Date:
        shown = QStringLiteral("date %1").arg(cell.date().toString(Qt::ISODate));
        break;
    case Cell::Kind::Amount:
        shown = QStringLiteral("amount %1").arg(CellText(cell));
        break;
    }
    return QTest::toString(shown);
}
