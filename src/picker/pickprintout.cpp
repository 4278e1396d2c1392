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
    printer.tab(3);
    printer.printLine(QString(74, u'_'));
    printer.printLine();
    for (int s = 1; s <= sets; ++s) {
        for (int j = 1; j <= picks; ++j) {
            printer.tab(5 * j);
            printer.print(RightJustify(FormatHash(state.PickSets[size_t(j)][size_t(s)]), 3));
        }
        printer.endLine();
        printer.tab(3);
        printer.printLine(QString(5 * qsizetype(picks), u'_'));
        printer.printLine();
    }
    FinishPrintJob(printer, services);
}
