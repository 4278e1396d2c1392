// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the menu shown, and resident memory with the menu up. Each figure comes
// from a fresh process (the program starts once per run); the median of the runs is
// printed beside its target. Never fails on time.
#include "timing.h"

#include "core/programstate.h"
#include "platform/realservices.h"
#include "shell/backdrop.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int RunOnce(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication::setApplicationName(QStringLiteral("brevanto"));
    QApplication app(argc, argv);
    ProgramState state;
    RealServices services;
    StartUp(state, services);
    Program program(state, services);
    services.setWindow(program.window());
    program.show();
    if (!QTest::qWaitForWindowExposed(program.window()))
        return 2;
    QCoreApplication::processEvents();
    const qint64 ms = clock.elapsed();
    std::printf("%lld %ld\n", static_cast<long long>(ms), ResidentKilobytes());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--once") == 0)
        return RunOnce(argc, argv);

    QTemporaryDir home;
    std::vector<double> times;
    std::vector<double> memory;
    for (int run = 0; run < 7; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--once")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            std::printf("start-up run %d did not finish\n", run);
            continue;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() == 2) {
            times.push_back(figures[0].toDouble());
            memory.push_back(figures[1].toDouble() / 1024.0);
        }
    }
    std::printf("start-up to the menu shown: median %.0f ms over %zu runs (target < 500 ms)\n",
                Summarize(times).median, times.size());
    std::printf("resident memory with the menu shown: median %.1f MB (target < 100 MB)\n",
                Summarize(memory).median);
    return 0;
}
