// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell.h"
#include "core/programstate.h"
#include "invest/sheet.h"

#include <QStringList>

// Sheets written as "description|amount" per row: an empty part is an empty cell, an
// amount is a real number as typed.
inline CellTable SheetOf(const QStringList& rows)
{
    CellTable sheet = NewInvSheet();
    for (int i = 0; i < rows.size(); ++i) {
        const QString description = rows[i].section(u'|', 0, 0);
        const QString amount = rows[i].section(u'|', 1);
        if (!description.isEmpty())
            sheet(0, i + 1) = Cell::fromText(description);
        if (!amount.isEmpty())
            sheet(1, i + 1) = Cell::fromReal(amount.toDouble());
    }
    return sheet;
}

// A fresh state holding `rows`, calculated when `calculate`.
inline ProgramState StateWithSheet(const QStringList& rows, bool calculate = true)
{
    ProgramState state;
    state.CurrencySymbol = QStringLiteral("$");
    state.InvSheet = SheetOf(rows);
    if (calculate)
        CalculateSheet(state);
    return state;
}
