// SPDX-License-Identifier: GPL-3.0-or-later
#include "printjob.h"

#include "platform/services.h"
#include "platform/textprinter.h"

bool ConfirmPrintout(Services& services)
{
    return services.messageBox(QStringLiteral("Continue with Printout."), QStringLiteral("Printer"), MsgStyle::YesNo)
        == MsgAnswer::Yes;
}

void FinishPrintJob(TextPrinter& printer, Services& services)
{
    printer.newPage();
    printer.endDoc();
    ReportPrintOutcome(printer, services);
}

void ReportPrintOutcome(const TextPrinter& printer, Services& services)
{
    // The printouts never check the printer themselves, so this is the one place a
    // user learns that nothing came out, or where it went instead.
    if (printer.hasFailed())
        services.messageBox(printer.errorText(), QStringLiteral("Printer"), MsgStyle::OkOnly);
    else if (!printer.notice().isEmpty())
        services.messageBox(printer.notice(), QStringLiteral("Printer"), MsgStyle::Information);
}
