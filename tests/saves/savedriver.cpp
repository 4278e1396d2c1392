// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one kind of file through the program's own save, for tests that kill it
// mid-save or give it too little room.
//
//   savedriver KIND loop FOLDER   saves contents 0 and 1 in turn until killed; prints
//                                 "ready MICROSECONDS" (the time one save took) once
//                                 both have been saved
//   savedriver KIND once FOLDER   saves content 0 once and prints what happened:
//                                 "message TEXT|TITLE|STYLE" lines, then
//                                 "changed N" and "written 0|1"
//
// KIND is draws, sheet or settings.

#include "savekinds.h"

#include <QElapsedTimer>

#include <cstdio>

#include <signal.h>
#include <sys/prctl.h>

namespace {

void Say(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool Failed(const SaveResult& result)
{
    return !result.messages.isEmpty() || !result.written;
}

int Loop(SaveKind kind, const QString& folder)
{
    ProgramState contents[2] = {SaveContent(kind, 0), SaveContent(kind, 1)};
    // A driver left behind by a test that died stops on its own.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    QElapsedTimer running;
    running.start();
    QElapsedTimer timer;
    for (qint64 saves = 0; running.elapsed() < 60'000; ++saves) {
        timer.start();
        const SaveResult result = SaveInto(kind, contents[saves % 2], folder);
        if (Failed(result)) {
            Say(QStringLiteral("failed"));
            return 1;
        }
        if (saves == 1)
            Say(QStringLiteral("ready %1").arg(timer.nsecsElapsed() / 1000));
    }
    return 0;
}

int Once(SaveKind kind, const QString& folder)
{
    ProgramState state = SaveContent(kind, 0);
    const SaveResult result = SaveInto(kind, state, folder);
    for (const auto& message : result.messages)
        Say(QStringLiteral("message %1|%2|%3").arg(message.text, message.title).arg(message.style));
    Say(QStringLiteral("changed %1").arg(result.changed));
    Say(QStringLiteral("written %1").arg(result.written ? 1 : 0));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: savedriver draws|sheet|settings loop|once FOLDER\n");
        return 2;
    }
    const auto kind = SaveKindNamed(QString::fromLocal8Bit(argv[1]));
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString folder = QString::fromLocal8Bit(argv[3]);
    if (!kind || (mode != QLatin1String("loop") && mode != QLatin1String("once"))) {
        std::fprintf(stderr, "savedriver: unknown kind or mode\n");
        return 2;
    }
    return mode == QLatin1String("loop") ? Loop(*kind, folder) : Once(*kind, folder);
}
