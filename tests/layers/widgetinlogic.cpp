// SPDX-License-Identifier: GPL-3.0-or-later
// Never part of the build: the layers test compiles it to show that a logic target
// cannot take a widget header, however it is spelled.
#include "core/programstate.h"

#include <QtWidgets/QPushButton>

int ButtonsOnTheState(const ProgramState& state)
{
    QPushButton button(state.DbTitle);
    return button.text().size();
}
