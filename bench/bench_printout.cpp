// SPDX-License-Identifier: GPL-3.0-or-later
// The printout of a 2,000-draw database through the real PDF job: the page printer with
// no printer installed, writing its PDF file. Median beside its target; never fails on time.

#include "lottodraws.h"
#include "scriptedservices.h"
#include "timing.h"

#include "core/programstate.h"
#include "editor/distribution.h"
#include "platform/pageprinter.h"
#include "platform/textprinter.h"
#include "shell/dbprintout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int Runs = 21;

// A port on 127.0.0.1 that nobody listens on, so that no print system answers.
int ClosedLocalPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound ? ntohs(addr.sin_port) : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before libcups is first asked, and before Qt learns where the documents go.
    qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(ClosedLocalPort()).toUtf8());
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    QApplication app(argc, argv);
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        std::printf("printout, real PDF: a printer is installed; skipped\n");
        return 0;
    }
    ProgramState state = LottoDraws(2000);
    const QDir documents(home.filePath(QStringLiteral("Documents")));
    int pages = 0;
    qint64 bytes = 0;
    const Timings printout = TimeMilliseconds(Runs, [&] {
        ScriptedServices services;
        std::unique_ptr<TextPrinter> printer = OpenPagePrinter(QStringLiteral("Database printout"));
        PrintDatabaseOn(state, *printer, services);
        pages = printer->page();
    });
    for (const QFileInfo& pdf : documents.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
        bytes = pdf.size();
        // Kept on request, to compare printouts.
        if (!qEnvironmentVariableIsEmpty("BREVANTO_KEEP_PDF"))
            QFile::copy(pdf.filePath(), qEnvironmentVariable("BREVANTO_KEEP_PDF"));
        QFile::remove(pdf.filePath());
    }
    std::printf("database printout, real PDF, 2,000 draws: median %.2f ms  worst %.2f ms  (%d pages, %lld bytes; "
                "target < 40 ms)\n",
                printout.median, printout.worst, pages, static_cast<long long>(bytes));
    return 0;
}
