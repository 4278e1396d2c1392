#pragma once

#include "twips.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>

// A label as every screen draws them: a single black border, black text on `back` (an
// invalid colour leaves the parent's background showing), the text shown as typed.
QLabel* BoxedLabel(QWidget* parent, const char* name, const QRect& place, const QString& text,
                   const QColor& back = Colours::Cyan,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A tooltip that shows `text` exactly as it stands. Qt guesses whether a tooltip is rich
// text, and a title from a file could name an image to load; escaped, it never does.
QString PlainToolTip(const QString& text);

// A frame whose title stands in white on the blue of the screens around it.
QGroupBox* WhiteTitledFrame(QWidget* parent, const char* name, const QRect& place, const QString& title);

// Labels of more than one line read from their top.
inline constexpr Qt::Alignment FromTop = Qt::AlignLeft | Qt::AlignTop;
