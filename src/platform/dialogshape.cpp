#include "dialogshape.h"

#include "fonts.h"
#include "twips.h"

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
    if (QWidget* parent = dialog.parentWidget())
        dialog.move(parent->window()->mapToGlobal(place.topLeft()));
}

void ShapeBlueScreen(QWidget& screen, const QString& name, const QString& title)
{
    screen.setObjectName(name);
    screen.setWindowTitle(title);
    screen.setFixedSize(Px(9480), Px(6360));
    FontAndBlue(screen);
}
