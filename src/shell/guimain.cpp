// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrop.h"
#include "commandline.h"
#include "guimodule.h"
#include "guistart.h"
#include "lotomenu.h"
#include "outsidestop.h"
#include "program.h"
#include "startup.h"

#include "core/programstate.h"
#include "platform/afterpaint.h"
#include "platform/fonts.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <type_traits>

namespace {

// The longest the start waits for the menu's first paint before it goes on without it.
constexpr int FirstFrameWait = 500;

}  // namespace

int StartProgramWindows(int* argc, char** argv,
                        const std::function<void(QApplication& app, Program& program)>& beforeShow)
{
    QApplication::setApplicationName(QStringLiteral("brevanto"));
    QApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brevanto.Brevanto"));
    QStringList raw;
    for (int i = 0; i < *argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));
    // The program has answered the command line already; only Qt's own options are new here.
    const ToolkitOptions toolkit = SplitToolkitOptions(raw);
    QApplication app(*argc, argv);
    // Read again without the options Qt took for itself; before start-up changes folder.
    const CommandLine command = ParseCommandLine(app.arguments(), QDir::currentPath());
    int status = 0;
    if (AnswerOnTerminal(command, status))
        return status;
    for (const QString& ignored : command.files.ignored)
        std::fprintf(stderr,
                     "brevanto: %s is neither a draw database (.lto), a draw history (.csv, .txt, .tsv) nor an "
                     "investment sheet (.inv)\n",
                     ignored.toLocal8Bit().constData());
    // The classic bevelled controls the screens were drawn for, unless the user chose a
    // style of Qt's (-style, or QT_STYLE_OVERRIDE), which Qt has already set.
    const bool styleChosen = toolkit.style || !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE");
    if (!styleChosen) {
        if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
            QApplication::setStyle(style);
    }
    QApplication::setFont(UiFont(9, false));

    ProgramState state;
    RealServices services;
    StartUp(state, services);
    services.setSampleFolder(ProgramFolder());

    Program program(state, services);
    services.setWindow(program.window());
    QObject::connect(&program, &Program::quitRequested, &app, &QApplication::quit, Qt::QueuedConnection);
    if (beforeShow)
        beforeShow(app, program);
    program.show();
    // The menu is on the screen first: then the stops from outside are taken over, work
    // kept from a stopped run is offered, and the files named are opened, so that the
    // questions and the files' messages stand over the menu. Until then nothing can be
    // unsaved. A menu never painted (a start hidden or minimised) waits no longer than
    // the timer.
    std::optional<OutsideStop> stops;
    bool started = false;
    const auto afterFirstFrame = [&] {
        if (started)
            return;
        started = true;
        // Kept from here on: a signal, a lost display or the session's end keep unsaved work.
        stops.emplace(state, program, app);
        program.offerRecovery();
        if (!command.files.isEmpty())
            program.openFiles(command.files);
    };
    new AfterPaint(
        &program, [&program](QWidget* painted) { return painted == program.menu(); }, afterFirstFrame);
    QTimer::singleShot(FirstFrameWait, &program, afterFirstFrame);
    return app.exec();
}

extern "C" __attribute__((visibility("default"))) int BrevantoGuiMain(int* argc, char** argv)
{
    static_assert(std::is_same_v<decltype(&BrevantoGuiMain), BrevantoGuiMainFunction>);
    return StartProgramWindows(argc, argv);
}
