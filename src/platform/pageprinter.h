#pragma once

#include "platform/textprinter.h"

#include <QPageSize>
#include <QString>

#include <memory>

// A print job on the system's default printer. Text is set in a fixed-pitch font, one
// print column per character cell, small enough that at least 66 lines of 80 columns
// fit an A4 or Letter page, so a printout's own 55-line pages are never split.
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
