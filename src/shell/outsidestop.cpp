// SPDX-License-Identifier: GPL-3.0-or-later
#include "outsidestop.h"

#include "program.h"
#include "programfilekinds.h"
#include "recovery.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler only writes the signal's number into the pipe; the event loop does the rest.
int g_pipe[2] = {-1, -1};
const ProgramState* g_state = nullptr;
QString* g_folder = nullptr;
// Ctrl+C (SIGINT) and Ctrl+\ (SIGQUIT) in the terminal stop the program as surely as SIGTERM.
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
bool g_handled[std::size(Signals)] = {};

extern "C" void OnStopSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Qt's X connection ends the process through exit() when the display goes away; the
// handler runs then, on the main thread, with the program's objects still alive.
extern "C" void KeepAtExit()
{
    if (g_state && g_folder)
        KeepUnsavedWork(*g_state, *g_folder);
}

}  // namespace

OutsideStop::OutsideStop(ProgramState& state, Program& program, QGuiApplication& app)
    : m_state(state), m_program(program), m_folder(RecoveryFolder()), m_lock(LockRecovery(m_folder))
{
    g_state = &m_state;
    g_folder = &m_folder;
    // The rows of the file kinds are made first, so that they are still there when the
    // handler runs at exit.
    ProgramFileKinds();
    static const bool registered = std::atexit(KeepAtExit) == 0;
    Q_UNUSED(registered);

    if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) == 0) {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &OutsideStop::signalled);
        for (std::size_t i = 0; i < std::size(Signals); ++i) {
            struct sigaction before {};
            sigaction(Signals[i], nullptr, &before);
            // A signal ignored from the start (nohup, a script's background job) stays ignored.
            if (before.sa_handler == SIG_IGN)
                continue;
            struct sigaction action {};
            action.sa_handler = OnStopSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            g_handled[i] = sigaction(Signals[i], &action, nullptr) == 0;
        }
    }

#if QT_CONFIG(sessionmanager)
    connect(&app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (m_program.answerSessionEnd([&manager] { return manager.allowsInteraction(); }))
            manager.cancel();
    });
#else
    Q_UNUSED(app);
#endif
}

OutsideStop::~OutsideStop()
{
    g_state = nullptr;
    g_folder = nullptr;
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        if (g_handled[i])
            std::signal(Signals[i], SIG_DFL);
        g_handled[i] = false;
    }
    delete m_notifier;
    m_notifier = nullptr;
    for (int& end : g_pipe) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

void OutsideStop::signalled()
{
    unsigned char byte = 0;
    if (read(g_pipe[0], &byte, 1) != 1)
        return;
    KeepUnsavedWork(m_state, m_folder);
    g_state = nullptr;
    // Ended by the signal itself, so that whoever sent it sees it obeyed.
    const int number = byte;
    std::signal(number, SIG_DFL);
    std::raise(number);
    std::_Exit(128 + number);
}
