#include "dialogshape.h"

#include "fonts.h"
#include "twips.h"

void ShapeBlueDialog(QDialog& dialog, const QRect& place)
{
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setFont(UiFont(8.25));
    dialog.setAutoFillBackground(true);
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, Colours::Blue);
    dialog.setPalette(palette);
    dialog.setFixedSize(place.size());
    if (QWidget* parent = dialog.parentWidget())
        dialog.move(parent->window()->mapToGlobal(place.topLeft()));
}
