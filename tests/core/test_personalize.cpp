// SPDX-License-Identifier: GPL-3.0-or-later
#include "captionfit.h"
#include "core/lotterysettings.h"
#include "core/personalize.h"
#include "core/programstate.h"
#include "core/settingsfile.h"
#include "filebytes.h"
#include "lotteries/lotteries.h"
#include "platform/fonts.h"
#include "platform/inputbox.h"
#include "platform/twips.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

ProgramState Settings(int picks = 6, int highNum = 49, int entries = 1, const QString& symbol = QStringLiteral("$"),
                      const QString& name = QString())
{
    ProgramState state;
    state.DefaultPicks = picks;
    state.DefaultHighNum = highNum;
    state.DefaultEntries = entries;
    state.CurrencySymbol = symbol;
    state.OwnerName = name;
    return state;
}

// Opens the screen modally, as the menu does, and runs `script` on it once it is up.
// A script that does not leave the screen has it closed behind it; exec()'s result
// tells whether ExitFonts was the way out.
int RunScreen(ProgramState& state, ScriptedServices& services, const std::function<void(ChangeFnt&)>& script)
{
    ChangeFnt screen(state, services);
    QTimer::singleShot(0, &screen, [&] {
        auto* shown = qobject_cast<ChangeFnt*>(QApplication::activeModalWidget());
        if (shown == &screen && QTest::qWaitForWindowActive(shown))
            script(screen);
        else
            QTest::qFail("the screen is not the active modal window", __FILE__, __LINE__);
        if (screen.isVisible())
            screen.done(-1);
    });
    return screen.exec();
}

InputBox* Box(QWidget& screen, const QString& name)
{
    return screen.findChild<InputBox*>(name);
}
QPushButton* ExitButton(QWidget& screen)
{
    return screen.findChild<QPushButton*>(QStringLiteral("ExitFonts"));
}
QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Keys into whatever has the focus, as the user types them.
void Type(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Into a box either by clicking it or, as by the Enter chain, without a click.
void GoInto(InputBox* box, bool click)
{
    if (click)
        Click(box);
    else
        box->setFocus(Qt::OtherFocusReason);
}

}  // namespace

class TestPersonalize : public QObject {
    Q_OBJECT

private slots:
    // The settings file is written in the working directory; keep it out of the build.
    void init()
    {
        m_home = QDir::currentPath();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    void cleanup()
    {
        QDir::setCurrent(m_home);
        m_folder.reset();
    }

    void opensWithTheSettings_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highNum");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("defaults") << 6 << 49 << 1 << "$"
                                  << "" << QStringList{" 6", "49", " 1", " $", ""};
        QTest::newRow("two-digit values, two-letter symbol, blanks in the name")
            << 10 << 60 << 10 << "kr"
            << "  Ann Lee" << QStringList{"10", "60", "10", "kr", "  Ann Lee"};
    }
    void opensWithTheSettings()
    {
        QFETCH(int, picks);
        QFETCH(int, highNum);
        QFETCH(int, entries);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(QStringList, shown);
        ProgramState state = Settings(picks, highNum, entries, symbol, name);
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            const QStringList boxes{"InNumChoices", "InHiNum", "InNumLines", "InSy", "InMyName"};
            for (int i = 0; i < boxes.size(); ++i)
                QCOMPARE(Box(screen, boxes[i])->text(), shown[i]);
        });
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("Label5") << "Label5" << TwipsRect(90, 135, 3825, 465)
                                << " Changes are saved to disk and remain in     effect at startup of the program."
                                << 0;
        QTest::newRow("Label3") << "Label3" << TwipsRect(90, 750, 3495, 285)
                                << " Number of picks to select in the lottery" << 0;
        QTest::newRow("InNumChoices") << "InNumChoices" << TwipsRect(3600, 750, 330, 285) << "" << 2;
        QTest::newRow("Label4") << "Label4" << TwipsRect(90, 1200, 3495, 285)
                                << " Numbers in the lottery range from 1 to" << 0;
        QTest::newRow("InHiNum") << "InHiNum" << TwipsRect(3600, 1200, 330, 285) << "" << 2;
        QTest::newRow("Label6") << "Label6" << TwipsRect(90, 1650, 3495, 285) << " Number of entry forms being played"
                                << 0;
        QTest::newRow("InNumLines") << "InNumLines" << TwipsRect(3600, 1650, 330, 285) << "" << 2;
        QTest::newRow("Label7") << "Label7" << TwipsRect(90, 2100, 3495, 285) << " Currency symbol to use" << 0;
        QTest::newRow("InSy") << "InSy" << TwipsRect(3600, 2100, 330, 285) << "" << 2;
        QTest::newRow("Label2") << "Label2" << TwipsRect(90, 2580, 3825, 600) << " Type in your name" << 0;
        QTest::newRow("InMyName") << "InMyName" << TwipsRect(210, 2850, 3585, 285) << "" << 97;
        QTest::newRow("Label1") << "Label1" << TwipsRect(0, 4050, 4035, 420) << "" << 0;
        QTest::newRow("ExitFonts") << "ExitFonts" << TwipsRect(1140, 4110, 1635, 325) << "E&xit to Menu" << 0;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        ProgramState state = Settings();
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            QWidget* control = screen.findChild<QWidget*>(name);
            QVERIFY(control);
            QCOMPARE(control->geometry(), place);
            QVERIFY(control->isVisible());
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QCOMPARE(label->text(), text);
                QCOMPARE(label->palette().color(QPalette::Window), Colours::Cyan);
                QVERIFY(label->frameShape() != QFrame::NoFrame);
            } else if (auto* box = qobject_cast<InputBox*>(control)) {
                QCOMPARE(box->maxLength(), maxLength);
                QCOMPARE(box->palette().color(QPalette::Base), Colours::Yellow);
                // The name box lies over its label and must not be hidden by it.
                QCOMPARE(screen.childAt(place.center()), control);
            } else {
                auto* button = qobject_cast<QPushButton*>(control);
                QVERIFY(button);
                QCOMPARE(button->text(), text);
                QCOMPARE(button->font().pointSizeF(), 9.75);
                QVERIFY(button->font().bold());
                QCOMPARE(screen.childAt(place.center()), control);
            }
        });
    }

    void window()
    {
        ProgramState state = Settings();
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            QCOMPARE(screen.objectName(), QStringLiteral("ChangeFnt"));
            QCOMPARE(screen.windowTitle(), QStringLiteral("Personalize"));
            QCOMPARE(screen.size(), TwipsRect(2775, 1380, 4050, 4485).size());
            QVERIFY(screen.isModal());
            const Qt::WindowFlags flags = screen.windowFlags();
            QVERIFY(
                !(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(screen.font().pointSizeF(), 8.25);
            QVERIFY(screen.font().bold());
            QCOMPARE(ClippedCaptions(&screen), QStringList());
        });
    }

    void numberBoxLeft_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("beeps");
        QTest::newRow("InHiNum clicked and left empty") << "InHiNum" << true << ""
                                                        << "60"
                                                        << " Must be from 1 to 60" << 0;
        QTest::newRow("0 into InNumChoices") << "InNumChoices" << true << "0"
                                             << "10"
                                             << " Must be from 1 to 10" << 0;
        QTest::newRow("11 into InNumLines") << "InNumLines" << true << "11"
                                            << "10"
                                            << " Must be from 1 to 10" << 0;
        QTest::newRow("61 into InHiNum") << "InHiNum" << true << "61"
                                         << "60"
                                         << " Must be from 1 to 60" << 0;
        QTest::newRow("letter into an unclicked box") << "InNumLines" << false << "a"
                                                      << "10"
                                                      << " Must be from 1 to 10" << 1;
        QTest::newRow("7 into InNumLines") << "InNumLines" << true << "7"
                                           << " 7"
                                           << "" << 0;
        QTest::newRow("leading zero dropped") << "InNumChoices" << true << "07"
                                              << " 7"
                                              << "" << 0;
        QTest::newRow("top of the range") << "InNumChoices" << true << "10"
                                          << "10"
                                          << "" << 0;
        QTest::newRow("bottom of the range") << "InHiNum" << true << "1"
                                             << " 1"
                                             << "" << 0;
        QTest::newRow("first key replaces an unclicked box") << "InHiNum" << false << "5"
                                                             << " 5"
                                                             << "" << 0;
        QTest::newRow("letters among digits") << "InHiNum" << true << "4x2"
                                              << "42"
                                              << "" << 1;
        QTest::newRow("passing through untouched") << "InHiNum" << false << ""
                                                   << "49"
                                                   << "" << 0;
    }
    void numberBoxLeft()
    {
        QFETCH(QString, box);
        QFETCH(bool, click);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(int, beeps);
        ProgramState state = Settings();
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            InputBox* input = Box(screen, box);
            GoInto(input, click);
            Type(keys);
            Press(Qt::Key_Return);
            QVERIFY(!input->hasFocus());
            QCOMPARE(input->text(), shown);
            QCOMPARE(state.EditPending, 0);
            QCOMPARE(services.beeps, beeps);
            if (message.isEmpty()) {
                QCOMPARE(services.messages.size(), 0);
            } else {
                QCOMPARE(services.messages.size(), 1);
                QCOMPARE(services.lastMessage().text, message);
                QCOMPARE(services.lastMessage().title, QStringLiteral("Help"));
                QCOMPARE(services.lastMessage().style, 0);
            }
        });
    }

    // The range holds whether or not the box was edited: a value that came in out of
    // range is refused as soon as the box is passed through.
    void rangeCheckedWithoutEditing()
    {
        ProgramState state = Settings(6, 49, 0);
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            InputBox* numLines = Box(screen, QStringLiteral("InNumLines"));
            QCOMPARE(numLines->text(), QStringLiteral("  "));
            GoInto(numLines, false);
            Press(Qt::Key_Tab);
            QCOMPARE(services.messages.size(), 1);
            QCOMPARE(services.lastMessage().text, QStringLiteral(" Must be from 1 to 10"));
            QCOMPARE(numLines->text(), QStringLiteral("10"));
        });
    }

    void letterEmptiesAnUnclickedBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("InNumChoices") << "InNumChoices";
        QTest::newRow("InHiNum") << "InHiNum";
        QTest::newRow("InNumLines") << "InNumLines";
    }
    void letterEmptiesAnUnclickedBox()
    {
        QFETCH(QString, box);
        ProgramState state = Settings(6, 49, 5);
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            InputBox* input = Box(screen, box);
            GoInto(input, false);
            Type(QStringLiteral("q"));
            QCOMPARE(services.beeps, 1);
            QCOMPARE(input->text(), QString());
            QCOMPARE(state.EditPending, 1);
            // The box is now being edited: digits add up, further letters only beep.
            Type(QStringLiteral("3z"));
            QCOMPARE(input->text(), QStringLiteral("3"));
            QCOMPARE(services.beeps, 2);
        });
    }

    void doubleQuoteDoesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("afterQuote");
        QTest::addColumn<QString>("afterLetter");
        QTest::newRow("unclicked InSy") << "InSy" << false << " $"
                                        << "E";
        QTest::newRow("clicked InSy") << "InSy" << true << ""
                                      << "E";
        QTest::newRow("InMyName") << "InMyName" << false << "Jo"
                                  << "JoE";
    }
    void doubleQuoteDoesNothing()
    {
        QFETCH(QString, box);
        QFETCH(bool, click);
        QFETCH(QString, afterQuote);
        QFETCH(QString, afterLetter);
        ProgramState state = Settings(6, 49, 1, QStringLiteral("$"), QStringLiteral("Jo"));
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            InputBox* input = Box(screen, box);
            GoInto(input, click);
            const int pending = state.EditPending;
            Type(QStringLiteral("\""));
            QCOMPARE(input->text(), afterQuote);
            QCOMPARE(state.EditPending, pending);
            QCOMPARE(services.beeps, 0);
            Type(QStringLiteral("E"));
            QCOMPARE(input->text(), afterLetter);
        });
    }

    void currencyBox_data()
    {
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("passing through") << false << ""
                                         << " $"
                                         << "$";
        QTest::newRow("emptied") << true << ""
                                 << "  "
                                 << "";
        QTest::newRow("one symbol") << true << QString::fromUtf8("\xe2\x82\xac") << QString::fromUtf8(" \xe2\x82\xac")
                                    << QString::fromUtf8("\xe2\x82\xac");
        QTest::newRow("two letters") << true << "kr"
                                     << "kr"
                                     << "kr";
        QTest::newRow("no more than two") << true << "Fr."
                                          << "Fr"
                                          << "Fr";
        QTest::newRow("first key replaces") << false << "#"
                                            << " #"
                                            << "#";
    }
    void currencyBox()
    {
        QFETCH(bool, click);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        ProgramState state = Settings();
        ScriptedServices services;
        const int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            InputBox* sy = Box(screen, QStringLiteral("InSy"));
            GoInto(sy, click);
            Type(keys);
            Press(Qt::Key_Return);
            QCOMPARE(FocusName(), QStringLiteral("InMyName"));
            QCOMPARE(sy->text(), shown);
            QCOMPARE(state.EditPending, 0);
            Click(ExitButton(screen));
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(state.CurrencySymbol, stored);
        QCOMPARE(services.messages.size(), 0);
    }

    void nameTakenAsTyped_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("name");
        QTest::newRow("leading blanks kept") << "" << true << "   Ann Lee"
                                             << "   Ann Lee";
        QTest::newRow("a click does not empty it") << "Jo" << true << " Bloggs"
                                                   << "Jo Bloggs";
        QTest::newRow("nor does the first key") << "Jo" << false << "e"
                                                << "Joe";
        QTest::newRow("trailing blanks kept") << "" << false << "Ann  "
                                              << "Ann  ";
    }
    void nameTakenAsTyped()
    {
        QFETCH(QString, before);
        QFETCH(bool, click);
        QFETCH(QString, keys);
        QFETCH(QString, name);
        ProgramState state = Settings(6, 49, 1, QStringLiteral("$"), before);
        ScriptedServices services;
        const int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            InputBox* myName = Box(screen, QStringLiteral("InMyName"));
            GoInto(myName, click);
            myName->end(false);
            Type(keys);
            Press(Qt::Key_Return);
            QCOMPARE(FocusName(), QStringLiteral("ExitFonts"));
            // Taken when the box is left, before the screen is.
            QCOMPARE(state.OwnerName, name);
            Click(ExitButton(screen));
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(state.OwnerName, name);
    }

    void enterChain_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }
    void enterChain()
    {
        QFETCH(int, key);
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        ProgramState state = Settings();
        ScriptedServices services;
        const int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            QCOMPARE(FocusName(), QStringLiteral("InNumChoices"));
            QStringList visited;
            for (int i = 0; i < 5; ++i) {
                Press(Qt::Key(key), modifiers);
                visited << FocusName();
            }
            QCOMPARE(visited, (QStringList{"InHiNum", "InNumLines", "InSy", "InMyName", "ExitFonts"}));
            QVERIFY(screen.isVisible());
            // On the button, Enter presses it.
            Press(Qt::Key(key), modifiers);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(services.messages.size(), 0);
        QCOMPARE(state.DefaultHighNum, 49);
    }

    void exitStoresRoundedValues_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highNum");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("as shown") << QStringList{" 6", "49", " 1", " $"} << 6 << 49 << 1 << "$";
        QTest::newRow("halves to even") << QStringList{"2.5", "49.5", "3.5", "k "} << 2 << 50 << 4 << "k";
        QTest::newRow("below a half") << QStringList{"2.49", "9.51", "1", "  "} << 2 << 10 << 1 << "";
    }
    void exitStoresRoundedValues()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, picks);
        QFETCH(int, highNum);
        QFETCH(int, entries);
        QFETCH(QString, symbol);
        ProgramState state = Settings(3, 3, 3, QStringLiteral("x"));
        ScriptedServices services;
        const int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            ExitButton(screen)->setFocus();
            // Texts no key can type, such as halves, still leave as whole numbers.
            const QStringList boxes{"InNumChoices", "InHiNum", "InNumLines", "InSy"};
            for (int i = 0; i < boxes.size(); ++i) {
                Box(screen, boxes[i])->setMaxLength(8);
                Box(screen, boxes[i])->setText(texts[i]);
            }
            Click(ExitButton(screen));
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(state.DefaultPicks, picks);
        QCOMPARE(state.DefaultHighNum, highNum);
        QCOMPARE(state.DefaultEntries, entries);
        QCOMPARE(state.CurrencySymbol, symbol);
    }

    // The access key presses the button without a click; the box still being edited is
    // left first, as with the mouse.
    void accessKeyLeavesTheBoxFirst()
    {
        ProgramState state = Settings();
        ScriptedServices services;
        int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            GoInto(Box(screen, QStringLiteral("InMyName")), false);
            Type(QStringLiteral("Zed"));
            Press(Qt::Key_X, Qt::AltModifier);
            QTRY_VERIFY(!screen.isVisible());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(state.OwnerName, QStringLiteral("Zed"));

        ProgramState other = Settings();
        ScriptedServices otherServices;
        result = RunScreen(other, otherServices, [&](ChangeFnt& screen) {
            GoInto(Box(screen, QStringLiteral("InHiNum")), true);
            Press(Qt::Key_X, Qt::AltModifier);
            QTRY_VERIFY(!screen.isVisible());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(otherServices.messages.size(), 1);
        QCOMPARE(otherServices.lastMessage().text, QStringLiteral(" Must be from 1 to 60"));
        QCOMPARE(other.DefaultHighNum, 60);
    }

    // Escape does not leave; a close from outside leaves as ExitFonts does.
    void noWayRoundSaveSettings()
    {
        ProgramState state = Settings();
        ScriptedServices services;
        const int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            GoInto(Box(screen, QStringLiteral("InNumChoices")), true);
            Type(QStringLiteral("8"));
            ExitButton(screen)->setFocus();
            Press(Qt::Key_Escape);
            QCoreApplication::processEvents();
            QVERIFY(screen.isVisible());
            QCOMPARE(state.DefaultPicks, 6);
            GoInto(Box(screen, QStringLiteral("InMyName")), false);
            Type(QStringLiteral("Al"));
            QVERIFY(screen.windowHandle()->close());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(state.DefaultPicks, 8);
        QCOMPARE(state.OwnerName, QStringLiteral("Al"));
    }

    void failedWriteIsPassedOver()
    {
        // A folder in the file's place makes every write of it fail.
        QVERIFY(QDir().mkdir(QStringLiteral("Personal.Lot")));
        ProgramState state = Settings();
        ScriptedServices services;
        const int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            GoInto(Box(screen, QStringLiteral("InNumLines")), true);
            Type(QStringLiteral("4"));
            Click(ExitButton(screen));
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(services.messages.size(), 0);
        QCOMPARE(state.DefaultEntries, 4);
    }

    // The button and its label stand in the free band under the name, apart from every
    // designed control; Tab goes on from ExitFonts to it and round to the first box.
    void lotteryButtonInAFreePlace()
    {
        ProgramState state = Settings();
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            auto* button = screen.findChild<QPushButton*>(QStringLiteral("ChooseLottery"));
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("&Lottery..."));
            QCOMPARE(button->geometry(), TwipsRect(2790, 3345, 1125, 330));
            QCOMPARE(button->font().pointSizeF(), 9.75);
            auto* label = screen.findChild<QLabel*>(QStringLiteral("LotteryLabel"));
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral(" New databases' lottery:\n none, as set above"));
            QCOMPARE(label->palette().color(QPalette::Window), Colours::Cyan);
            QCOMPARE(button->accessibleDescription(), QStringLiteral("New databases' lottery: none, as set above"));
            for (const char* designed : {"Label5", "Label3", "InNumChoices", "Label4", "InHiNum", "Label6",
                                         "InNumLines", "Label7", "InSy", "Label2", "InMyName", "Label1", "ExitFonts"}) {
                const QWidget* control = screen.findChild<QWidget*>(QString::fromLatin1(designed));
                QVERIFY2(!control->geometry().intersects(button->geometry()), designed);
                QVERIFY2(!control->geometry().intersects(label->geometry()), designed);
            }
            QCOMPARE(ClippedCaptions(&screen), QStringList());
            ExitButton(screen)->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Tab);
            QCOMPARE(FocusName(), QStringLiteral("ChooseLottery"));
            Press(Qt::Key_Tab);
            QCOMPARE(FocusName(), QStringLiteral("InNumChoices"));
        });
    }

    // The game picked becomes the default for new databases, in Lottery.Lot at once;
    // one the design holds also sets the two boxes of the shape, and Personal.Lot agrees.
    void chooseLottery_data()
    {
        QTest::addColumn<QString>("pick");  // "Powerball", "Other 5/40", or "" to cancel
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QByteArray>("personalLot");
        QTest::addColumn<int>("numColumns");  // of the empty database in memory
        QTest::newRow("Powerball") << "Powerball"
                                   << "Powerball" << QStringList{" 6", "49"} << QByteArray("6,49,1,\"$\",\"\"\r\n")
                                   << 7;
        QTest::newRow("Other, classic") << "Other 5/40"
                                        << "Other" << QStringList{" 5", "40"} << QByteArray("5,40,1,\"$\",\"\"\r\n")
                                        << 7;
        QTest::newRow("cancelled") << ""
                                   << "" << QStringList{" 6", "49"} << QByteArray("6,49,1,\"$\",\"\"\r\n") << 8;
    }
    void chooseLottery()
    {
        QFETCH(QString, pick);
        QFETCH(QString, name);
        QFETCH(QStringList, boxes);
        QFETCH(QByteArray, personalLot);
        QFETCH(int, numColumns);
        ProgramState state = Settings();
        state.SettingsPath = SettingsPathIn(m_folder->path());
        SizeTables(state);
        ShapeEmptyDatabase(state);
        ScriptedServices services;
        const int result = RunScreen(state, services, [&](ChangeFnt& screen) {
            QTimer::singleShot(0, &screen, [&] {
                auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(chooser && chooser->objectName() == QStringLiteral("ChooseLottery"));
                auto* games = chooser->findChild<QTreeWidget*>(QStringLiteral("Games"));
                if (pick.isEmpty()) {
                    chooser->reject();
                    return;
                }
                const bool other = pick.startsWith(QStringLiteral("Other"));
                games->setCurrentItem(games->topLevelItem(other ? games->topLevelItemCount() - 1 : 1));
                if (other) {
                    chooser->findChild<QSpinBox*>(QStringLiteral("MainCount"))->setValue(5);
                    chooser->findChild<QSpinBox*>(QStringLiteral("MainHighest"))->setValue(40);
                }
                Click(chooser->findChild<QPushButton*>(QStringLiteral("COk")));
            });
            Click(screen.findChild<QPushButton*>(QStringLiteral("ChooseLottery")));
            QVERIFY(screen.isVisible());
            QCOMPARE(state.DefaultLotteryName, name);
            QCOMPARE(Box(screen, QStringLiteral("InNumChoices"))->text(), boxes[0]);
            QCOMPARE(Box(screen, QStringLiteral("InHiNum"))->text(), boxes[1]);
            QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("LotteryLabel"))->text(),
                     QStringLiteral(" New databases' lottery:\n ")
                         + (name.isEmpty() ? QStringLiteral("none, as set above") : name));
            QCOMPARE(QFileInfo::exists(LotterySettingsPath(state)), !name.isEmpty());
            if (name == QStringLiteral("Powerball"))
                QCOMPARE(screen.findChild<QPushButton*>(QStringLiteral("ChooseLottery"))->accessibleDescription(),
                         QStringLiteral("New databases' lottery: Powerball, 5 of 1\u201369 + 1 of 1\u201326"));
            QCOMPARE(ClippedCaptions(&screen), QStringList());
            Click(ExitButton(screen));
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(ReadBytes(state.SettingsPath), personalLot);
        QCOMPARE(state.NumColumns, numColumns);
        QCOMPARE(services.messages.size(), 0);
        ProgramState next = Settings();
        next.SettingsPath = state.SettingsPath;
        LoadSettings(next);
        LoadLotterySettings(next);
        SizeTables(next);
        ShapeEmptyDatabase(next);
        QCOMPARE(next.LotteryName, name);
        QCOMPARE(next.NumColumns, numColumns);
    }

    // The boxes typed away from a classic default lottery win at ExitFonts: it is dropped.
    void boxesWinOverAClassicLottery()
    {
        ProgramState state = Settings();
        state.SettingsPath = SettingsPathIn(m_folder->path());
        QVERIFY(TakeDefaultLottery(state, QStringLiteral("Other"), SingleDrumShape(5, 40), {}));
        ScriptedServices services;
        RunScreen(state, services, [&](ChangeFnt& screen) {
            QCOMPARE(Box(screen, QStringLiteral("InNumChoices"))->text(), QStringLiteral(" 5"));
            GoInto(Box(screen, QStringLiteral("InNumChoices")), true);
            Type(QStringLiteral("7"));
            Click(ExitButton(screen));
        });
        QCOMPARE(state.DefaultPicks, 7);
        QCOMPARE(state.DefaultLotteryName, QString());
        QVERIFY(!QFileInfo::exists(LotterySettingsPath(state)));
    }

private:
    QString m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
};

QTEST_MAIN(TestPersonalize)
#include "test_personalize.moc"
