// SPDX-License-Identifier: GPL-3.0-or-later
// The table of screens and the way in and out of them: F1 on each screen opens its own
// section of the help document, each exit lands where it should, and a screen opened
// from a kept one gives it back as it was, however deep the chain.
#include "programtest.h"

#include "shell/screenrouter.h"
#include "shell/screens.h"

#include <QPointer>
#include <QPushButton>

Q_DECLARE_METATYPE(ScreenId)

namespace {

// A screen with an exit and a button that opens another one.
class StandIn : public QWidget {
    Q_OBJECT

signals:
    void ExitRequested();
    void OpenRequested();
};

}  // namespace

class TestScreens : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void f1OpensTheSectionOfEachScreen_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<QString>("topic");
        for (const ScreenRow& row : ProgramScreens())
            QTest::newRow(qPrintable(row.helpTopic)) << row.id << row.helpTopic;
    }
    void f1OpensTheSectionOfEachScreen()
    {
        QFETCH(ScreenId, id);
        QFETCH(QString, topic);
        // The document the help window shows has that section.
        QFile document(QStringLiteral(":/help/howtouse.html"));
        QVERIFY(document.open(QIODevice::ReadOnly));
        const QString anchor = QStringLiteral("<a name=\"%1\">").arg(topic);
        QVERIFY2(QString::fromUtf8(document.readAll()).contains(anchor), qPrintable(anchor));

        openSample();
        m_program->screens().open(id);
        QVERIFY(current());
        QCOMPARE(m_program->screens().shownRow()->id, id);
        m_program->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->window()));
        m_services->helpTopics.clear();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : current(), Qt::Key_F1);
        QCOMPARE(m_services->helpTopics, QStringList{topic});
    }

    // Each exit button discards its screen and shows the menu, or the screen it was
    // opened from, as that one was: every screen with an exit, from the menu when its
    // exit goes there and from each screen that opens it.
    void exitLandsWhereItShould_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<ScreenId>("from");  // the screen that opened it, or the menu
        const QList<ScreenRow> rows = ProgramScreens();
        for (const ScreenRow& row : rows) {
            if (!row.exit)
                continue;
            bool opened = false;
            for (const ScreenRow& opener : rows)
                for (const ScreenOpening& opening : opener.opens)
                    if (opening.opens == row.id) {
                        opened = true;
                        QTest::addRow("%s from the %s", qPrintable(row.helpTopic), qPrintable(opener.helpTopic))
                            << row.id << opener.id;
                    }
            if (row.exitTo == ScreenId::Menu)
                QTest::addRow("%s%s", qPrintable(row.helpTopic), opened ? " from the menu" : "")
                    << row.id << ScreenId::Menu;
        }
    }
    void exitLandsWhereItShould()
    {
        QFETCH(ScreenId, id);
        QFETCH(ScreenId, from);
        openSample();
        clickOn(current(), "DExit");
        ScreenRouter& screens = m_program->screens();
        QPointer<QWidget> back = m_program->menu();
        if (from == ScreenId::Menu) {
            screens.open(id);
        } else {
            screens.open(from);
            back = current();
            // The opener's signal, as its button raises it.
            for (const ScreenOpening& opening : screens.shownRow()->opens)
                if (opening.opens == id)
                    QVERIFY(opening.request.method().invoke(back.data(), Qt::DirectConnection));
        }
        QPointer<QWidget> left = current();
        QVERIFY(left != back);
        QCOMPARE(screens.shownRow()->id, id);
        QPushButton* exit = nullptr;
        for (QPushButton* button : left->findChildren<QPushButton*>())
            if (button->text().startsWith(QStringLiteral("E&xit")))
                exit = button;
        QVERIFY2(exit, "no E&xit button");
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(back);
        QCOMPARE(current(), back.data());
        QVERIFY(back->isVisible());
        QCOMPARE(title(), back->windowTitle());
        QTRY_VERIFY(!left);
    }

    // Open B; B opens C, C opens D, each keeping its opener; the exits come back one by
    // one to the very same screens, and an opening from the menu side drops those kept.
    void keptOpenersComeBackInTurn()
    {
        QWidget backdrop;
        backdrop.setFixedSize(632, 424);
        ScreenHost host(&backdrop);
        using Row = ScreenOf<StandIn>;
        const auto standIn = [](ProgramState&, Services&) { return new StandIn; };
        const auto row = [&](ScreenId id, QList<Row::Opening> opens) -> ScreenRow {
            return Row{.id = id, .build = standIn, .exit = &StandIn::ExitRequested, .opens = std::move(opens)};
        };
        const auto open = &StandIn::OpenRequested;
        ScreenRouter router(*m_state, *m_services, host,
                            {Row{.id = ScreenId::Menu, .build = standIn, .persistent = true},
                             row(ScreenId::Database, {{open, ScreenId::Graphs}}),
                             row(ScreenId::Graphs, {{open, ScreenId::PickAWinner}}), row(ScreenId::PickAWinner, {})});
        const auto shown = [&] { return qobject_cast<StandIn*>(host.current()); };
        const auto shownId = [&] { return router.shownRow()->id; };

        router.open(ScreenId::Database);
        QPointer<StandIn> b = shown();
        emit b->OpenRequested();
        QPointer<StandIn> c = shown();
        emit c->OpenRequested();
        QPointer<StandIn> d = shown();
        QCOMPARE(shownId(), ScreenId::PickAWinner);
        QVERIFY(b->isHidden() && c->isHidden());

        emit d->ExitRequested();
        QCOMPARE(shown(), c.data());
        QVERIFY(!c->isHidden());
        QTRY_VERIFY(!d);
        QVERIFY(b);
        emit c->ExitRequested();
        QCOMPARE(shown(), b.data());
        QTRY_VERIFY(!c);
        emit b->ExitRequested();
        QCOMPARE(shown(), router.persistent(ScreenId::Menu));
        QTRY_VERIFY(!b);

        // The whole chain again, left for a screen opened afresh.
        router.open(ScreenId::Database);
        b = shown();
        emit b->OpenRequested();
        c = shown();
        router.open(ScreenId::PickAWinner);
        QTRY_VERIFY(!b && !c);
        emit shown()->ExitRequested();
        QCOMPARE(shownId(), ScreenId::Menu);
    }
};

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
