// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

// The yellow input box every screen uses, with the shared editing protocol around the
// program's EditPending flag: a click may empty the box, the first key into a box that
// was not clicked may replace its text, Enter moves on along the screen's chain and
// never submits a dialog, and leaving the box reports lostFocus() for the screen to
// validate.
class InputBox : public QLineEdit {
    Q_OBJECT

public:
    // What a left click into the box does.
    enum class Click {
        Nothing,       // the click only places the cursor
        MarksPending,  // EditPending = 1, the text stays
        Empties,       // the box is emptied and EditPending = 1
    };
    // What the first typed key does while EditPending is 0.
    enum class FirstKey {
        Types,             // it is typed as any other
        EmptiesIfAllowed,  // a key the filter lets through empties the box first
        EmptiesAlways,     // any key empties it, also one the filter swallows
    };
    // Takes a typed character code and returns the code to type, or 0 to swallow it.
    using KeyFilter = std::function<int(int code)>;

    // `editPending` is the program's flag; it must outlive the box.
    explicit InputBox(int& editPending, QWidget* parent = nullptr);

    void setClick(Click click) { m_click = click; }
    Click click() const { return m_click; }
    void setFirstKey(FirstKey firstKey) { m_firstKey = firstKey; }
    FirstKey firstKey() const { return m_firstKey; }
    // Sees every typed character but Enter; none set lets every key through.
    void setKeyFilter(KeyFilter filter) { m_filter = std::move(filter); }
    // Where Enter sends the focus; with none, Enter is simply swallowed.
    void setNextInChain(QWidget* next) { m_next = next; }
    QWidget* nextInChain() const { return m_next; }
    // (maxLength and alignment are QLineEdit's own setMaxLength and setAlignment.)

signals:
    // The focus went to another control of the window (not to another window). Not
    // raised again while a handler of it is still running, e.g. showing a message box.
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // One character through the filter and the first-key rule; `typed` is the key
    // event when the character came from the keyboard.
    void typeCharacter(int code, QKeyEvent* typed);
    // A shortcut the line edit handled itself put characters in: they meet the filter
    // as typed ones, so no key of any kind gets past it.
    void filterWhatEntered(const QString& before);
    // Pasted text is typed character by character, so it meets the same filter.
    void typeText(const QString& text);
    // Whether this box takes part in the EditPending protocol at all.
    bool keepsThePendingFlag() const { return m_click != Click::Nothing || m_firstKey != FirstKey::Types; }

    int& m_editPending;
    Click m_click = Click::Nothing;
    FirstKey m_firstKey = FirstKey::Types;
    KeyFilter m_filter;
    QPointer<QWidget> m_next;
    bool m_reportingLoss = false;
};
