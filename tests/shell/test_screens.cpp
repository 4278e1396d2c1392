// SPDX-License-Identifier: GPL-3.0-or-later
// The table of screens and the way in and out of them: F1 on each screen opens its own
// section of the help document, each exit lands where it should, and a screen opened
// from a kept one gives it back as it was, however deep the chain.
#include "programtest.h"

#include "shell/screenrouter.h"
#include "shell/screens.h"

#include <QPointer>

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
    // opened from, as that one was.
    void exitLandsWhereItShould_data()
    {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("opener");  // a button on that screen, or none
        QTest::addColumn<QString>("exit");
        QTest::newRow("database") << "DBaseForm"
                                  << ""
                                  << "DExit";
        QTest::newRow("pick") << "PickForm"
                              << ""
                              << "PExit";
        QTest::newRow("check") << "CheckWin"
                               << ""
                               << "CExit";
        QTest::newRow("graphs from the menu") << "ShowGraph1"
                                              << ""
                                              << "ExitGrp";
        QTest::newRow("graphs from the database") << "DBaseForm"
                                                  << "DGraphs"
                                                  << "ExitGrp";
        QTest::newRow("invest") << "InvTrack"
                                << ""
                                << "IExit";
        QTest::newRow("statistics from the graphs") << "ShowGraph1"
                                                    << "StatsBut"
                                                    << "SExit";
    }
    void exitLandsWhereItShould()
    {
        QFETCH(QString, menuButton);
        QFETCH(QString, opener);
        QFETCH(QString, exit);
        openSample();
        clickOn(current(), "DExit");
        clickMenu(menuButton.toLatin1().constData());
        QPointer<QWidget> back = m_program->menu();
        if (!opener.isEmpty()) {
            back = current();
            clickOn(current(), opener.toLatin1().constData());
        }
        QPointer<QWidget> left = current();
        QVERIFY(left != back);
        clickOn(left, exit.toLatin1().constData());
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
