// SPDX-License-Identifier: GPL-3.0-or-later
#include "labels.h"

QLabel* BoxedLabel(QWidget* parent, const char* name, const QRect& place, const QString& text, const QColor& back,
                   Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    // Titles and names typed by the user are never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colours::Black);
    if (back.isValid()) {
        palette.setColor(QPalette::Window, back);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
    return label;
}

QString PlainToolTip(const QString& text)
{
    // An empty tooltip is never shown, whereas empty text wrapped in markup would no longer count
    // as empty.
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void SetPlainToolTip(QWidget* widget, const QString& text)
{
    widget->setToolTip(PlainToolTip(text));
    widget->setAccessibleDescription(text);
}

void NameAfterLabel(QWidget* control, const QLabel* label, const QString& detail)
{
    QString words = label ? label->text() : QString();
    // Only a label with a buddy turns "&" into an access key; elsewhere it is a letter.
    if (label && label->buddy()) {
        QString shown;
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Skips the "&" and keeps what follows: "&Name" gives "Name", "A && B" gives "A & B",
            // and a final "&" stays.
            if (words[i] == QLatin1Char('&') && i + 1 < words.size())
                ++i;
            shown += words[i];
        }
        words = shown;
    }
    // Line breaks and runs of spaces become single spaces, so a label of several lines reads as
    // one name.
    QString name = words.simplified();
    // "Size" with detail "left" gives "Size, left"; without label text the detail stands alone.
    if (!detail.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + detail;
    control->setAccessibleName(name);
}

void NameAfterLabel(QWidget* control, const char* labelName, const QString& detail)
{
    const QWidget* around = control->parentWidget();
    const QLabel* label = around
        ? around->findChild<QLabel*>(QString::fromLatin1(labelName), Qt::FindDirectChildrenOnly)
        : nullptr;
    NameAfterLabel(control, label, detail);
}

QGroupBox* WhiteTitledFrame(QWidget* parent, const char* name, const QRect& place, const QString& title)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, Colours::White);
    frame->setPalette(palette);
    return frame;
}
