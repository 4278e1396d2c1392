// SPDX-License-Identifier: GPL-3.0-or-later
#include "helppane.h"

#include "services.h"
#include "twips.h"
#include "typedkey.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>

// Gives a window its F1 shortcut and a screen its read-only help pane. The pane starts hidden;
// showText() fills it, rewinds it and brings it to the front, while keyPressEvent() sorts typed
// characters from the keys that scroll or select.
void OpenHelpOnF1(QWidget* window, Services& services, const QString& topic)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setContext(Qt::WindowShortcut);
    // `topic` is copied but `services` is held by reference, so it must outlive `window`, whose
    // destruction ends the connection.
    QObject::connect(f1, &QShortcut::activated, window, [&services, topic] { services.showHelp(topic); });
}

HelpPane::HelpPane(QWidget* parent, const char* name, const QRect& place, Qt::ScrollBarPolicy scrollBar,
                   Services* beeps)
    : QPlainTextEdit(parent), m_beeps(beeps)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(place);
    setReadOnly(true);
    setAccessibleName(QStringLiteral("Quick Help text"));
    // Must follow setReadOnly(), which sets these flags itself and would drop selection by
    // keyboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(scrollBar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pane = palette();
    pane.setColor(QPalette::Base, Colours::Cyan);
    pane.setColor(QPalette::Text, Colours::Black);
    setPalette(pane);
    hide();
}

void HelpPane::showText(const QString& text)
{
    setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    show();
    raise();
}

void HelpPane::keyPressEvent(QKeyEvent* event)
{
    // Code 0 means the key types nothing, so the base class handles it.
    if (TypedCharacterCode(*event) != 0 && event->key() != Qt::Key_Escape) {
        event->accept();
        if (m_beeps)
            m_beeps->beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
