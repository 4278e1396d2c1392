// SPDX-License-Identifier: GPL-3.0-or-later
// The lottery chooser driven as a user drives it: the list, the fields of Other, the
// buttons and their keys, over the scripted services.
#include "captionfit.h"
#include "lotteries/lotterychoice.h"
#include "lotteries/lotterytexts.h"
#include "platform/twips.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <optional>

Q_DECLARE_METATYPE(LotteryShape)

namespace {

int CatalogueIndex(const QString& name, const QDate& since)
{
    const QList<LotteryEntry> catalogue = LotteryCatalogue();
    for (int i = 0; i < int(catalogue.size()); ++i)
        if (catalogue[i].name == name && catalogue[i].since == since)
            return i;
    return -1;
}

int OtherIndex()
{
    return int(LotteryCatalogue().size()) - 1;
}

LotteryEntry Current(const LotteryShape& shape, const QString& name = QString())
{
    LotteryEntry entry;
    entry.name = name;
    entry.shape = shape;
    return entry;
}

// Opens the chooser and runs `script` on it once it is the active modal window; a
// script that leaves it open has it cancelled behind it.
std::optional<LotteryEntry> Run(const LotteryEntry& current, ScriptedServices* services,
                                const std::function<void(QDialog&)>& script)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == QStringLiteral("ChooseLottery") && QTest::qWaitForWindowActive(dialog)) {
            ran = true;
            script(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        } else {
            QTest::qFail("the chooser is not the active modal window", __FILE__, __LINE__);
            if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
        }
    });
    std::optional<LotteryEntry> chosen = services ? ChooseLottery(nullptr, current, *services)
                                                  : ChooseLottery(nullptr, current);
    if (!ran)
        QTest::qFail("the script did not run", __FILE__, __LINE__);
    return chosen;
}

QTreeWidget* Games(QDialog& dialog)
{
    return dialog.findChild<QTreeWidget*>(QStringLiteral("Games"));
}
QSpinBox* Spin(QDialog& dialog, const char* name)
{
    return dialog.findChild<QSpinBox*>(QString::fromLatin1(name));
}
QString Text(QDialog& dialog, const QString& name)
{
    const QLabel* label = dialog.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("(no label %1)").arg(name);
}
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
void Select(QDialog& dialog, int row)
{
    Games(dialog)->setFocus(Qt::OtherFocusReason);
    Games(dialog)->setCurrentItem(Games(dialog)->topLevelItem(row));
}
void SetOther(QDialog& dialog, const LotteryShape& shape)
{
    Select(dialog, OtherIndex());
    Spin(dialog, "MainCount")->setValue(shape.mainCount);
    Spin(dialog, "MainHighest")->setValue(shape.mainHighest);
    dialog.findChild<QComboBox*>(QStringLiteral("SecondPool"))
        ->setCurrentIndex(shape.secondPool == SecondPool::SameDrum ? 1 : 0);
    Spin(dialog, "SecondCount")->setValue(shape.secondCount);
    Spin(dialog, "SecondLowest")->setValue(shape.secondLowest);
    Spin(dialog, "SecondHighest")->setValue(shape.secondHighest);
}

}  // namespace

class TestLotteryChoice : public QObject {
    Q_OBJECT

private slots:
    // Down from the top to Powerball's second era, its prizes and odds on the right, and
    // Enter takes it: the catalogue's entry whole.
    void pickPowerball()
    {
        ScriptedServices services;
        const int powerball = CatalogueIndex(QStringLiteral("Powerball"), QDate(2015, 10, 7));
        QCOMPARE(powerball, 1);
        const auto chosen = Run(Current(SingleDrumShape(6, 49)), &services, [&](QDialog& dialog) {
            QCOMPARE(QApplication::focusWidget(), Games(dialog));
            Press(Qt::Key_Home);
            Press(Qt::Key_Down);
            QCOMPARE(Text(dialog, QStringLiteral("GameTitle")),
                     QStringLiteral(" Powerball\n United States, from 2015-10-07"));
            QCOMPARE(Text(dialog, QStringLiteral("ShapeWords")),
                     QStringLiteral(" 5 numbers of 1 to 69, and 1 number of 1 to 26 from a second drum."));
            QCOMPARE(Text(dialog, QStringLiteral("Prize(0)")), QStringLiteral("5 + 1"));
            QCOMPARE(Text(dialog, QStringLiteral("Odds(0)")), QStringLiteral("1 in 292,201,338"));
            QCOMPARE(Text(dialog, QStringLiteral("Prize(8)")), QStringLiteral("0 + 1"));
            QCOMPARE(Text(dialog, QStringLiteral("Odds(8)")), QStringLiteral("1 in 38.32"));
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Prize(9)"))->isHidden());
            QCOMPARE(Text(dialog, QStringLiteral("AnyOdds")), QStringLiteral("1 in 24.87"));
            QVERIFY(!Spin(dialog, "MainCount")->isVisible());
            Press(Qt::Key_Return);
        });
        QVERIFY(chosen);
        const LotteryEntry expected = LotteryCatalogue().at(powerball);
        QCOMPARE(chosen->name, expected.name);
        QCOMPARE(chosen->shape, expected.shape);
        QCOMPARE(chosen->tiers, expected.tiers);
        QCOMPARE(chosen->since, expected.since);
        QCOMPARE(services.messages.size(), 0);
    }

    void opensOnCurrent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("fields");  // Other's boxes, where it opens on Other
        QTest::newRow("an era by name and shape")
            << "EuroMillions" << TwoDrumShape(5, 50, 2, 1, 11)
            << CatalogueIndex(QStringLiteral("EuroMillions"), QDate(2011, 5, 10)) << QList<int>{6, 49, 0, 0, 1, 0};
        QTest::newRow("a game's name with a shape it never had")
            << "Powerball" << TwoDrumShape(5, 70, 1, 0, 9) << OtherIndex() << QList<int>{5, 70, 0, 1, 0, 9};
        QTest::newRow("no name, bonus balls")
            << "" << BonusShape(7, 80, 3) << OtherIndex() << QList<int>{7, 80, 1, 3, 1, 80};
        QTest::newRow("an unsound shape opens the first game")
            << "" << SingleDrumShape(0, 0) << 0 << QList<int>{6, 49, 0, 0, 1, 0};
    }
    void opensOnCurrent()
    {
        QFETCH(QString, name);
        QFETCH(LotteryShape, shape);
        QFETCH(int, row);
        QFETCH(QList<int>, fields);
        ScriptedServices services;
        Run(Current(shape, name), &services, [&](QDialog& dialog) {
            QCOMPARE(Games(dialog)->indexOfTopLevelItem(Games(dialog)->currentItem()), row);
            const QList<int> shown{Spin(dialog, "MainCount")->value(),
                                   Spin(dialog, "MainHighest")->value(),
                                   dialog.findChild<QComboBox*>(QStringLiteral("SecondPool"))->currentIndex(),
                                   Spin(dialog, "SecondCount")->value(),
                                   Spin(dialog, "SecondLowest")->value(),
                                   Spin(dialog, "SecondHighest")->value()};
            QCOMPARE(shown, fields);
        });
    }

    // OK refuses a shape the program cannot hold with ShapeProblem's own sentence, in a
    // message and in the label under the fields; the dialog stays for it to be put right.
    void otherBadShape_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QString>("problem");
        QTest::newRow("highest below the count")
            << SingleDrumShape(8, 7) << "The highest main number is 8 to 90, not 7.";
        QTest::newRow("three from a second drum")
            << TwoDrumShape(5, 50, 3, 1, 12) << "A draw has 0 to 2 numbers from a second drum, not 3.";
        QTest::newRow("second drum too small")
            << TwoDrumShape(5, 50, 2, 0, 0) << "The highest number of the second drum is 1 to 90, not 0.";
        QTest::newRow("no bonus ball") << BonusShape(6, 49, 0) << "A draw has 1 to 3 bonus numbers, not 0.";
        QTest::newRow("bonus balls that do not fit")
            << BonusShape(10, 12, 3) << "10 numbers and 3 bonus numbers do not fit in a drum of 12.";
    }
    void otherBadShape()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QString, problem);
        ScriptedServices services;
        const auto chosen = Run(Current(SingleDrumShape(6, 49)), &services, [&](QDialog& dialog) {
            SetOther(dialog, shape);
            QCOMPARE(Text(dialog, QStringLiteral("ShapeProblem")), QLatin1Char(' ') + problem);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("COk")), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            QCOMPARE(services.messages.size(), 1);
            QCOMPARE(services.lastMessage().text, problem);
            QCOMPARE(services.lastMessage().title, QStringLiteral("Choose a Lottery"));
            QCOMPARE(services.lastMessage().style, MsgStyle::OkOnly);
            QCOMPARE(QApplication::focusWidget(), Spin(dialog, "MainCount"));
            // Put right, the same OK takes it, by its access key this time.
            SetOther(dialog, BonusShape(6, 49, 1));
            Press(Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY(!dialog.isVisible());
        });
        QVERIFY(chosen);
        QVERIFY(chosen->free);
        QCOMPARE(chosen->name, QStringLiteral("Other"));
        QCOMPARE(chosen->shape, BonusShape(6, 49, 1));
        QCOMPARE(services.messages.size(), 1);
    }

    // Without services the label alone says why, and nothing is taken.
    void otherBadShapeWithoutServices()
    {
        const auto chosen = Run(Current(SingleDrumShape(6, 49)), nullptr, [&](QDialog& dialog) {
            SetOther(dialog, SingleDrumShape(8, 7));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("COk")), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            QCOMPARE(Text(dialog, QStringLiteral("ShapeProblem")),
                     QStringLiteral(" The highest main number is 8 to 90, not 7."));
        });
        QVERIFY(!chosen);
    }

    void otherTakesEveryField_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<bool>("secondBoxes");  // the drum's own range counts
        QTest::newRow("classic") << SingleDrumShape(10, 60) << false;
        QTest::newRow("a drum from 0") << TwoDrumShape(6, 49, 1, 0, 9) << true;
        QTest::newRow("two of 1 to 90") << TwoDrumShape(1, 90, 2, 1, 90) << true;
        QTest::newRow("three bonus balls") << BonusShape(7, 47, 3) << false;
    }
    void otherTakesEveryField()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(bool, secondBoxes);
        ScriptedServices services;
        const auto chosen = Run(Current(SingleDrumShape(6, 49)), &services, [&](QDialog& dialog) {
            SetOther(dialog, shape);
            QCOMPARE(Spin(dialog, "SecondLowest")->isEnabled(), secondBoxes);
            QCOMPARE(Spin(dialog, "SecondHighest")->isEnabled(), secondBoxes);
            QCOMPARE(Text(dialog, QStringLiteral("ShapeWords")), QLatin1Char(' ') + ShapeInWords(shape) + u'.');
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("COk")), Qt::LeftButton);
        });
        QVERIFY(chosen);
        QCOMPARE(chosen->shape, shape);
        QVERIFY(chosen->tiers.isEmpty());
        QCOMPARE(services.messages.size(), 0);
    }

    // Escape cancels wherever the focus is, and so does Cancel.
    void escapeCancels_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("list") << "Games";
        QTest::newRow("a number box") << "MainHighest";
        QTest::newRow("the pool's list") << "SecondPool";
        QTest::newRow("OK") << "COk";
        QTest::newRow("Cancel by its key") << "";
    }
    void escapeCancels()
    {
        QFETCH(QString, focus);
        ScriptedServices services;
        bool closed = false;
        const auto chosen = Run(Current(SingleDrumShape(6, 49)), &services, [&](QDialog& dialog) {
            Select(dialog, OtherIndex());
            if (focus.isEmpty()) {
                // An access key clicks as the mouse does, a moment after the key.
                Press(Qt::Key_C, Qt::AltModifier);
                QTRY_VERIFY(!dialog.isVisible());
            } else {
                dialog.findChild<QWidget*>(focus)->setFocus(Qt::OtherFocusReason);
                Press(Qt::Key_Escape);
            }
            closed = !dialog.isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!chosen);
        QCOMPARE(services.messages.size(), 0);
    }

    void f1OpensItsHelp()
    {
        ScriptedServices services;
        Run(Current(SingleDrumShape(6, 49)), &services, [&](QDialog&) { Press(Qt::Key_F1); });
        QCOMPARE(services.helpTopics, QStringList{QStringLiteral("lottery")});
        QFile document(QStringLiteral(BREVANTO_SOURCE_DATA "/howtouse.html"));
        QVERIFY(document.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(document.readAll()).contains(QStringLiteral("<a name=\"lottery\"></a>")));
    }

    // Every button has its own access key, every control a name, Tab goes round every
    // control and back, for a game and for Other.
    void keysNamesAndTab_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("round");
        const QStringList buttons{"COk", "CCancel", "CHelp"};
        QTest::newRow("a game") << 1 << (QStringList{"Games"} + buttons);
        QTest::newRow("Other, one drum")
            << OtherIndex()
            << (QStringList{"Games", "MainCount", "MainHighest", "SecondPool", "SecondCount"} + buttons);
    }
    void keysNamesAndTab()
    {
        QFETCH(int, row);
        QFETCH(QStringList, round);
        ScriptedServices services;
        Run(Current(SingleDrumShape(6, 49)), &services, [&](QDialog& dialog) {
            Select(dialog, row);
            QStringList keys;
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                const qsizetype amp = button->text().indexOf(u'&');
                QVERIFY2(amp >= 0, qPrintable(button->objectName()));
                keys << button->text().mid(amp + 1, 1).toLower();
            }
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->buddy())
                    keys << label->text().mid(label->text().indexOf(u'&') + 1, 1).toLower();
            }
            QStringList distinct = keys;
            distinct.removeDuplicates();
            QCOMPARE(distinct.size(), keys.size());
            for (QWidget* control : dialog.findChildren<QWidget*>()) {
                if (control->isVisible() && control->focusPolicy() & Qt::TabFocus && control->parentWidget() == &dialog)
                    QVERIFY2(!control->accessibleName().isEmpty() || qobject_cast<QPushButton*>(control),
                             qPrintable(control->objectName()));
            }
            QStringList visited;
            for (int i = 0; i < round.size(); ++i) {
                visited << QApplication::focusWidget()->objectName();
                Press(Qt::Key_Tab);
            }
            QCOMPARE(visited, round);
            QCOMPARE(QApplication::focusWidget()->objectName(), round.first());
        });
    }

    // Every caption fits, whatever the entry shows: the most prizes, bonus balls, Other.
    void nothingClipped_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("Powerball") << 1;
        QTest::newRow("EuroMillions, thirteen prizes")
            << CatalogueIndex(QStringLiteral("EuroMillions"), QDate(2016, 9, 27));
        QTest::newRow("Oz Lotto, three bonus balls") << CatalogueIndex(QStringLiteral("Oz Lotto"), QDate(2022, 5, 17));
        QTest::newRow("Lotto 6 aus 49") << CatalogueIndex(QStringLiteral("Lotto 6 aus 49"), QDate(2013, 5, 4));
        QTest::newRow("Other") << OtherIndex();
    }
    void nothingClipped()
    {
        QFETCH(int, row);
        QVERIFY(row >= 0);
        ScriptedServices services;
        Run(Current(SingleDrumShape(6, 49)), &services, [&](QDialog& dialog) {
            Select(dialog, row);
            if (row == OtherIndex())
                SetOther(dialog, BonusShape(10, 12, 3));
            QCOMPARE(ClippedCaptions(&dialog), QStringList());
            QCOMPARE(dialog.size(), TwipsRect(0, 0, 9600, 6720).size());
            const QRect inside = dialog.rect();
            for (QWidget* control : dialog.findChildren<QWidget*>())
                if (control->isVisible() && control->parentWidget() == &dialog)
                    QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
        });
    }
};

QTEST_MAIN(TestLotteryChoice)
#include "test_lotterychoice.moc"
