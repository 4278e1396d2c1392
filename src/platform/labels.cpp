#include "labels.h"

QLabel* BoxedLabel(QWidget* parent, const char* name, const QRect& place, const QString& text,
                   const QColor& back, Qt::Alignment alignment)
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
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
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
