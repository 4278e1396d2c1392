// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// Every visible caption of `root` that does not fit its control, as "name: text"
// lines. Access-key ampersands take no room; a word-wrapped label must fit its height.
inline QStringList ClippedCaptions(QWidget* root)
{
    QStringList clipped;
    auto visibleText = [](QString text) {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(u'&');
        text.replace(QChar(1), u'&');
        return text;
    };
    auto report = [&](QWidget* w, const QString& text, int need, int have) {
        clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(w->objectName(), text).arg(need).arg(have);
    };
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->isHidden())
            continue;
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = visibleText(label->text());
            if (text.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect inner = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                               -label->margin());
            if (label->wordWrap()) {
                const QRect need = fm.boundingRect(QRect(0, 0, inner.width(), 10000),
                                                   Qt::TextWordWrap | int(label->alignment()), text);
                if (need.height() > inner.height())
                    report(w, text, need.height(), inner.height());
            } else {
                QString lines = text;
                lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                for (const QString& line : lines.split(u'\n')) {
                    const int need = fm.horizontalAdvance(line);
                    if (need > inner.width())
                        report(w, line, need, inner.width());
                }
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = visibleText(button->text());
            if (text.isEmpty())
                continue;
            // A bevel of a few pixels on each side, and the indicator of radio and check boxes.
            int indicator = 0;
            if (button->inherits("QRadioButton") || button->inherits("QCheckBox"))
                indicator = fm.height() + 6;
            const int need = fm.horizontalAdvance(text) + 8 + indicator;
            if (need > button->width())
                report(w, text, need, button->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            const int need = fm.horizontalAdvance(box->title()) + 8;
            if (need > box->width())
                report(w, box->title(), need, box->width());
        }
    }
    return clipped;
}
