// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickprintout.h"

#include "picknumbers.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/printjob.h"
#include "platform/textprinter.h"

#include <algorithm>

void PrintPickSets(const ProgramState& state, const PickFromTexts& texts, TextPrinter& printer, Services& services)
{
    const int picks = std::clamp(state.PickCount - 1, 0, int(state.PickSets.size()) - 1);
    const int sets = std::clamp(state.EntryCount, 0, 10);

    printer.printLine();
    printer.printLine();
    printer.tab(2);
    printer.printLine(texts.PickFromPrefix);
    printer.printLine();
    printer.tab(2);
    printer.printLine(texts.PickFromList);
    const int second = std::clamp(SecondPickCount(state), 0, int(state.PickSets.size()) - 1 - picks);
    if (second > 0) {
        printer.tab(2);
        printer.printLine(SecondPoolFromText(state));
    }
    printer.tab(3);
    printer.printLine(QString(74, u'_'));
    printer.printLine();
    for (int s = 1; s <= sets; ++s) {
        for (int j = 1; j <= picks; ++j) {
            printer.tab(5 * j);
            printer.print(RightJustify(FormatHash(state.PickSets[size_t(j)][size_t(s)]), 3));
        }
        // The second pool after the main numbers, as a draw is written: " + 7", " + 3 9".
        QString pool;
        for (int k = 1; k <= second; ++k)
            pool += QStringLiteral(" ") + QString::number(state.PickSets[size_t(picks) + size_t(k)][size_t(s)]);
        if (!pool.isEmpty())
            printer.print(QStringLiteral(" +") + pool);
        printer.endLine();
        printer.tab(3);
        printer.printLine(QString(5 * qsizetype(picks) + (pool.isEmpty() ? 0 : 2 + pool.size()), u'_'));
        printer.printLine();
    }
    FinishPrintJob(printer, services);
}
