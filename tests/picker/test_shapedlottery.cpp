// SPDX-License-Identifier: GPL-3.0-or-later
// The Pick-a-Winner screen over shaped databases, driven through its widgets: the second
// pool's columns, balls and printout, the highest-number box, and the long third of 90.
#include "captionfit.h"
#include "pickfixtures.h"
#include "screenfixture.h"
#include "scriptedservices.h"

#include "core/programstate.h"
#include "picker/balls.h"
#include "picker/ballshow.h"
#include "picker/lottery.h"
#include "platform/grid.h"
#include "platform/inputbox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(LotteryShape)

namespace {

// A shaped database of 200 draws, number n of the main pool drawn n times.
ProgramState Database(const LotteryShape& shape)
{
    ProgramState state = DrawBuilder(shape.mainCount, shape.mainHighest)
                             .lottery(shape)
                             .title(QStringLiteral("Shaped Lotto"))
                             .defaults(6, 49, 3);
    state.RecordCount = 200;
    for (int n = 1; n <= shape.mainHighest; ++n)
        state.NumberCounts[1][size_t(n)] = n;
    return state;
}

const LotteryShape Powerball{5, 69, 1, 1, 26, SecondPool::OwnDrum};
const LotteryShape EuroMillions{5, 50, 2, 1, 12, SecondPool::OwnDrum};
const LotteryShape SuperEnalotto{6, 90, 1, 1, 90, SecondPool::SameDrum};
const LotteryShape Superzahl{6, 49, 1, 0, 9, SecondPool::OwnDrum};

}  // namespace

class TestShapedLottery : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramState> m_state;
    std::unique_ptr<PlayedBackServices> m_services;
    ScreenOnBackdrop m_window;
    Lottery* m_screen = nullptr;

    void openScreen()
    {
        m_screen = qobject_cast<Lottery*>(m_window.open([this] { return new Lottery(*m_state, *m_services); }));
        QVERIFY(m_screen);
    }
    template <typename T>
    T* child(const QString& name) const
    {
        return m_screen->findChild<T*>(name);
    }
    Grid* grid() const { return child<Grid>(QStringLiteral("PGrid")); }
    void click(QAbstractButton* control) { QTest::mouseClick(control, Qt::LeftButton); }
    void calculate() { click(child<QPushButton>(QStringLiteral("PCalc"))); }
    void typeInto(InputBox* target, const QString& text)
    {
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }

private slots:
    void init() { m_services = std::make_unique<PlayedBackServices>(); }
    void cleanup()
    {
        m_window.backdrop.reset();
        m_screen = nullptr;
        m_services.reset();
        m_state.reset();
    }

    // The boxes take the database's shape; each set's second numbers follow its main ones
    // past a "+" column, as the played-back drum gives them, and the caption says where
    // they came from.
    void setsOfBothPools_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("from");
        QTest::newRow("Powerball") << Powerball << QList<double>{PlaceOf(9, 69),  PlaceOf(1, 69),  PlaceOf(69, 69),
                                                                 PlaceOf(30, 69), PlaceOf(12, 69), PlaceOf(26, 26)}
                                   << QStringList{" 1", " 9", "12", "30", "69", "+", "26"} << " + 1 from 1 to 26";
        QTest::newRow("EuroMillions") << EuroMillions
                                      << QList<double>{PlaceOf(1, 50),  PlaceOf(2, 50), PlaceOf(3, 50), PlaceOf(4, 50),
                                                       PlaceOf(50, 50), PlaceOf(7, 12), PlaceOf(2, 11)}
                                      << QStringList{" 1", " 2", " 3", " 4", "50", "+", " 2", " 7"}
                                      << " + 2 from 1 to 12";
        QTest::newRow("SuperEnalotto") << SuperEnalotto
                                       << QList<double>{PlaceOf(1, 90), PlaceOf(2, 90), PlaceOf(3, 90), PlaceOf(4, 90),
                                                        PlaceOf(5, 90), PlaceOf(6, 90), PlaceOf(1, 84)}
                                       << QStringList{" 1", " 2", " 3", " 4", " 5", " 6", "+", " 7"}
                                       << " + 1 bonus from the numbers left";
        QTest::newRow("Superzahl") << Superzahl
                                   << QList<double>{PlaceOf(1, 49), PlaceOf(2, 49), PlaceOf(3, 49), PlaceOf(4, 49),
                                                    PlaceOf(5, 49), PlaceOf(6, 49), PlaceOf(1, 10)}
                                   << QStringList{" 1", " 2", " 3", " 4", " 5", " 6", "+", " 0"} << " + 1 from 0 to 9";
    }
    void setsOfBothPools()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, row);
        QFETCH(QString, from);
        m_state = std::make_unique<ProgramState>(Database(shape));
        openScreen();
        QCOMPARE(child<InputBox>(QStringLiteral("InColNum"))->text(), QStringLiteral(" %1").arg(shape.mainCount));
        QCOMPARE(child<InputBox>(QStringLiteral("InHighNum"))->text(), QString::number(shape.mainHighest));
        typeInto(child<InputBox>(QStringLiteral("InNumRows")), QStringLiteral("1"));
        m_services->values = values;
        calculate();
        QCOMPARE(m_services->draws, int(values.size()));
        Grid* g = grid();
        QCOMPARE(g->cols(), shape.mainCount + 2 + shape.secondCount);
        QStringList shown, heading;
        for (int c = 1; c < g->cols(); ++c) {
            shown << g->cellText(1, c);
            heading << g->cellText(0, c);
        }
        QCOMPARE(shown, row);
        QCOMPARE(heading.at(shape.mainCount), QString("+"));
        QCOMPARE(heading.last(), QStringLiteral(" %1").arg(shape.secondCount));
        QCOMPARE(g->cellText(2, shape.mainCount + 1), QString());
        // Every column inside the grid, the grid inside the window.
        int columns = 0;
        for (int c = 0; c < g->cols(); ++c)
            columns += g->colWidth(c);
        QVERIFY(columns <= g->width() * 15);
        QVERIFY(g->geometry().right() < m_screen->width());
        QLabel* pickFrom = child<QLabel>(QStringLiteral("PickFrom"));
        QVERIFY(pickFrom->text().endsWith(QString(from).replace(u' ', QChar::Nbsp).mid(1)));
        QVERIFY(pickFrom->width() >= pickFrom->sizeHint().width());
        QVERIFY(m_services->messages.isEmpty());

        // The printout lists them after the main numbers.
        m_services->answers.enqueue(MsgAnswer::Yes);
        click(child<QPushButton>(QStringLiteral("PPrinter")));
        QCOMPARE(m_services->printedJobs.size(), 1);
        const QStringList& lines = m_services->printedJobs[0].pages[0];
        QCOMPARE(lines[5], QStringLiteral(" ") + from);
        QString second;
        for (int k = shape.mainCount + 1; k < row.size(); ++k)
            second += QStringLiteral(" ") + row[k].trimmed();
        QVERIFY2(lines[8].endsWith(QStringLiteral(" +") + second), qPrintable(lines[8]));
    }

    // The second pool's balls stand apart from the six in silver, and turn with them.
    void secondPoolBalls()
    {
        m_state = std::make_unique<ProgramState>(Database(EuroMillions));
        openScreen();
        QList<PickBall*> balls;
        for (int i = 0; i < 2; ++i) {
            balls << child<PickBall>(QStringLiteral("SecondBalls(%1)").arg(i));
            QVERIFY(balls.last());
            QCOMPARE(balls.last()->restColour(), PaletteColour(7));
            QCOMPARE(balls.last()->accessibleName(), QStringLiteral("Second pool ball %1").arg(i + 1));
        }
        QVERIFY(!child<PickBall>(QStringLiteral("SecondBalls(2)")));
        // Clear of the main balls, the caption and the file's label.
        const QRect caption = child<QWidget>(QStringLiteral("Picture7"))->geometry();
        const QRect info = child<QWidget>(QStringLiteral("InfoLabel1"))->geometry();
        for (PickBall* ball : balls) {
            QVERIFY(!ball->geometry().intersects(caption));
            QVERIFY(!ball->geometry().intersects(info));
            QVERIFY(ball->geometry().left() > child<PickBall>(QStringLiteral("Balls(5)"))->geometry().right());
        }
        ScriptedServices seeded(8);
        for (int i = 0; i < 40; ++i)
            m_services->values << seeded.random();
        QSet<QRgb> seen;
        m_services->onPause = [&] { seen.insert(balls[0]->shownColour().rgb()); };
        calculate();
        QVERIFY(seen.contains(PaletteColour(7).rgb()));
        QVERIFY(seen.contains(PaletteColour(12).rgb()));
        QCOMPARE(balls[0]->restColour(), PaletteColour(7));
    }

    // The quick help tells of the second pool before its end mark.
    void quickHelpOfASecondPool()
    {
        m_state = std::make_unique<ProgramState>(Database(EuroMillions));
        openScreen();
        click(child<QPushButton>(QStringLiteral("PHelp")));
        const QString shown = child<QPlainTextEdit>(QStringLiteral("PTextBox"))->toPlainText();
        QVERIFY(shown.startsWith(QString(50, u' ') + QStringLiteral("How to use Pick-a-Winner\n\n")));
        const qsizetype pool = shown.indexOf(QStringLiteral("With a second pool, each set also takes"));
        QVERIFY(pool > 0);
        QVERIFY(pool < shown.lastIndexOf(QStringLiteral("End")));
    }

    // The highest-number box holds the shape's own top.
    void highestNumberBox()
    {
        m_state = std::make_unique<ProgramState>(Database(Powerball));
        openScreen();
        InputBox* high = child<InputBox>(QStringLiteral("InHighNum"));
        typeInto(high, QStringLiteral("75"));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QString(" Must be from 1 to 69"));
        QCOMPARE(m_services->messages[0].title, QString("Help"));
        QCOMPARE(high->text(), QString("69"));
    }

    // An undrawn shaped database keeps its shape rather than the classic defaults.
    void emptyShapedDatabaseKeepsItsShape()
    {
        m_state = std::make_unique<ProgramState>(Database(SuperEnalotto));
        m_state->RecordCount = 0;
        openScreen();
        QCOMPARE(m_state->HighestNumber, 90);
        QCOMPARE(child<InputBox>(QStringLiteral("InHighNum"))->text(), QString("90"));
        QCOMPARE(child<InputBox>(QStringLiteral("InColNum"))->text(), QString(" 6"));
    }

    // A third of 90 lists 30 numbers: the caption takes two lines between the frames and
    // the balls, every word of it shown.
    void longThirdWraps()
    {
        m_state = std::make_unique<ProgramState>(Database(SuperEnalotto));
        openScreen();
        click(child<QRadioButton>(QStringLiteral("Option2")));
        ScriptedServices seeded(4);
        for (int i = 0; i < 40; ++i)
            m_services->values << seeded.random();
        calculate();
        QLabel* pickFrom = child<QLabel>(QStringLiteral("PickFrom"));
        QVERIFY(pickFrom->text().startsWith(QStringLiteral(" Picked from Top numbers: 90  89 ")));
        QVERIFY(pickFrom->wordWrap());
        QVERIFY(pickFrom->geometry().left() >= 0 && pickFrom->geometry().right() < m_screen->width());
        QVERIFY(pickFrom->height() >= pickFrom->heightForWidth(pickFrom->width()));
        QVERIFY(pickFrom->geometry().bottom() < child<PickBall>(QStringLiteral("Balls(0)"))->geometry().top());
        QVERIFY(pickFrom->geometry().top() > child<QWidget>(QStringLiteral("Frame2"))->geometry().bottom());
        for (int s = 1; s <= 3; ++s) {
            for (int c = 1; c <= 6; ++c)
                QVERIFY(grid()->cellText(s, c).toInt() >= 61);
        }
        QCOMPARE(ClippedCaptions(m_screen), QStringList());
    }
};

QTEST_MAIN(TestShapedLottery)
#include "test_shapedlottery.moc"
