// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on a real X server: from the exec of a fresh process until the menu's window
// is first on the screen (its expose event handled, painted, and taken by the server),
// with the program's own style and font; beside it a bare Qt window (bare_window)
// started the same way, and the ratio of the two. Resident memory with the menu up.
// The X server is a private Xvfb on the first free display; without Xvfb the figures
// are skipped. Runs alternate between the windows, after one warm-up each. Never fails
// on time. The program starts through StartProgramWindows, the function its windows'
// module runs; what that leaves until the menu is painted (the stops from outside taken
// over, the recovery offer, the files named) comes after the figure, as it does for users.
//
// The floor is the bare window with one word in it. A window with no letter never starts
// the font system before it is on the screen (it does so on its way out), and that start
// is most of what any window with text pays over an empty one, so an empty window is
// printed beside it, not held to.

#include "exposed.h"
#include "privatex.h"
#include "timing.h"

#include "shell/guistart.h"
#include "shell/lotomenu.h"
#include "shell/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

constexpr int Runs = 15;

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

// The program's own start-up, the very function the windows' module starts with, up to
// the event loop. Prints when the menu was on the screen, the resident memory then and
// the window's size. It is given no argument but the program's name: the rest of the
// command line is the benchmark's.
int RunProgram(char* argv[])
{
    int argc = 1;
    return StartProgramWindows(&argc, argv, [](QApplication& app, Program& program) {
        QWidget* window = program.menu()->window();
        window->winId();  // the window system's window, watched before it is shown
        auto* watch = new FirstExpose(window->windowHandle(), [&app, window](long long shown) {
            std::printf("%lld %ld %d %d\n", shown, ResidentKilobytes(), window->width(), window->height());
            std::fflush(stdout);
            app.exit(0);
        });
        watch->setParent(&program);
    });
}

// Starts `program` with `args` and returns its first line of output split at blanks,
// with the time from just before the start until the first figure on the line.
struct Started {
    double milliseconds = 0;
    QList<QByteArray> figures;
};

std::optional<Started> StartOnce(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    const long long start = MonotonicNanoseconds();
    child.start(program, args);
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    bool ok = false;
    const long long shown = figures.value(0).toLongLong(&ok);
    if (!ok || shown < start)
        return std::nullopt;
    return Started{double(shown - start) / 1e6, figures};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--program") == 0)
        return RunProgram(argv);

    QCoreApplication app(argc, argv);
    const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bare_window"));
    PrivateX x;
    QString why;
    const QString display = x.start(why);
    if (display.isEmpty()) {
        std::printf("start-up on X: skipped, %s\n", qPrintable(why));
        return 0;
    }

    // Both start as they would on a desktop, with a home of their own: nothing of the
    // user's settings or displays.
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList programArgs{QStringLiteral("--program")};

    // The first start copies the sample database and fills the caches; not counted.
    const std::optional<Started> warm = StartOnce(self, programArgs, env);
    if (!warm || warm->figures.size() != 4) {
        std::printf("start-up on X: the program did not show its menu on %s; skipped\n", qPrintable(display));
        return 0;
    }
    const QStringList bareArgs{QString::fromLatin1(warm->figures[2]), QString::fromLatin1(warm->figures[3])};
    if (!StartOnce(bare, bareArgs, env)) {
        std::printf("start-up on X: %s did not show its window; skipped\n", qPrintable(bare));
        return 0;
    }

    const QStringList textArgs = bareArgs + QStringList{QStringLiteral("Brevanto")};
    std::vector<double> program, empty, texted, ratios, emptyRatios, memory;
    for (int run = 0; run < Runs; ++run) {
        const std::optional<Started> menu = StartOnce(self, programArgs, env);
        const std::optional<Started> lettered = StartOnce(bare, textArgs, env);
        const std::optional<Started> plain = StartOnce(bare, bareArgs, env);
        if (!menu || menu->figures.size() != 4 || !plain || !lettered) {
            std::printf("start-up run %d did not finish\n", run);
            continue;
        }
        program.push_back(menu->milliseconds);
        texted.push_back(lettered->milliseconds);
        empty.push_back(plain->milliseconds);
        ratios.push_back(menu->milliseconds / lettered->milliseconds);
        emptyRatios.push_back(menu->milliseconds / plain->milliseconds);
        memory.push_back(menu->figures[1].toDouble() / 1024.0);
    }
    if (program.empty())
        return 0;
    std::printf("start-up on X (%s), exec until first on the screen, %zu runs each in turn:\n", qPrintable(display),
                program.size());
    std::printf("  bare Qt window of %s x %s with one label: median %.1f ms\n", warm->figures[2].constData(),
                warm->figures[3].constData(), Summarize(texted).median);
    std::printf("  the same window with nothing in it: median %.1f ms; the menu takes %.2fx that\n",
                Summarize(empty).median, Summarize(emptyRatios).median);
    // Within three times the medians measured on one core.
    Report("start-up to the menu exposed, on X", Summarize(program).median, "ms", 90);
    Report("start-up against a bare Qt window with one label (median of pairs)", Summarize(ratios).median, "x", 1.2,
           Budget::AtMost);
    Report("resident memory with the menu exposed", Summarize(memory).median, "MB", 90);
    return 0;
}
