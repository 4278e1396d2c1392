// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "commandline.h"
#include <functional>

class LBlankForm;
class LotoMenu;
class ScreenHost;
class ScreenRouter;
class Services;
struct ProgramState;

// The running program: the backdrop, the menu over it, and what each menu button does.
class Program : public QObject {
    Q_OBJECT

public:
    Program(ProgramState& state, Services& services);
    ~Program() override;

    // Shows the backdrop with the menu.
    void show();

    LBlankForm* window() const { return m_backdrop; }
    LotoMenu* menu() const { return m_menu; }
    ScreenHost& host() const { return *m_host; }
    ScreenRouter& screens() const { return *m_screens; }

    // Opens files given from outside (the command line, a drop) as the menu's open
    // commands would: the draw file ends on the Database screen, a sheet in the
    // Investment Tracker (shown last when both are given).
    void openFiles(const FilesToOpen& files);

    // "E&xit from Program": true when the program may end (nothing unsaved, or the
    // user chose not to go back and save); then quitRequested is emitted.
    bool exitProgram();

    // At start-up: offers the work kept when the program was last stopped from outside.
    // Draws taken back show on the Database screen, a sheet on the Investment Tracker.
    void offerRecovery();

    // The session is ending: the exit's questions when `mayAsk()` allows them, else the
    // unsaved work kept for the next start. True when the user chose to go back.
    bool answerSessionEnd(const std::function<bool()>& mayAsk);

signals:
    void quitRequested();

private:
    // True when there are draws; otherwise shows the no-records message.
    bool needsDraws();
    void openFile();
    // The import window over the history at `path`; true when its draws are in memory.
    bool importHistory(const QString& path);
    void saveFile();
    void openExtract();
    void openPersonalize();

    ProgramState& m_state;
    Services& m_services;
    LBlankForm* m_backdrop;
    ScreenHost* m_host;
    ScreenRouter* m_screens;
    LotoMenu* m_menu;
};
