// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons.h"

#include "fonts.h"

QPushButton* ScreenButton(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(UiFont(9.75));
    button->setAutoDefault(true);
    return button;
}
