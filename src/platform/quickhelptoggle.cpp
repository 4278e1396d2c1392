// SPDX-License-Identifier: GPL-3.0-or-later
#include "quickhelptoggle.h"

#include "helppane.h"

#include <QPushButton>

// Keeps a help pane and its button's caption in step; attach comes first, because open uses both
// pointers.
void QuickHelpToggle::attach(QPushButton* button, HelpPane* pane)
{
    m_button = button;
    m_pane = pane;
    m_open = false;
}

void QuickHelpToggle::open(const QString& text)
{
    // No check for already open, so a second call hands the pane its new text.
    m_open = true;
    m_button->setText(CloseHelpCaption);
    m_pane->showText(text);
}

void QuickHelpToggle::close()
{
    // Also returns before the pointers are touched when nothing was attached yet.
    if (!m_open)
        return;
    m_open = false;
    m_button->setText(QuickHelpCaption);
    m_pane->hide();
}

bool QuickHelpToggle::press(const QString& text)
{
    if (m_open) {
        close();
        return false;
    }
    open(text);
    return true;
}
