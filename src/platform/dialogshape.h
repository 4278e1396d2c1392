// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

// A small blue dialog of a screen: modal over the program's window only (so the help F1
// opens from it can still be read), the screens' 8.25-point font, a fixed size, and
// placed at `place` (twips converted) from the top left corner of the screen.
void ShapeBlueDialog(QDialog& dialog, const QRect& place);

// A screen of the program: its object name (the help and the tests know it by that),
// its title, the size of the program's window, and the screens' 8.25-point font on blue.
void ShapeBlueScreen(QWidget& screen, const QString& name, const QString& title);

// A box of a dialog (a spin box, a combo box) named for the tests and screen readers'
// look-up, placed at `place` in pixels and coloured by `style`, the dialog's yellow.
template <typename Box>
Box* PlacedBox(Box* box, const char* name, const QRect& place, const QString& style)
{
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setStyleSheet(style);
    return box;
}
