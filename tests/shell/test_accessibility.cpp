// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets on every screen and window of the program: each control it
// can reach carries a name, and no two controls of one window share one.
#include "programtest.h"

#include "checker/lcheckwin.h"
#include "platform/grid.h"
#include "platform/labels.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

// Row counts of tablesTellTheRowsTheyList that stand for another.
constexpr int EveryRow = -1;  // all the grid's data rows
constexpr int Matches = -2;   // as many as the check found

// The controls a user works with; labels and frames only tell about them.
bool IsInteractive(QAccessibleInterface* item)
{
    switch (item->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::Table:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::Chart:
    case QAccessible::Graphic:
        return true;
    default:
        break;
    }
    // Drawn widgets have no role of Qt's own to go by.
    const QObject* object = item->object();
    return object && (object->inherits("BarChart") || object->inherits("PickBall"));
}

QString Describe(QAccessibleInterface* item)
{
    const QObject* object = item->object();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("%1 \"%2\"").arg(int(item->role())).arg(name);
}

// Every interactive element under `item`, hidden ones too (they show when the screen
// needs them). A table's cells are read by the table's own interface and left out.
void Walk(QAccessibleInterface* item, QHash<QString, QString>& names, QString& faults)
{
    if (IsInteractive(item)) {
        const QString name = item->text(QAccessible::Name).trimmed();
        if (name.isEmpty())
            faults += QStringLiteral("no name: ") + Describe(item) + QLatin1Char('\n');
        else if (names.contains(name))
            faults += QStringLiteral("\"%1\" named twice: %2 and %3\n").arg(name, names[name], Describe(item));
        else
            names.insert(name, Describe(item));
        if (item->role() == QAccessible::Table)
            return;
    }
    for (int i = 0; i < item->childCount(); ++i) {
        if (QAccessibleInterface* child = item->child(i))
            Walk(child, names, faults);
    }
}

// The faults of one window, as a list; empty when every control is named once.
QString NamingFaults(QWidget* window)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root)
        return QStringLiteral("no accessible interface\n");
    QHash<QString, QString> names;
    QString faults;
    Walk(root, names, faults);
    if (names.isEmpty())
        faults += QStringLiteral("no controls found\n");
    return faults;
}

}  // namespace

class TestAccessibility : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useTemporaryHome());
        QAccessible::setActive(true);
    }
    void init()
    {
        startProgram();
        openSample();
        clickOn(current(), "DExit");
    }
    void cleanup() { stopProgram(); }

    void everyControlHasANameOfItsOwn_data()
    {
        QTest::addColumn<QString>("screen");  // the menu button to it; none for the menu
        QTest::addColumn<QString>("opener");  // a button there to another window
        QTest::addColumn<bool>("modal");      // whether that window is a modal one
        QTest::newRow("Menu") << QString() << QString() << false;
        QTest::newRow("Database") << "DBaseForm" << QString() << false;
        QTest::newRow("Pick-a-Winner") << "PickForm" << QString() << false;
        QTest::newRow("Check Numbers") << "CheckWin" << QString() << false;
        QTest::newRow("Graphs") << "ShowGraph1" << QString() << false;
        QTest::newRow("Investment Tracker") << "InvTrack" << QString() << false;
        QTest::newRow("Statistics") << "ShowGraph1"
                                    << "StatsBut" << false;
        QTest::newRow("Personalize") << QString() << "PtrFnt" << true;
        QTest::newRow("Extract") << QString() << "SelectRec" << true;
        QTest::newRow("record number") << "DBaseForm"
                                       << "DCorrectRec" << true;
        QTest::newRow("row number") << "InvTrack"
                                    << "InsertAss" << true;
    }
    void everyControlHasANameOfItsOwn()
    {
        QFETCH(QString, screen);
        QFETCH(QString, opener);
        QFETCH(bool, modal);
        if (!screen.isEmpty())
            clickMenu(screen.toLatin1().constData());
        QWidget* shown = current();
        QVERIFY(shown);
        if (opener.isEmpty()) {
            const QString faults = NamingFaults(shown);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
            return;
        }
        QString faults = QStringLiteral("nothing opened\n");
        if (modal) {
            QTimer::singleShot(0, this, [&] {
                QPointer<QWidget> dialog = QApplication::activeModalWidget();
                if (!dialog)
                    return;
                faults = NamingFaults(dialog);
                dialog->close();
            });
        }
        if (screen.isEmpty())
            clickMenu(opener.toLatin1().constData());
        else
            clickOn(shown, opener.toLatin1().constData());
        if (!modal && current() != shown)
            faults = NamingFaults(current());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // A name is the label's words as the screen shows them, and never markup.
    void nameIsTheLabelsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("buddy");  // a buddy makes "&" an access key
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces as shown") << " Numbers in the   lottery\n range" << false << ""
                                         << "Numbers in the lottery range";
        QTest::newRow("access key") << " Count the &last" << true << ""
                                    << "Count the last";
        QTest::newRow("doubled ampersand") << "Fish && &Chips&" << true << ""
                                           << "Fish & Chips&";
        QTest::newRow("ampersand as a letter") << "Tom & Jerry" << false << ""
                                               << "Tom & Jerry";
        QTest::newRow("markup stays text") << "<b>Title</b>" << false << ""
                                           << "<b>Title</b>";
        QTest::newRow("detail") << " Enter numbers to check" << false << "3"
                                << "Enter numbers to check, 3";
        QTest::newRow("detail alone") << "" << false << "Date"
                                      << "Date";
    }
    void nameIsTheLabelsWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, buddy);
        QFETCH(QString, detail);
        QFETCH(QString, name);
        QWidget window;
        auto* label = new QLabel(text, &window);
        label->setObjectName(QStringLiteral("Beside"));
        label->setTextFormat(Qt::PlainText);
        auto* box = new QLineEdit(&window);
        if (buddy)
            label->setBuddy(box);
        NameAfterLabel(box, "Beside", detail);
        QCOMPARE(box->accessibleName(), name);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), name);
    }

    // The boxes of a frame are told apart by their own labels, not the frame's title.
    void boxesAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("Database picks") << "DBaseForm"
                                        << "NumCol"
                                        << "Number of Picks to select in the lottery";
        QTest::newRow("Database title") << "DBaseForm"
                                        << "InFileName"
                                        << "Title";
        QTest::newRow("Database entry") << "DBaseForm"
                                        << "DYourNumIn(2)"
                                        << "New, number 3";
        QTest::newRow("Check Numbers entry") << "CheckWin"
                                             << "CInYourNum(0)"
                                             << "Enter numbers to check, 1";
        QTest::newRow("Pick-a-Winner forms") << "PickForm"
                                             << "InNumRows"
                                             << "Number of entry forms being played";
    }
    void boxesAreNamedByTheirLabels()
    {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        QFETCH(QString, name);
        clickMenu(screen.toLatin1().constData());
        auto* shown = current()->findChild<QLineEdit*>(box);
        QVERIFY(shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), name);
    }

    // A table is as long as what it lists: the record grids end with the last draw or
    // match, and the other grids tell every row they have.
    void tablesTellTheRowsTheyList_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("check");  // numbers to check first, if any, and
        QTest::addColumn<QString>("least");  // how many of them a draw must match
        QTest::addColumn<int>("rows");       // EveryRow, Matches, or as many
        QTest::newRow("Records") << "DBaseForm"
                                 << "DGrid1" << QString() << QString() << 300;
        QTest::newRow("Distribution") << "DBaseForm"
                                      << "DGrid2" << QString() << QString() << EveryRow;
        QTest::newRow("Matching records") << "CheckWin"
                                          << "CGrid"
                                          << "3 9 17 25 38 44"
                                          << " 1" << Matches;
        QTest::newRow("No Matches") << "CheckWin"
                                    << "CGrid"
                                    << "1 2 3 4 5 6"
                                    << " 6" << 1;
        QTest::newRow("Picked numbers") << "PickForm"
                                        << "PGrid" << QString() << QString() << EveryRow;
        QTest::newRow("Investments") << "InvTrack"
                                     << "IGrid" << QString() << QString() << EveryRow;
    }
    void tablesTellTheRowsTheyList()
    {
        QFETCH(QString, screen);
        QFETCH(QString, grid);
        QFETCH(QString, check);
        QFETCH(QString, least);
        QFETCH(int, rows);
        clickMenu(screen.toLatin1().constData());
        QWidget* shown = current();
        if (!check.isEmpty()) {
            const QStringList numbers = check.split(QLatin1Char(' '));
            shown->findChild<QLineEdit*>(QStringLiteral("MatchNum"))->setText(least);
            for (int i = 0; i < numbers.size(); ++i)
                shown->findChild<QLineEdit*>(QStringLiteral("CInYourNum(%1)").arg(i))->setText(numbers[i]);
            clickOn(shown, "CCalc");
            const int found = qobject_cast<LCheckWin*>(shown)->matchCount();
            QCOMPARE(found > 0, rows == Matches);
            if (rows == Matches)
                rows = found;
        }
        auto* table = shown->findChild<Grid*>(grid);
        QVERIFY(table);
        if (rows == EveryRow)
            rows = table->rows() - table->fixedRows();
        QVERIFY(rows <= table->rows() - table->fixedRows());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(table);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Table);
        QVERIFY(!read->text(QAccessible::Name).isEmpty());
        QAccessibleTableInterface* cells = read->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), rows);
        QCOMPARE(cells->columnCount(), table->cols() - table->fixedCols());
        QCOMPARE(read->childCount(), (rows + 1) * (cells->columnCount() + 1));
        for (int c = 0; c < cells->columnCount(); ++c) {
            QCOMPARE(cells->columnDescription(c), table->cellText(0, c + table->fixedCols()));
            QAccessibleInterface* last = cells->cellAt(rows - 1, c);
            QVERIFY(last);
            QCOMPARE(last->text(QAccessible::Name).trimmed(), table->cellText(rows, c + table->fixedCols()).trimmed());
        }
        QVERIFY(!cells->cellAt(rows, 0));
    }

    // A title label tells its title as plain words, not as the markup of its tooltip.
    void titlesAreDescribedAsWords_data()
    {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("label");
        QTest::newRow("Check Numbers") << "CheckWin"
                                       << "TitleCheck";
        QTest::newRow("Statistics") << "ShowGraph1"
                                    << "StatsTitle";
    }
    void titlesAreDescribedAsWords()
    {
        QFETCH(QString, menuButton);
        QFETCH(QString, label);
        openSample();
        clickOn(current(), "DExit");
        m_state->DbTitle = QStringLiteral("Lotto <b>6</b> & more");
        clickMenu(menuButton.toLatin1().constData());
        if (label == u"StatsTitle")
            clickOn(current(), "StatsBut");
        auto* shown = current()->findChild<QLabel*>(label);
        QVERIFY(shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description), m_state->DbTitle);
    }

    // The window is a frame, which a screen reader announces by its name: the screen in front.
    void theWindowNamesTheScreenInFront()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_program->window());
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Brevanto Win95"));
        clickMenu("InvTrack");
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Investment Tracker"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
