// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputbox.h"

#include "twips.h"
#include "typedkey.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

InputBox::InputBox(int& editPending, QWidget* parent) : QLineEdit(parent), m_editPending(editPending)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Colours::Yellow);
    palette.setColor(QPalette::Text, Colours::Black);
    setPalette(palette);
    // Text may only arrive through typing or pasting, both of which meet the key filter.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void InputBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        typeText(QGuiApplication::clipboard()->text());
        return;
    }
    const int code = TypedCharacterCode(*event);
    if (code == 0) {
        // Cursor keys, Delete and shortcuts edit as usual, but a box they change counts
        // as edited, so that leaving it still checks what is left.
        const QString before = text();
        QLineEdit::keyPressEvent(event);
        if (m_filter)
            filterWhatEntered(before);
        if (text() != before && keepsThePendingFlag())
            m_editPending = 1;
        return;
    }
    event->accept();
    if (code == KeyCode::Enter) {
        if (m_next)
            m_next->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A key may type more than one unit: a character beyond the first plane, or a
    // whole sequence some desktops send as one key.
    const QString typed = event->text();
    if (code >= 32 && typed.size() > 1) {
        typeText(typed);
        return;
    }
    typeCharacter(code, event);
}

void InputBox::filterWhatEntered(const QString& before)
{
    const QString after = text();
    if (after == before)
        return;
    // The changed stretch: what stood between the common beginning and end.
    qsizetype head = 0;
    const qsizetype shorter = qMin(before.size(), after.size());
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const QString entered = after.mid(head, after.size() - head - tail);
    if (entered.isEmpty())
        return;
    // Whatever a key put in (Alt with a letter does on some desktops) is typed anew.
    const qsizetype replaced = before.size() - head - tail;
    setText(before);
    if (replaced > 0)
        setSelection(int(head), int(replaced));
    else
        setCursorPosition(int(head));
    typeText(entered);
}

void InputBox::typeText(const QString& text)
{
    // By code point, so the filter sees an emoji whole rather than two halves.
    for (qsizetype i = 0; i < text.size(); ++i) {
        int code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = int(QChar::surrogateToUcs4(text.at(i), text.at(i + 1)));
            ++i;
        }
        if (code >= 32 && code != KeyCode::Delete)
            typeCharacter(code, nullptr);
    }
}

void InputBox::typeCharacter(int code, QKeyEvent* typed)
{
    const int passed = m_filter ? m_filter(code) : code;
    if (m_editPending == 0
        && (m_firstKey == FirstKey::EmptiesAlways || (m_firstKey == FirstKey::EmptiesIfAllowed && passed != 0))) {
        clear();
        m_editPending = 1;
    }
    if (passed == 0)
        return;
    if (passed > 0xFFFF) {
        // The line edit would cut a pair that finds one place left in half.
        if (maxLength() - (text().size() - selectedText().size()) < 2)
            return;
        const auto character = char32_t(passed);
        insert(QString::fromUcs4(&character, 1));
    } else if (passed == code && typed) {
        QLineEdit::keyPressEvent(typed);
    } else if (passed == KeyCode::Backspace) {
        backspace();
    } else {
        insert(QString(QChar(char16_t(passed))));
    }
}

void InputBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_click != Click::Nothing) {
        if (m_click == Click::Empties)
            clear();
        m_editPending = 1;
    }
    QLineEdit::mousePressEvent(event);
}

void InputBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        typeText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void InputBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Text finished by an input method (a dead key, a compose sequence) is typed like
    // keys, so it meets the filter too; what is still being composed shows as usual.
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    // Some input methods commit by replacing text already in the box (a conversion).
    if (event->replacementLength() > 0) {
        const int start = qBound(0, cursorPosition() + event->replacementStart(), int(text().size()));
        setSelection(start, qMin(event->replacementLength(), int(text().size()) - start));
    }
    typeText(committed);
    event->accept();
}

void InputBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Tabbing in leaves the text as it is, so the first key adds to it rather than
    // replacing a selection; only the protocol above empties a box.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        deselect();
        end(false);
    }
}

void InputBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking over (a message box, a menu) is not leaving the box.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    if (m_reportingLoss)
        return;
    QPointer<InputBox> alive(this);
    m_reportingLoss = true;
    emit lostFocus();
    if (alive)
        m_reportingLoss = false;
}
