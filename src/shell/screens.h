// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screenid.h"

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>

class Services;
struct ProgramState;

template <class Screen>
struct ScreenOf;

// One signal of a screen, connected by the shell to what it does about it. Only ScreenOf
// makes one, from a signal of the class its row builds.
class ScreenSignal {
public:
    ScreenSignal() = default;

    explicit operator bool() const { return bool(m_connect); }
    // Connects `then` to the signal of `screen`, which the same row built.
    void operator()(QWidget* screen, std::function<void()> then) const { m_connect(screen, std::move(then)); }
    // The signal itself, for a test to raise as the screen's button does.
    const QMetaMethod& method() const { return m_method; }

private:
    template <class Screen>
    friend struct ScreenOf;

    template <class Screen>
    static ScreenSignal of(void (Screen::*signal)())
    {
        ScreenSignal made;
        made.m_method = QMetaMethod::fromSignal(signal);
        made.m_connect = [signal](QWidget* screen, std::function<void()> then) {
            Q_ASSERT(qobject_cast<Screen*>(screen));
            QObject::connect(static_cast<Screen*>(screen), signal, screen, std::move(then));
        };
        return made;
    }

    QMetaMethod m_method;
    std::function<void(QWidget* screen, std::function<void()> then)> m_connect;
};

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

// The row of a screen of class `Screen`, which is named once: the screen built and the
// signals connected are all of that class, so a row cannot pair a screen with another
// screen's signal. The fields are ScreenRow's, the signals as members of `Screen`.
template <class Screen>
struct ScreenOf {
    using Signal = void (Screen::*)();
    struct Opening {
        Signal request;
        ScreenId opens;
    };

    ScreenId id;
    QString helpTopic = {};
    // Unless given, the screen is built from the program's state and services.
    Screen* (*build)(ProgramState&, Services&) = nullptr;
    bool persistent = false;
    bool freshBoxes = true;
    Signal exit = nullptr;
    ScreenId exitTo = ScreenId::Menu;
    QList<Opening> opens = {};

    operator ScreenRow() const
    {
        Screen* (*make)(ProgramState&, Services&) = build;
        if constexpr (std::is_constructible_v<Screen, ProgramState&, Services&>) {
            if (!make)
                make = [](ProgramState& state, Services& services) { return new Screen(state, services); };
        }
        Q_ASSERT(make);
        ScreenRow row{
            .id = id,
            .helpTopic = helpTopic,
            .build = [make](ProgramState& state, Services& services) -> QWidget* { return make(state, services); },
            .persistent = persistent,
            .freshBoxes = freshBoxes,
            .exitTo = exitTo};
        if (exit)
            row.exit = ScreenSignal::of(exit);
        for (const Opening& opening : opens)
            row.opens.append(ScreenOpening{ScreenSignal::of(opening.request), opening.opens});
        return row;
    }
};

// The program's screens, the menu first.
QList<ScreenRow> ProgramScreens();
