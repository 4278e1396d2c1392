// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/encodings.h"
#include "core/textforms.h"
#include "platform/inputbox.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Sends mouse clicks, keys, pasted text and input method events to InputBox widgets and checks the
// text, the pending flag, the beeps and the focus that come of them. A small dialog holds two
// boxes and a default button. The boxes share one pending flag, and Enter leads from the first box
// to the second and on to the button. A test sets how the first box reacts to a click or a first
// key and may give it a filter, whose calls are counted. Tests that send input wait until the
// dialog is active, since the focus depends on it.
Q_DECLARE_METATYPE(InputBox::Click)
Q_DECLARE_METATYPE(InputBox::FirstKey)

namespace {

enum class Filter { None, Digits, NoQuote, FileText };

// A dialog with a default button, so that an Enter that escaped a box would submit it.
struct Screen {
    // Declared before the boxes, which are bound to it when they are constructed and write to it
    // later. Members are destroyed in reverse order, so this and the services outlive the dialog
    // and the boxes it owns.
    int editPending = 0;
    ScriptedServices services;
    QDialog dialog;
    InputBox* first = new InputBox(editPending, &dialog);
    InputBox* second = new InputBox(editPending, &dialog);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &dialog);
    // Counts filter calls for the first box only. A count of 0 proves that a key went past the
    // filter.
    int filterCalls = 0;

    Screen()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        button->setDefault(true);
        // The chain may end in a widget that is not an InputBox, here the button.
        first->setNextInChain(second);
        second->setNextInChain(button);
        dialog.show();
        dialog.activateWindow();
    }

    bool ready() { return QTest::qWaitForWindowActive(&dialog); }

    void setFilter(Filter filter)
    {
        if (filter == Filter::Digits)
            first->setKeyFilter([this](int code) {
                ++filterCalls;
                return DigitKeyFilter(code, services);
            });
        else if (filter == Filter::NoQuote)
            first->setKeyFilter([this](int code) {
                ++filterCalls;
                return code == '"' ? 0 : code;
            });
        else if (filter == Filter::FileText)
            first->setKeyFilter([this](int code) {
                ++filterCalls;
                return FileTextKeyFilter(code);
            });
    }
};

}  // namespace

// Lets the test tables carry the enum in a QVariant. It has to stand at global scope, after the
// unnamed namespace has closed.
Q_DECLARE_METATYPE(Filter)

class TestInputBox : public QObject {
    Q_OBJECT

private slots:
    void click_data()
    {
        QTest::addColumn<InputBox::Click>("click");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pending");
        // Both clicking modes set the pending flag. They differ in whether the old "49" is still
        // there.
        QTest::newRow("empties") << InputBox::Click::Empties << "" << 1;
        QTest::newRow("marks pending") << InputBox::Click::MarksPending << "49" << 1;
        QTest::newRow("nothing") << InputBox::Click::Nothing << "49" << 0;
    }
    void click()
    {
        QFETCH(InputBox::Click, click);
        QFETCH(QString, text);
        QFETCH(int, pending);
        Screen screen;
        QVERIFY(screen.ready());
        screen.first->setClick(click);
        // Setting the text from the program does not count as editing: the "nothing" case still
        // expects the flag to be 0.
        screen.first->setText(QStringLiteral("49"));
        QTest::mouseClick(screen.first, Qt::LeftButton);
        QCOMPARE(screen.first->text(), text);
        QCOMPARE(screen.editPending, pending);
        QVERIFY(screen.first->hasFocus());

        // Every click empties again, also into a box that already has the focus.
        if (click == InputBox::Click::Empties) {
            // The box now holds "5" and has the focus, so the second click finds it in the middle
            // of an edit and must still clear it.
            QTest::keyClicks(screen.first, QStringLiteral("5"));
            QTest::mouseClick(screen.first, Qt::LeftButton);
            QCOMPARE(screen.first->text(), QString());
        }
    }

    void typing_data()
    {
        QTest::addColumn<InputBox::FirstKey>("firstKey");
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<int>("pendingBefore");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pendingAfter");
        QTest::addColumn<int>("beeps");
        using F = InputBox::FirstKey;
        QTest::newRow("first digit replaces") << F::EmptiesAlways << Filter::Digits << 0 << "7"
                                              << "7" << 1 << 0;
        QTest::newRow("swallowed letter still empties") << F::EmptiesAlways << Filter::Digits << 0 << "a"
                                                        << "" << 1 << 1;
        QTest::newRow("letter after a click changes nothing") << F::EmptiesAlways << Filter::Digits << 1 << "a"
                                                              << "49" << 1 << 1;
        QTest::newRow("digits add once pending") << F::EmptiesAlways << Filter::Digits << 1 << "7"
                                                 << "497" << 1 << 0;
        QTest::newRow("mixed keys keep the digits") << F::EmptiesAlways << Filter::Digits << 0 << "1x2"
                                                    << "12" << 1 << 1;
        QTest::newRow("quote swallowed silently, box kept") << F::EmptiesIfAllowed << Filter::NoQuote << 0 << "\""
                                                            << "49" << 0 << 0;
        QTest::newRow("allowed key replaces") << F::EmptiesIfAllowed << Filter::NoQuote << 0 << "\"A"
                                              << "A" << 1 << 0;
        QTest::newRow("typing box never empties") << F::Types << Filter::NoQuote << 0 << "x\"y"
                                                  << "49xy" << 0 << 0;
        QTest::newRow("no filter types anything") << F::Types << Filter::None << 0 << "a\"b"
                                                  << "49a\"b" << 0 << 0;
    }
    void typing()
    {
        QFETCH(InputBox::FirstKey, firstKey);
        QFETCH(Filter, filter);
        QFETCH(int, pendingBefore);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, pendingAfter);
        QFETCH(int, beeps);
        Screen screen;
        QVERIFY(screen.ready());
        screen.first->setFirstKey(firstKey);
        screen.setFilter(filter);
        screen.first->setText(QStringLiteral("49"));
        screen.first->setFocus();
        screen.editPending = pendingBefore;
        QTest::keyClicks(screen.first, keys);
        QCOMPARE(screen.first->text(), text);
        QCOMPARE(screen.editPending, pendingAfter);
        QCOMPARE(screen.services.beeps, beeps);
    }

    // Backspace is a typed key too: into a box that was not clicked it empties the box
    // first, so nothing of the old value is left.
    void backspaceIsTyped()
    {
        Screen screen;
        QVERIFY(screen.ready());
        screen.first->setFirstKey(InputBox::FirstKey::EmptiesAlways);
        screen.setFilter(Filter::Digits);
        screen.first->setText(QStringLiteral("49"));
        screen.first->setFocus();
        QTest::keyClick(screen.first, Qt::Key_Backspace);
        // Emptying comes first, so the result is an empty box and not "4", which deleting a single
        // character would leave.
        QCOMPARE(screen.first->text(), QString());
        QCOMPARE(screen.editPending, 1);
        // Backspace passes through the filter like a character, and the digits filter lets it
        // through without a beep.
        QCOMPARE(screen.filterCalls, 1);
        QCOMPARE(screen.services.beeps, 0);
    }

    void editingKeysBypassTheProtocol_data()
    {
        QTest::addColumn<bool>("protocol");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // A key that changes the text marks the box edited, so leaving it is checked.
        QTest::addColumn<int>("pending");
        QTest::newRow("left arrow") << true << int(Qt::Key_Left) << 0 << "49" << 0;
        // Delete removes only the selected "9". It does not empty the box first as a typed key
        // would.
        QTest::newRow("delete") << true << int(Qt::Key_Delete) << 0 << "4" << 1;
        QTest::newRow("home") << true << int(Qt::Key_Home) << 0 << "49" << 0;
        QTest::newRow("cut") << true << int(Qt::Key_X) << int(Qt::ControlModifier) << "4" << 1;
        // A box outside the protocol (typing only adds) leaves the flag to the others.
        QTest::newRow("delete in a plain box") << false << int(Qt::Key_Delete) << 0 << "4" << 0;
    }
    // Cursor and editing keys are left to the line edit: the filter is not called, and the flag
    // changes only if the text does.
    void editingKeysBypassTheProtocol()
    {
        QFETCH(bool, protocol);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, pending);
        Screen screen;
        QVERIFY(screen.ready());
        if (protocol)
            screen.first->setFirstKey(InputBox::FirstKey::EmptiesAlways);
        screen.setFilter(Filter::Digits);
        screen.first->setText(QStringLiteral("49"));
        screen.first->setFocus();
        // Selects the "9", so Delete and Ctrl+X both leave "4".
        screen.first->setSelection(1, 1);
        QTest::keyClick(screen.first, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(screen.first->text(), text);
        QCOMPARE(screen.editPending, pending);
        QCOMPARE(screen.filterCalls, 0);
        QCOMPARE(screen.services.beeps, 0);
    }

    void enterMovesAlongTheChain_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }
    void enterMovesAlongTheChain()
    {
        QFETCH(int, key);
        Screen screen;
        QVERIFY(screen.ready());
        screen.first->setFirstKey(InputBox::FirstKey::EmptiesAlways);
        screen.setFilter(Filter::Digits);
        screen.first->setText(QStringLiteral("49"));
        // Watches the default button, which a dialog would press if an Enter came through to it.
        QSignalSpy pressed(screen.button, &QPushButton::clicked);
        screen.first->setFocus();
        // A real keypad Enter carries the keypad modifier, which must not keep it from being
        // recognised.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(screen.first, Qt::Key(key), modifiers);
        QVERIFY(screen.second->hasFocus());
        // The second Enter only moves the focus to the button. The count of clicks below shows
        // that it does not press it.
        QTest::keyClick(screen.second, Qt::Key(key), modifiers);
        QVERIFY(screen.button->hasFocus());
        // Enter is neither typed nor filtered, and never reaches the dialog.
        QCOMPARE(screen.first->text(), QStringLiteral("49"));
        QCOMPARE(screen.editPending, 0);
        QCOMPARE(screen.filterCalls, 0);
        QCOMPARE(pressed.count(), 0);
        QVERIFY(screen.dialog.isVisible());
    }

    // The signal is meant for leaving the box within its window, not for the whole window losing
    // the focus.
    void lostFocus()
    {
        Screen screen;
        QVERIFY(screen.ready());
        QSignalSpy lost(screen.first, &InputBox::lostFocus);
        screen.first->setFocus();
        QTest::mouseClick(screen.second, Qt::LeftButton);
        QCOMPARE(lost.count(), 1);

        // Another window taking the focus is not leaving the box.
        screen.first->setFocus();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(lost.count(), 1);
        other.close();
        screen.dialog.activateWindow();
        QVERIFY(screen.ready());
        // When the dialog is active again the focus is back in the same box, and the signal has
        // not been sent in between.
        QVERIFY(screen.first->hasFocus());
        QCOMPARE(lost.count(), 1);
    }

    // A handler that takes the focus away again while it runs (as a message box does
    // when it returns it elsewhere) is not called a second time from inside itself.
    void lostFocusIsNotReentered()
    {
        Screen screen;
        QVERIFY(screen.ready());
        int calls = 0;
        connect(screen.first, &InputBox::lostFocus, &screen.dialog, [&] {
            ++calls;
            // Takes the focus back and gives it away again, so the box loses it a second time
            // while the handler is still running.
            screen.first->setFocus();
            screen.button->setFocus();
        });
        screen.first->setFocus();
        screen.second->setFocus();
        QCOMPARE(calls, 1);
        // ...but it is called again the next time the box is left.
        screen.first->setFocus();
        screen.second->setFocus();
        // The block on nested calls ends with the handler, so leaving the box later is reported
        // again.
        QCOMPARE(calls, 2);
    }

    // Pasted text goes through the same steps as typed keys. The first character empties "49", "1"
    // is taken, "a" beeps, "2" fills the box and "3" no longer fits.
    void pasteMeetsTheFilter()
    {
        Screen screen;
        QVERIFY(screen.ready());
        screen.first->setFirstKey(InputBox::FirstKey::EmptiesAlways);
        screen.setFilter(Filter::Digits);
        // The limit applies to what passes the filter. Cutting the pasted text to two characters
        // beforehand would leave just "1".
        screen.first->setMaxLength(2);
        screen.first->setText(QStringLiteral("49"));
        screen.first->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("1a23"));
        QTest::keyClick(screen.first, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(screen.first->text(), QStringLiteral("12"));
        QCOMPARE(screen.editPending, 1);
        QCOMPARE(screen.services.beeps, 1);
    }

    // Whatever a key puts into a digits box, with Alt, Ctrl or both held, is a digit.
    void keysWithModifiersMeetTheFilter_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        for (const char* locale : {"de_DE", "C"}) {
            auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, locale)));
            };
            *row("alt e") << locale << int(Qt::Key_E) << int(Qt::AltModifier) << "e"
                          << "49";
            *row("alt q") << locale << int(Qt::Key_Q) << int(Qt::AltModifier) << "q"
                          << "49";
            *row("ctrl alt e") << locale << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::AltModifier) << "\u20ac"
                               << "49";
            *row("meta comma") << locale << int(Qt::Key_Comma) << int(Qt::MetaModifier) << ","
                               << "49";
            *row("alt digit") << locale << int(Qt::Key_5) << int(Qt::AltModifier) << "5"
                              << "459";
        }
    }
    void keysWithModifiersMeetTheFilter()
    {
        QFETCH(QString, locale);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        Screen screen;
        QVERIFY(screen.ready());
        screen.setFilter(Filter::Digits);
        screen.first->setText(QStringLiteral("49"));
        screen.first->setFocus();
        screen.first->setCursorPosition(1);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
        QApplication::sendEvent(screen.first, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), typed);
        QApplication::sendEvent(screen.first, &release);
        QCOMPARE(screen.first->text(), text);
        QLocale::setDefault(QLocale::c());
    }

    // Dead keys and compose sequences arrive from the input method, not as key presses.
    void composedTextMeetsTheFilter()
    {
        Screen screen;
        QVERIFY(screen.ready());
        screen.setFilter(Filter::NoQuote);
        screen.first->setText(QStringLiteral("ab"));
        screen.first->setFocus();
        // Puts the cursor at the end without selecting anything, so the committed text is added
        // and replaces nothing.
        screen.first->end(false);
        // Text still being composed is only a preview and is not part of the box's text yet.
        QInputMethodEvent composing(QStringLiteral("\u00b4"), {});
        QApplication::sendEvent(screen.first, &composing);
        QCOMPARE(screen.first->text(), QStringLiteral("ab"));
        QInputMethodEvent committed;
        // Two characters are committed at once and filtered one by one: the quote is dropped and
        // the accented letter is added.
        committed.setCommitString(QStringLiteral("\"\u00e9"));
        QApplication::sendEvent(screen.first, &committed);
        QCOMPARE(screen.first->text(), QStringLiteral("ab\u00e9"));
        // One call for each committed character. A third would mean that the preview had been
        // filtered too.
        QCOMPARE(screen.filterCalls, 2);
    }

    // A name in any script reaches a box whose text goes into a file, however it comes:
    // one key per character, one commit of an input method, or a paste. A character
    // beyond the first plane meets the filter whole.
    void textInAnyScriptIsTyped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("filterCalls");
        QTest::newRow("Chinese keys") << "keys" << QStringLiteral("\u4E2D\u6587") << 32767
                                      << QStringLiteral("ab\u4E2D\u6587") << 2;
        QTest::newRow("an emoji key") << "keys" << QStringLiteral("\U0001F600") << 32767
                                      << QStringLiteral("ab\U0001F600") << 1;
        QTest::newRow("Japanese from the input method")
            << "commit" << QStringLiteral("\u65E5\u672C\u8A9E") << 32767 << QStringLiteral("ab\u65E5\u672C\u8A9E") << 3;
        QTest::newRow("an emoji and a quote from the input method")
            << "commit" << QStringLiteral("\U0001F340\"x") << 32767 << QStringLiteral("ab\U0001F340x") << 3;
        QTest::newRow("a pasted Polish name") << "paste" << QStringLiteral("\u0141\u00F3d\u017A \"1\"") << 32767
                                              << QStringLiteral("ab\u0141\u00F3d\u017A 1") << 8;
        QTest::newRow("no half of an emoji in the last place")
            << "keys" << QStringLiteral("\U0001F600") << 3 << QStringLiteral("ab") << 1;
        QTest::newRow("a letter still fits the last place")
            << "commit" << QStringLiteral("\U0001F600\u00E9") << 3 << QStringLiteral("ab\u00E9") << 2;
    }
    void textInAnyScriptIsTyped()
    {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        QFETCH(int, filterCalls);
        Screen screen;
        QVERIFY(screen.ready());
        screen.first->setFirstKey(InputBox::FirstKey::EmptiesIfAllowed);
        screen.setFilter(Filter::FileText);
        screen.first->setMaxLength(maxLength);
        screen.first->setText(QStringLiteral("ab"));
        screen.first->setFocus();
        screen.first->end(false);
        screen.editPending = 1;
        QVERIFY(screen.first->testAttribute(Qt::WA_InputMethodEnabled));
        if (how == QLatin1String("keys")) {
            for (const char32_t c : typed.toUcs4()) {
                const QString one = QString::fromUcs4(&c, 1);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
                QApplication::sendEvent(screen.first, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
                QApplication::sendEvent(screen.first, &release);
            }
        } else if (how == QLatin1String("commit")) {
            QInputMethodEvent composing(typed, {});
            QApplication::sendEvent(screen.first, &composing);
            QCOMPARE(screen.first->text(), QStringLiteral("ab"));
            QInputMethodEvent committed;
            committed.setCommitString(typed);
            QApplication::sendEvent(screen.first, &committed);
        } else {
            QGuiApplication::clipboard()->setText(typed);
            QTest::keyClick(screen.first, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(screen.first->text(), text);
        QCOMPARE(screen.filterCalls, filterCalls);
        QCOMPARE(screen.services.beeps, 0);
    }

    // A box has black text on yellow from the start, even without a parent or any further setup.
    void colours()
    {
        int editPending = 0;
        InputBox box(editPending);
        QCOMPARE(box.palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(box.palette().color(QPalette::Text), QColor(0, 0, 0));
    }
};

// The widgets and the clipboard need the application object that this macro creates before it runs
// the tests.
QTEST_MAIN(TestInputBox)
#include "test_inputbox.moc"
