// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textprinter.h"

#include <QPageSize>
#include <QString>

#include <memory>

// A print job on the system's default printer. Text is set in a fixed-pitch font, one
// print column per character cell; every page holds PrintedPageLines lines spread over
// its whole height, in the largest font that leaves at least 80 columns across, so a
// printout's own pages fill the sheet and are never split.
// With no printer installed the job is written as a PDF file in the user's documents
// folder and the job's notice names the file. A printer that cannot be started or
// fails sets the job's error text; nothing is thrown. Never null.
std::unique_ptr<TextPrinter> OpenPagePrinter(const QString& jobName);

// How the page printer fills a page of the given size: the font size in points and the
// lines and print columns that fit inside the margins it keeps.
struct PageTextFit {
    double pointSize = 0;
    int linesPerPage = 0;
    int columns = 0;
};
PageTextFit FitPageText(const QPageSize& pageSize);
