// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/screenhost.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>
#include <type_traits>

// One screen on a backdrop the size of the program's window, presented by a screen host
// over a stand-in menu, as the program shows it; the screen's exit brings the menu back.
struct ScreenOnBackdrop {
    std::unique_ptr<QWidget> backdrop;
    ScreenHost* host = nullptr;  // owned by the backdrop
    QWidget* menu = nullptr;     // owned by the backdrop, named "Menu"

    // A fresh backdrop with the screen `build` makes presented, shown and active. The
    // screen, or nothing when the window did not become active.
    template <class Build>
    QWidget* open(Build build)
    {
        backdrop = std::make_unique<QWidget>();
        backdrop->setFixedSize(632, 424);
        host = new ScreenHost(backdrop.get());
        menu = new QWidget(backdrop.get());
        menu->setObjectName(QStringLiteral("Menu"));
        host->setPersistent(menu);
        auto* screen = build();
        using Screen = std::remove_pointer_t<decltype(screen)>;
        QObject::connect(screen, &Screen::ExitRequested, host, [this] { host->present(menu); });
        host->present(screen);
        backdrop->show();
        backdrop->activateWindow();
        if (!QTest::qWaitForWindowActive(backdrop.get()))
            return nullptr;
        return host->current();
    }
};
