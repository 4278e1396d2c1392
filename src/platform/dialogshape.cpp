// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogshape.h"

#include "fonts.h"
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

void FontAndBlue(QWidget& widget)
{
    widget.setFont(UiFont(8.25));
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Colours::Blue);
    widget.setPalette(palette);
}

}  // namespace

void ShapeBlueDialog(QDialog& dialog, const QRect& place)
{
    dialog.setWindowModality(Qt::WindowModal);
    FontAndBlue(dialog);
    dialog.setFixedSize(place.size());
    // The place is counted from the corner of the screen the program's window stands on,
    // wherever that window was moved.
    QWidget* parent = dialog.parentWidget();
    QScreen* screen = parent ? parent->window()->screen() : QGuiApplication::primaryScreen();
    dialog.move((screen ? screen->geometry().topLeft() : QPoint()) + place.topLeft());
}

void ShapeBlueScreen(QWidget& screen, const QString& name, const QString& title)
{
    screen.setObjectName(name);
    screen.setWindowTitle(title);
    screen.setFixedSize(Px(9480), Px(6360));
    FontAndBlue(screen);
}
