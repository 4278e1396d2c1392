// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedservices.h"

#include "core/programstate.h"
#include "core/settingsboxes.h"

#include <QTest>

#include <optional>

namespace {

enum class SettingBox { Picks, Highest, Entries, Currency };

}  // namespace

Q_DECLARE_METATYPE(SettingBox)

class TestSettingsBoxes : public QObject {
    Q_OBJECT

private slots:
    void boxLeft_data()
    {
        QTest::addColumn<SettingBox>("box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pending");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("message");
        const QString upTo10 = QStringLiteral(" Must be from 1 to 10");
        const QString upTo60 = QStringLiteral(" Must be from 1 to 60");
        QTest::newRow("picks typed") << SettingBox::Picks << "7" << 1 << true << " 7"
                                     << "";
        QTest::newRow("picks typed with a point") << SettingBox::Picks << "9." << 1 << true << " 9"
                                                  << "";
        QTest::newRow("picks at the top") << SettingBox::Picks << "10" << 1 << true << "10"
                                          << "";
        QTest::newRow("picks untouched") << SettingBox::Picks << "6" << 0 << false << ""
                                         << "";
        QTest::newRow("picks 11") << SettingBox::Picks << "11" << 1 << true << "10" << upTo10;
        QTest::newRow("picks 0") << SettingBox::Picks << "0" << 1 << true << "10" << upTo10;
        QTest::newRow("picks emptied") << SettingBox::Picks << "" << 1 << true << "10" << upTo10;
        // Half of one would round to 0 picks.
        QTest::newRow("picks .5") << SettingBox::Picks << ".5" << 1 << true << "10" << upTo10;
        // An untouched box is checked all the same.
        QTest::newRow("picks 11 untouched") << SettingBox::Picks << "11" << 0 << true << "10" << upTo10;
        QTest::newRow("highest typed") << SettingBox::Highest << "49" << 1 << true << "49"
                                       << "";
        QTest::newRow("highest 60") << SettingBox::Highest << "60" << 1 << true << "60"
                                    << "";
        QTest::newRow("highest 1") << SettingBox::Highest << "1" << 1 << true << " 1"
                                   << "";
        QTest::newRow("highest untouched") << SettingBox::Highest << "45" << 0 << false << ""
                                           << "";
        QTest::newRow("highest 61") << SettingBox::Highest << "61" << 1 << true << "60" << upTo60;
        QTest::newRow("highest 0") << SettingBox::Highest << "0" << 0 << true << "60" << upTo60;
        QTest::newRow("entries typed") << SettingBox::Entries << "3" << 1 << true << " 3"
                                       << "";
        QTest::newRow("entries untouched") << SettingBox::Entries << " 1" << 0 << false << ""
                                           << "";
        QTest::newRow("entries 11") << SettingBox::Entries << "11" << 1 << true << "10" << upTo10;
        QTest::newRow("entries emptied") << SettingBox::Entries << "" << 1 << true << "10" << upTo10;
        QTest::newRow("currency typed") << SettingBox::Currency << "$" << 1 << true << " $"
                                        << "";
        QTest::newRow("currency of two") << SettingBox::Currency << "kr" << 1 << true << "kr"
                                         << "";
        QTest::newRow("currency emptied") << SettingBox::Currency << "" << 1 << true << "  "
                                          << "";
        QTest::newRow("currency untouched") << SettingBox::Currency << "$" << 0 << false << ""
                                            << "";
    }
    void boxLeft()
    {
        QFETCH(SettingBox, box);
        QFETCH(QString, shown);
        QFETCH(int, pending);
        QFETCH(bool, changes);
        QFETCH(QString, next);
        QFETCH(QString, message);
        ProgramState state;
        state.DefaultPicks = 6;
        state.DefaultHighNum = 49;
        state.DefaultEntries = 1;
        state.CurrencySymbol = QStringLiteral("$");
        state.EditPending = pending;
        ScriptedServices services;
        std::optional<QString> left;
        switch (box) {
        case SettingBox::Picks:
            left = LeaveDefaultPicksBox(state, services, shown);
            break;
        case SettingBox::Highest:
            left = LeaveDefaultHighestBox(state, services, shown);
            break;
        case SettingBox::Entries:
            left = LeaveDefaultEntriesBox(state, services, shown);
            break;
        case SettingBox::Currency:
            left = LeaveCurrencyBox(state, shown);
            break;
        }
        QCOMPARE(left.has_value(), changes);
        if (changes)
            QCOMPARE(*left, next);
        QCOMPARE(state.EditPending, 0);
        QCOMPARE(services.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(services.messages[0].text, message);
            QCOMPARE(services.messages[0].title, QString("Help"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        }
        // The settings take the boxes only on the way out.
        QCOMPARE(state.DefaultPicks, 6);
        QCOMPARE(state.DefaultHighNum, 49);
        QCOMPARE(state.DefaultEntries, 1);
        QCOMPARE(state.CurrencySymbol, QString("$"));
    }

    void nameBoxLeft_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pending");
        QTest::newRow("typed") << "Jane Doe" << 1;
        QTest::newRow("untouched") << "Al" << 0;
        QTest::newRow("emptied") << "" << 1;
        QTest::newRow("blanks kept") << " Bo " << 1;
    }
    void nameBoxLeft()
    {
        QFETCH(QString, shown);
        QFETCH(int, pending);
        ProgramState state;
        state.OwnerName = QStringLiteral("Al");
        state.EditPending = pending;
        LeaveOwnerNameBox(state, shown);
        QCOMPARE(state.OwnerName, shown);
        QCOMPARE(state.EditPending, 0);
    }
};

QTEST_GUILESS_MAIN(TestSettingsBoxes)
#include "test_settingsboxes.moc"
