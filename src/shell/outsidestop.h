// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class Program;
class QGuiApplication;
class QSocketNotifier;
struct ProgramState;

// Keeps the unsaved work in the recovery files when the program is stopped from outside:
// SIGTERM, SIGHUP, SIGINT and SIGQUIT, the display going away (Qt then ends the process through exit()),
// and the end of the session, which asks the exit's questions where it lets the program
// ask. One for the run, from before the event loop until it returns.
class OutsideStop : public QObject {
    Q_OBJECT

public:
    OutsideStop(ProgramState& state, Program& program, QGuiApplication& app);
    // The program ends as it should: nothing more to keep; the signals are the system's again.
    ~OutsideStop() override;

private:
    void signalled();

    ProgramState& m_state;
    Program& m_program;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;  // this run's files are a running copy's
    QSocketNotifier* m_notifier = nullptr;
};
