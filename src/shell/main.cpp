// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrop.h"
#include "commandline.h"
#include "outsidestop.h"
#include "program.h"
#include "startup.h"

#include "core/programstate.h"
#include "platform/fonts.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The command line's answer on the terminal; true when the program is to end here. An
// answer that could not be written (a full disc, a closed pipe) is a failure.
bool Answered(const CommandLine& command, int& status)
{
    FILE* stream = command.action == CommandLine::Action::Refused ? stderr : stdout;
    if (command.action == CommandLine::Action::Run)
        return false;
    std::fputs(command.output.toLocal8Bit().constData(), stream);
    const bool written = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    const int error = errno;
    status = command.action == CommandLine::Action::Refused ? 2 : 0;
    if (!written && status == 0) {
        std::fprintf(stderr, "brevanto: cannot write the answer: %s\n", std::strerror(error));
        status = 1;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("brevanto"));
    QApplication::setOrganizationName(QString());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brevanto.Brevanto"));
    int status = 0;
    // The command line is answered before any display is needed: Qt's own options are
    // left to Qt, anything else unknown is refused here.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));
    const ToolkitOptions toolkit = SplitToolkitOptions(raw);
    if (Answered(ParseCommandLine(toolkit.rest, QDir::currentPath()), status))
        return status;
    QApplication app(argc, argv);
    // Read again without the options Qt took for itself; before start-up changes folder.
    const CommandLine command = ParseCommandLine(app.arguments(), QDir::currentPath());
    if (Answered(command, status))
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
    program.show();
    // Kept from here on: a signal, a lost display or the session's end keep unsaved work.
    OutsideStop stops(state, program, app);
    // Once the window is up, so that the questions and the file's messages stand over it:
    // work kept from a stopped run is offered first, then the files named are opened.
    QTimer::singleShot(0, &program, [&] {
        program.offerRecovery();
        if (!command.files.isEmpty())
            program.openFiles(command.files);
    });
    return app.exec();
}
