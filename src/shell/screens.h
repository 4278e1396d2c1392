// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screenid.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

class Services;
struct ProgramState;

// One signal of a screen, connected by the shell to what it does about it.
using ScreenSignal = std::function<void(QWidget* screen, std::function<void()> then)>;

// The signal `signal` of screens of class `Screen`.
template <class Screen>
ScreenSignal SignalOf(void (Screen::*signal)())
{
    return [signal](QWidget* screen, std::function<void()> then) {
        QObject::connect(static_cast<Screen*>(screen), signal, screen, std::move(then));
    };
}

// A screen button that opens another screen. The screen it is on is hidden and kept
// meanwhile; the opened screen's exit brings it back as it was.
struct ScreenOpening {
    ScreenSignal request;
    ScreenId opens;
};

// All the shell knows of one screen.
struct ScreenRow {
    ScreenId id;
    // The anchor of its section in the how-to-use document, for F1.
    QString helpTopic = {};
    // Builds the screen; a screen is built afresh on every opening, unless `persistent`.
    std::function<QWidget*(ProgramState&, Services&)> build = {};
    bool persistent = false;
    // Opening it forgets a box clicked on the screen before: the first key typed into a
    // box here still replaces what the box shows.
    bool freshBoxes = true;
    // Its exit button, and where that goes when the screen was not opened from a kept one.
    ScreenSignal exit = {};
    ScreenId exitTo = ScreenId::Menu;
    // The other screens it opens.
    QList<ScreenOpening> opens = {};
};

// The program's screens, the menu first.
QList<ScreenRow> ProgramScreens();
