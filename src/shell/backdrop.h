// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

// LBlankForm: the blue window behind every screen, for the whole run.
class LBlankForm : public QWidget {
    Q_OBJECT

public:
    LBlankForm();

    // Asked when the window manager's close button is pressed; true lets the window close.
    void setCloseGuard(std::function<bool()> guard) { m_guard = std::move(guard); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool()> m_guard;
};
