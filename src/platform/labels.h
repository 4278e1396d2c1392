// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "twips.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>

// A label as every screen draws them: a single black border, black text on `back` (an
// invalid colour leaves the parent's background showing), the text shown as typed.
QLabel* BoxedLabel(QWidget* parent, const char* name, const QRect& place, const QString& text,
                   const QColor& back = Colours::Cyan, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A tooltip that shows `text` exactly as it stands. Qt guesses whether a tooltip is rich
// text, and a title from a file could name an image to load; escaped, it never does.
QString PlainToolTip(const QString& text);

// Gives `widget` the tooltip PlainToolTip makes of `text`, and `text` itself as the
// description a screen reader reads (which would otherwise be the tooltip's markup).
void SetPlainToolTip(QWidget* widget, const QString& text);

// Names `control` for screen readers after the label that stands beside it: the label's
// words as shown, without an access key's "&", then `detail` for controls that share a
// label. The name is plain text, whatever the label holds.
void NameAfterLabel(QWidget* control, const QLabel* label, const QString& detail = QString());
// The same with the label found by its object name among the control's neighbours.
void NameAfterLabel(QWidget* control, const char* labelName, const QString& detail = QString());

// A frame whose title stands in white on the blue of the screens around it.
QGroupBox* WhiteTitledFrame(QWidget* parent, const char* name, const QRect& place, const QString& title);

// Labels of more than one line read from their top.
inline constexpr Qt::Alignment FromTop = Qt::AlignLeft | Qt::AlignTop;
