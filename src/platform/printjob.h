// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Services;
class TextPrinter;

// The first step of every printout: "Continue with Printout." (title "Printer", Yes and
// No); true on Yes.
bool ConfirmPrintout(Services& services);

// The last step of every text printout: NewPage, then EndDoc, then the outcome is
// reported as ReportPrintOutcome does.
void FinishPrintJob(TextPrinter& printer, Services& services);

// For a job that has been ended already (the chart printout ends its own): a printer
// failure is shown with its text (title "Printer", OK only), else a notice such as the
// name of the PDF file written instead (title "Printer", information icon). A job that
// printed normally shows nothing. The program goes on either way.
void ReportPrintOutcome(const TextPrinter& printer, Services& services);
