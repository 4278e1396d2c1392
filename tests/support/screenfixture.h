#pragma once

#include "platform/screenhost.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

// One screen on a backdrop the size of the program's window, opened by a screen host
// over a stand-in menu, as the program shows it.
struct ScreenOnBackdrop {
    std::unique_ptr<QWidget> backdrop;
    ScreenHost* host = nullptr;  // owned by the backdrop
    QWidget* menu = nullptr;     // owned by the backdrop, named "Menu"

    // A fresh backdrop with `build` registered for `id`, opened, shown and active. The
    // screen opened, or nothing when the window did not become active.
    QWidget* open(ScreenId id, ScreenHost::Builder build)
    {
        backdrop = std::make_unique<QWidget>();
        backdrop->setFixedSize(632, 424);
        host = new ScreenHost(backdrop.get());
        menu = new QWidget(backdrop.get());
        menu->setObjectName(QStringLiteral("Menu"));
        host->setPersistent(menu);
        host->setBuilder(ScreenId::Menu, [this] { return menu; });
        host->setBuilder(id, std::move(build));
        host->open(id);
        backdrop->show();
        backdrop->activateWindow();
        if (!QTest::qWaitForWindowActive(backdrop.get()))
            return nullptr;
        return host->current();
    }
};
