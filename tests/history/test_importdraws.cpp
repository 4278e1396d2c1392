// SPDX-License-Identifier: GPL-3.0-or-later
// Draw histories through the menu: opened into the import window, imported, cancelled,
// refused, and exported from the save dialog.

#include "drawbuilder.h"
#include "programtest.h"

#include "core/cell.h"
#include "core/programstate.h"
#include "history/historypreview.h"
#include "history/importdraws.h"
#include "lotteries/lotterychoice.h"
#include "shell/commandline.h"
#include "shell/program.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray History("Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\r\n"
                         "21-Dec-2024,4,11,19,30,41,47,2\r\n"
                         "18-Dec-2024,3,12,19,24,27,38,45\r\n"
                         "no draw today\r\n");

// Lines of draws under a header, each line `line` with %1 the day (from 1).
QByteArray Lines(const char* header, const char* line, int count)
{
    QString text = QString::fromLatin1(header) + QStringLiteral("\r\n");
    for (int day = 1; day <= count; ++day)
        text += QString::fromLatin1(line).arg(day, 2, 10, QLatin1Char('0')) + QStringLiteral("\r\n");
    return text.toUtf8();
}

const QByteArray Plain("Date,N1,N2,N3,N4,N5,N6\r\n"
                       "21/12/2024,4,11,19,30,41,47\r\n"
                       "18/12/2024,3,12,19,24,27,38\r\n"
                       "no draw today\r\n");

// `count` draws a few days apart, the newest first, under a header: more lines than the
// window reads before it shows.
QByteArray LongHistory(int count)
{
    QByteArray file("Date,N1,N2,N3,N4,N5,N6\r\n");
    QDate date(2024, 12, 18);
    for (int k = 0; k < count; ++k) {
        file += date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ',' + QByteArray::number(1 + k % 40)
            + ",41,42,43,44,45\r\n";
        date = date.addDays(-3);
    }
    return file;
}

// What the window shows of a history: the boxes, the labels and the grid's text.
QStringList Shown(const ImportDraws& window)
{
    QStringList shown;
    for (const QSpinBox* box : window.findChildren<QSpinBox*>())
        shown << box->objectName() + u'=' + QString::number(box->value());
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        shown << box->objectName() + u'=' + box->currentText();
    shown << QStringLiteral("OneField=%1").arg(window.findChild<QCheckBox*>("OneField")->isChecked());
    shown << QStringLiteral("Title=") + window.findChild<QLineEdit*>("Title")->text();
    for (const char* name : {"Count", "LeftOut", "Skipped"}) {
        const QLabel* label = window.findChild<QLabel*>(name);
        shown << QString::fromLatin1(name) + QStringLiteral("=%1:").arg(label->isVisibleTo(&window)) + label->text();
    }
    const auto* preview = window.findChild<QTableWidget*>("Preview");
    for (int column = 0; column < preview->columnCount(); ++column)
        shown << preview->horizontalHeaderItem(column)->text();
    for (int row = 0; row < preview->rowCount(); ++row) {
        shown << preview->verticalHeaderItem(row)->text();
        for (int column = 0; column < preview->columnCount(); ++column)
            shown << (preview->item(row, column) ? preview->item(row, column)->text() : QStringLiteral("(none)"));
    }
    shown << QStringLiteral("Help=") + window.findChild<QPushButton*>("IHelp")->text();
    return shown;
}

QString Written(const QTemporaryDir& folder, const char* name, const QByteArray& bytes)
{
    QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

}  // namespace

class TestImportDraws : public ProgramTest {
    Q_OBJECT

    // Presses `button` in the import window once it shows; what it said is kept.
    void pressInWindow(const char* button, QString* count = nullptr, QString* skipped = nullptr)
    {
        QTimer::singleShot(0, this, [=] {
            auto* window = qobject_cast<ImportDraws*>(QApplication::activeModalWidget());
            QVERIFY(window);
            QCOMPARE(window->windowTitle(), QStringLiteral("Import Draws"));
            if (count)
                *count = window->findChild<QLabel*>("Count")->text();
            if (skipped)
                *skipped = window->findChild<QLabel*>("Skipped")->text();
            QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
            if (window == QApplication::activeModalWidget())
                window->reject();
        });
    }

private slots:
    void initTestCase() { QVERIFY(useTemporaryHome()); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void openOffersHistories()
    {
        click("LoadFile");
        QCOMPARE(m_services->fileRequests.size(), 1);
        const QList<FileFilter> filters = m_services->fileRequests[0].filters;
        QCOMPARE(filters.size(), 3);
        QCOMPARE(filters[0].description, QStringLiteral("Lottery Winning Numbers Database (*.lto)"));
        QCOMPARE(filters[1].description, QStringLiteral("Draw history, text or CSV (*.csv *.txt *.tsv)"));
        QCOMPARE(filters[2].description, QStringLiteral("All files (*)"));
    }

    void importEndsOnTheDatabase()
    {
        *m_state = DrawBuilder(*m_state).draw(QDate(1998, 1, 3), {1, 2, 3, 4, 5, 6});
        m_state->DbChanged = 0;
        QTemporaryDir folder;
        // The ending decides, whichever type the dialog showed.
        m_services->paths.enqueue(Written(folder, "Lotto 2024.txt", History));
        m_services->chosenFilters.enqueue(2);
        QString count, skipped;
        pressInWindow("IImport", &count, &skipped);
        click("LoadFile");
        QCOMPARE(count, QStringLiteral(" 2 draws found, 1 line skipped"));
        QCOMPARE(skipped, QStringLiteral("Line 4: not a date: no draw today"));
        QCOMPARE(title(), QStringLiteral("Database"));
        QCOMPARE(m_state->RecordCount, 2);
        QCOMPARE(*CellDate(m_state->DrawTable(1, 1)), QDate(2024, 12, 18));
        QCOMPARE(m_state->DbChanged, 1);
        QCOMPARE(m_state->DbFileName, QStringLiteral("Lotto 2024.lto"));
        QCOMPARE(m_state->DbTitle, QStringLiteral("Lotto 2024"));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QStringLiteral("Imported 2 draws; 1 line skipped."));
        QCOMPARE(m_services->messages[0].title, QStringLiteral("Import Draws"));
        QCOMPARE(m_services->messages[0].style, MsgStyle::Information);
    }

    // A history given on the command line or dropped on the menu opens the same window.
    void historyFromOutsideImports_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("records");
        QTest::newRow("imported") << "IImport"
                                  << "Database" << 2;
        QTest::newRow("cancelled") << "ICancel"
                                   << "Brevanto Win95" << 1;
    }
    void historyFromOutsideImports()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(int, records);
        *m_state = DrawBuilder(*m_state).draw(QDate(1998, 1, 3), {1, 2, 3, 4, 5, 6});
        m_state->DbChanged = 1;
        m_services->answers.enqueue(MsgAnswer::No);
        QTemporaryDir folder;
        FilesToOpen files;
        QVERIFY(files.take(Written(folder, "Lotto 2024.csv", History)));
        const QByteArray name = button.toLatin1();
        pressInWindow(name.constData());
        m_program->openFiles(files);
        QCOMPARE(m_services->messages.value(0).title, QStringLiteral("Changed File in Memory"));
        QCOMPARE(title(), screen);
        QCOMPARE(m_state->RecordCount, records);
        QCOMPARE(m_state->DbChanged, 1);
    }

    void addUpdatesTheDatabase()
    {
        *m_state = DrawBuilder(*m_state).shape(6, 47).draw(QDate(2024, 12, 18), {3, 12, 19, 24, 27, 38});
        QTemporaryDir folder;
        m_services->paths.enqueue(Written(folder, "Latest.csv", History));
        QTimer::singleShot(0, this, [&] {
            auto* window = qobject_cast<ImportDraws*>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_F1);
            QTest::mouseClick(window->findChild<QPushButton*>("IAdd"), Qt::LeftButton);
        });
        click("LoadFile");
        QCOMPARE(m_services->helpTopics, QStringList{QStringLiteral("import")});
        QCOMPARE(title(), QStringLiteral("Database"));
        QCOMPARE(m_state->RecordCount, 2);
        QCOMPARE(*CellDate(m_state->DrawTable(1, 2)), QDate(2024, 12, 21));
        QCOMPARE(m_services->lastMessage().text,
                 QStringLiteral("Added 1 draw; 1 draw already in the database skipped; 1 line skipped."));
        QCOMPARE(m_services->lastMessage().title, QStringLiteral("Import Draws"));
        QCOMPARE(m_services->lastMessage().style, MsgStyle::Information);
    }

    // A table copied from a web page arrives as tab-separated lines.
    void pasteOnTheDatabaseScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
    void pasteOnTheDatabaseScreen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        *m_state = DrawBuilder(*m_state).shape(6, 47).draw(QDate(2024, 12, 18), {3, 12, 19, 24, 27, 38});
        click("DBaseForm");
        QCOMPARE(title(), QStringLiteral("Database"));
        m_program->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_program->window()));
        auto* box = current()->findChildren<QLineEdit*>().value(0);
        QVERIFY(box);
        box->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("Sat 21 Dec 2024\t4\t11\t19\t30\t41\t47\n"
                                                          "Wed 18 Dec 2024\t3\t12\t19\t24\t27\t38\n"));
        bool onAdd = false;
        QTimer::singleShot(50, this, [&] {
            auto* window = qobject_cast<ImportDraws*>(QApplication::activeModalWidget());
            QVERIFY(window);
            auto* add = window->findChild<QPushButton*>("IAdd");
            onAdd = add->hasFocus();
            QTest::mouseClick(add, Qt::LeftButton);
        });
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(m_state->RecordCount, 2);
        QVERIFY(onAdd);
        QCOMPARE(m_services->lastMessage().text,
                 QStringLiteral("Added 1 draw; 1 draw already in the database skipped."));
        QCOMPARE(title(), QStringLiteral("Database"));
        // The keys go to the Database screen again.
        QTRY_COMPARE(QApplication::activeWindow(), m_program->window());
        QVERIFY(QApplication::focusWidget() && current()->isAncestorOf(QApplication::focusWidget()));

        // One number goes into the box as ever.
        QApplication::clipboard()->setText(QStringLiteral("17"));
        box = current()->findChildren<QLineEdit*>().value(0);
        box->setFocus();
        box->clear();
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(box->text(), QStringLiteral("17"));
        QCOMPARE(m_state->RecordCount, 2);
    }

    // Text no box could want and no history could hold is refused at once, whatever it is.
    void pasteRefusesWhatCannotBeDraws_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("one long line") << QString(200000, u'5')
                                       << "Line 1 of the clipboard holds more than 4000 characters, longer than any "
                                          "draw line: it cannot be pasted as draws. Nothing was changed.";
        QString binary;
        for (int k = 0; k < 200000; ++k)
            binary += QChar(char16_t((k * 7919) % 256));
        QTest::newRow("binary bytes") << binary
                                      << "The clipboard holds no text, so it cannot be pasted as draws. Nothing was "
                                         "changed.";
    }
    void pasteRefusesWhatCannotBeDraws()
    {
        QFETCH(QString, clipboard);
        *m_state = DrawBuilder(*m_state).shape(6, 47).draw(QDate(2024, 12, 18), {3, 12, 19, 24, 27, 38});
        click("DBaseForm");
        auto* box = current()->findChildren<QLineEdit*>().value(0);
        QVERIFY(box);
        box->setFocus();
        const QString before = box->text();
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(m_services->messages.size(), 1);
        QTEST(m_services->messages[0].text, "text");
        QCOMPARE(m_services->messages[0].title, QStringLiteral("Import Draws"));
        QCOMPARE(m_services->messages[0].style, MsgStyle::OkOnly);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(box->text(), before);
        QCOMPARE(m_state->RecordCount, 1);
    }

    // The grid shows the first lines, in as many columns as the settings can name.
    void previewKeepsToItsColumns()
    {
        QTemporaryDir folder;
        m_services->paths.enqueue(Written(folder, "Wide.csv", QByteArray(3000, ',') + "\r\n" + History));
        int columns = 0;
        QString count;
        QTimer::singleShot(0, this, [&] {
            auto* window = qobject_cast<ImportDraws*>(QApplication::activeModalWidget());
            QVERIFY(window);
            columns = window->findChild<QTableWidget*>("Preview")->columnCount();
            count = window->findChild<QLabel*>("Count")->text();
            window->reject();
        });
        click("LoadFile");
        // The date read, then 64 of the file's.
        QCOMPARE(columns, 65);
        QCOMPARE(count, QStringLiteral(" 2 draws found, 1 line skipped"));
    }

    // The import window itself, opened over a history's lines.

    // The grid: each line with the date read in it, every field whole, and twenty lines.
    void previewShowsEachLineAsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("day first") << Plain << QStringList{"\u2014", "Sat 21 Dec 2024", "Wed 18 Dec 2024", "\u2014"}
                                   << QStringList{"Date read", "1 Date", "2 N1", "3 N2",
                                                  "4 N3",      "5 N4",   "6 N5", "7 N6"};
        QTest::newRow("month first, tabs")
            << QByteArray("Date\tNumbers\tJackpot\r\n12/21/2024\t4 11 19 30 41 47\t1000\r\n"
                          "12/18/2024\t3 12 19 24 27 38\t2000\r\n")
            << QStringList{"\u2014", "Sat 21 Dec 2024", "Wed 18 Dec 2024"}
            << QStringList{"Date read", "1 Date", "2 Numbers", "3"};
        QTest::newRow("year first, a number before the date")
            << QByteArray("No;Date;A;B;C;D;E\r\n2;2024-12-21;4;11;19;30;41\r\n1;2024-12-18;3;12;19;24;27\r\n")
            << QStringList{"\u2014", "Sat 21 Dec 2024", "Wed 18 Dec 2024"}
            << QStringList{"Date read", "1", "2 Date", "3 N1", "4 N2", "5 N3", "6 N4", "7 N5"};
    }
    void previewShowsEachLineAsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, headings);
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(bytes));
        auto* preview = window.findChild<QTableWidget*>("Preview");
        QCOMPARE(preview->rowCount(), dates.size());
        QStringList shown, headed;
        for (int row = 0; row < preview->rowCount(); ++row)
            shown.append(preview->item(row, 0)->text());
        for (int column = 0; column < preview->columnCount(); ++column)
            headed.append(preview->horizontalHeaderItem(column)->text());
        QCOMPARE(shown, dates);
        QCOMPARE(headed, headings);
        for (int row = 0; row < preview->rowCount(); ++row) {
            const bool read = dates[row] != QStringLiteral("\u2014");
            QCOMPARE(preview->verticalHeaderItem(row)->text(),
                     QString::number(row + 1) + (read ? QString() : QStringLiteral(" skip")));
            QCOMPARE(preview->item(row, 0)->foreground().style() != Qt::NoBrush, !read);
        }
        QVERIFY(m_services->messages.isEmpty());
    }

    void previewShowsTwentyLinesWhole()
    {
        ImportDraws window(*m_state, *m_services, QStringLiteral("Long.txt"),
                           DecodeHistory(Lines("Draw date;Main numbers;Jackpot",
                                               "%1 November 2024;13-24-35-46-57-58;rolled over", 30)));
        window.show();
        auto* preview = window.findChild<QTableWidget*>("Preview");
        QCOMPARE(preview->rowCount(), 20);
        QCOMPARE(preview->item(5, 0)->text(), QStringLiteral("Tue 5 Nov 2024"));
        // Fifteen lines at least are seen without scrolling.
        QVERIFY(preview->rowViewportPosition(14) + preview->rowHeight(14) <= preview->viewport()->height());
        const QFontMetrics metrics(preview->font());
        for (int column = 0; column < preview->columnCount(); ++column) {
            const int width = preview->columnWidth(column);
            QVERIFY2(metrics.horizontalAdvance(preview->horizontalHeaderItem(column)->text()) < width,
                     qPrintable(preview->horizontalHeaderItem(column)->text()));
            for (int row = 0; row < preview->rowCount(); ++row)
                QVERIFY2(metrics.horizontalAdvance(preview->item(row, column)->text()) < width,
                         qPrintable(preview->item(row, column)->text()));
        }
        // The window fits a screen of 1024 by 768 with its frame.
        QVERIFY(window.frameGeometry().bottom() < 768 - 30 && window.frameGeometry().right() < 1024);
    }

    // The boxes come first, and one press leaves the grid either way.
    void tabWalksTheBoxesThenTheGrid()
    {
        *m_state = DrawBuilder(*m_state).draw(QDate(1998, 1, 3), {1, 2, 3, 4, 5, 6});
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(Plain));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.findChild<QComboBox*>("Separator")->setFocus();
        const auto focused = [&window] {
            QWidget* widget = QApplication::focusWidget();
            while (widget && widget->parentWidget() != &window)
                widget = widget->parentWidget();
            return widget ? widget->objectName() : QString();
        };
        QStringList walked{focused()};
        for (int k = 0; k < 14; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.append(focused());
        }
        QCOMPARE(walked,
                 (QStringList{"Separator", "HeaderLines", "DateColumn", "DateOrder", "FirstNumber", "OneField", "Picks",
                              "Highest", "Title", "Preview", "IImport", "IAdd", "IHelp", "ICancel", "Separator"}));
        window.findChild<QTableWidget*>("Preview")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), QStringLiteral("Title"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("IImport"));
        // Each label's access key goes to its box.
        QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(focused(), QStringLiteral("Highest"));
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(focused(), QStringLiteral("HeaderLines"));
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("separator") << "Separator"
                                   << "Separator";
        QTest::newRow("header lines") << "HeaderLines"
                                      << "Header lines";
        QTest::newRow("date column") << "DateColumn"
                                     << "Date column";
        QTest::newRow("date order") << "DateOrder"
                                    << "Date order";
        QTest::newRow("first number") << "FirstNumber"
                                      << "First number column";
        QTest::newRow("one column") << "OneField"
                                    << "All in one column";
        QTest::newRow("picks") << "Picks"
                               << "Numbers a draw";
        QTest::newRow("highest") << "Highest"
                                 << "Highest";
        QTest::newRow("title") << "Title"
                               << "Title";
        QTest::newRow("preview") << "Preview"
                                 << "First lines of the file";
        QTest::newRow("import") << "IImport"
                                << "Import";
    }
    void everyControlIsNamed()
    {
        QFETCH(QString, control);
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(Plain));
        QWidget* widget = window.findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(seen);
        QString heard = seen->text(QAccessible::Name);
        if (qobject_cast<QComboBox*>(widget)) {
            // Qt on Linux names a list box by its value and tells its label apart; elsewhere
            // the name is the accessible name.
            QTEST(widget->accessibleName(), "name");
            const auto labels = seen->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            heard = labels[0].first->text(QAccessible::Name).trimmed();
        }
        QTEST(heard, "name");
    }

    // The tick of "All in one column" shows on the box, beside a label like the others.
    void oneColumnTickShows()
    {
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(Plain));
        window.show();
        auto* box = window.findChild<QCheckBox*>("OneField");
        auto* label = window.findChild<QLabel*>("OneFieldLabel");
        QCOMPARE(label->text(), QStringLiteral(" All in &one column"));
        QCOMPARE(label->buddy(), box);
        box->setChecked(false);
        const QImage clear = box->grab().toImage();
        box->setChecked(true);
        const QImage ticked = box->grab().toImage();
        // The tick stands out: pixels that were light turn dark.
        int changed = 0;
        for (int y = 0; y < clear.height(); ++y)
            for (int x = 0; x < clear.width(); ++x)
                changed += qGray(clear.pixel(x, y)) >= 160 && qGray(ticked.pixel(x, y)) < 96;
        QVERIFY2(changed >= 6, qPrintable(QString::number(changed)));
    }

    // The box shows the count the message names, and what is no history is said so.
    void messagesAgreeWithTheBoxes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("picks");
        QTest::addColumn<QString>("said");
        QString wide = QStringLiteral("Date");
        for (int k = 1; k <= 62; ++k)
            wide += QStringLiteral(",N%1").arg(k);
        QString numbers;
        for (int k = 1; k <= 62; ++k)
            numbers += QStringLiteral(",%1").arg(k);
        QTest::newRow("62 columns") << Lines(qPrintable(wide), qPrintable(QStringLiteral("%1/12/2024") + numbers), 3)
                                    << 62 << "Columns 2 to 63 hold 62 numbers a draw; the program holds at most 10.";
        QTest::newRow("12 in one column")
            << Lines("Date,Numbers,Jackpot", "%1/12/2024,1 5 9 13 17 21 25 29 33 37 41 45,rolled over", 3) << 12
            << "Column 2 holds 12 numbers a draw; the program holds at most 10.";
        QByteArray binary;
        for (int k = 0; k < 3000; ++k)
            binary += char(1 + (k * 7919 + k / 13) % 255);
        QTest::newRow("binary without NUL bytes")
            << binary << 1
            << "This does not look like a history of draws: no line holds a date and no column holds numbers. Choose "
               "the date column and the first number column, or cancel.";
    }
    void messagesAgreeWithTheBoxes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(bytes));
        QTEST(window.findChild<QSpinBox*>("Picks")->value(), "picks");
        QTEST(window.layout().picks, "picks");
        QCOMPARE(window.findChild<QLabel*>("Skipped")->text().section(u'\n', 0, 0), said);
        QVERIFY(window.reading().draws.isEmpty());
    }

    // A column of another pool is named under the count and grey in the grid.
    void leftOutColumnsAreNamed()
    {
        const QByteArray bytes = Lines("Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Lucky",
                                       "%1/11/2024,5,16,27,38,42,49,7", 3);
        HistoryText text = DecodeHistory(bytes);
        HistoryLayout found = DetectHistoryLayout(text, QStringLiteral("Lotto.csv"));
        found.leftOut = {{7, QStringLiteral("Lucky number"), 1, 10}};
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), std::move(text), found);
        auto* leftOut = window.findChild<QLabel*>("LeftOut");
        QVERIFY(leftOut->isVisibleTo(&window));
        QCOMPARE(leftOut->text(), QStringLiteral(" Lucky number, 1\u201310: left out"));
        auto* preview = window.findChild<QTableWidget*>("Preview");
        QCOMPARE(preview->horizontalHeaderItem(8)->text(), QStringLiteral("8 Left out"));
        QCOMPARE(preview->horizontalHeaderItem(7)->text(), QStringLiteral("7 N6"));
        QVERIFY(preview->item(1, 8)->background().style() != Qt::NoBrush);
        QCOMPARE(preview->item(1, 7)->background().style(), Qt::NoBrush);
        QCOMPARE(window.findChild<QLabel*>("Count")->text(), QStringLiteral(" 3 draws found, 0 lines skipped"));

        // Without one, the line is not there.
        ImportDraws plain(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(Plain));
        QVERIFY(!plain.findChild<QLabel*>("LeftOut")->isVisibleTo(&plain));
        // Nor the game's row: a plain history shows the window as it was.
        QVERIFY(!plain.findChild<QPushButton*>("ILottery")->isVisibleTo(&plain));
        QVERIFY(!plain.findChild<QLabel*>("Game")->isVisibleTo(&plain));
    }

    // A second pool is named as kept, not grey, and the game it makes shown beside the
    // title with the button that chooses another; the import takes the shape.
    void aSecondPoolShowsAsKept()
    {
        QFile fixture(QStringLiteral(BREVANTO_TEST_DATA "/histories/us-ny-powerball-open-data.csv"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QString name = QStringLiteral("us-ny-powerball-open-data.csv");
        ImportDraws window(*m_state, *m_services, name, DecodeHistory(fixture.readAll()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* leftOut = window.findChild<QLabel*>("LeftOut");
        auto* game = window.findChild<QLabel*>("Game");
        auto* lottery = window.findChild<QPushButton*>("ILottery");
        QCOMPARE(leftOut->text(),
                 QStringLiteral(" Last number of column 2, 1\u201326: kept as the second pool; "
                                "Multiplier, 2\u201310: left out"));
        QCOMPARE(game->text(), QStringLiteral(" Powerball: 5 of 1\u201369 + 1 of 1\u201326"));
        QVERIFY(lottery->isVisible() && game->isVisible());
        QCOMPARE(lottery->accessibleName(), QStringLiteral("Choose the lottery"));
        // Nothing clipped: each text within its box.
        for (const QLabel* label : {leftOut, game})
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) < label->width(), qPrintable(label->text()));
        QVERIFY(lottery->fontMetrics().horizontalAdvance(QStringLiteral("Lottery...")) + 8 < lottery->width());
        // Every game of the catalogue fits the box as the window names it.
        for (const LotteryEntry& entry : LotteryCatalogue()) {
            LotteryEntry shape;
            shape.shape = entry.shape;
            const QString text = QLatin1Char(' ') + entry.name + LotteryEntryLine(shape);
            QVERIFY2(game->fontMetrics().horizontalAdvance(text) < game->width(), qPrintable(text));
        }
        auto* preview = window.findChild<QTableWidget*>("Preview");
        QCOMPARE(preview->horizontalHeaderItem(2)->text(), QStringLiteral("2 Numbers + B"));
        QCOMPARE(preview->horizontalHeaderItem(3)->text(), QStringLiteral("3 Left out"));
        QCOMPARE(preview->item(1, 2)->background().style(), Qt::NoBrush);
        // The button stands between the title and the grid in the Tab order.
        window.findChild<QLineEdit*>("Title")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lottery);

        m_services->answers.enqueue(MsgAnswer::No);  // nothing to save first
        window.findChild<QPushButton*>("IImport")->click();
        QCOMPARE(DrawShape(*m_state), TwoDrumShape(5, 69, 1, 1, 26));
        QCOMPARE(m_state->LotteryName, QStringLiteral("Powerball"));
        QCOMPARE(m_services->messages.last().text, QStringLiteral("Imported 26 draws."));
    }

    // The button opens the catalogue over the game found; the game taken holds whatever
    // the detection would say, and Cancel leaves the layout as it was.
    void theLotteryButtonChoosesTheGame()
    {
        QFile fixture(QStringLiteral(BREVANTO_TEST_DATA "/histories/us-ny-powerball-open-data.csv"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        ImportDraws window(*m_state, *m_services, QStringLiteral("draws.csv"), DecodeHistory(fixture.readAll()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const HistoryLayout found = window.layout();
        // Taken: the newest era of Powerball, chosen by the line a screen reader hears.
        QString powerball;
        for (const LotteryEntry& entry : LotteryCatalogue())
            if (entry.name == QStringLiteral("Powerball"))
                powerball = LotteryEntryLine(entry);
        auto answer = [powerball](bool take) {
            QTimer::singleShot(0, [take, powerball] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                if (!take) {
                    dialog->reject();
                    return;
                }
                auto* games = dialog->findChild<QAbstractItemView*>(QStringLiteral("Games"));
                QVERIFY(games);
                const QModelIndexList found = games->model()->match(games->model()->index(0, 0), Qt::AccessibleTextRole,
                                                                    powerball, 1, Qt::MatchExactly);
                QVERIFY(!found.isEmpty());
                games->setCurrentIndex(found.first());
                dialog->accept();
            });
        };
        answer(false);
        window.findChild<QPushButton*>("ILottery")->click();
        QCOMPARE(window.layout(), found);
        answer(true);
        window.findChild<QPushButton*>("ILottery")->click();
        QVERIFY(window.layout().lottery.chosen);
        QCOMPARE(window.findChild<QSpinBox*>("Picks")->value(), window.layout().picks);
        QCOMPARE(window.findChild<QSpinBox*>("Highest")->value(), window.layout().highest);
    }

    void leftOutColumnsAreFound()
    {
        QByteArray bytes("Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Lucky\r\n");
        for (int k = 1; k <= 10; ++k)
            bytes
                += QStringLiteral("%1/10/2024,%2,14,23,31,40,%3,%4\r\n").arg(k).arg(k).arg(40 + k).arg(11 - k).toUtf8();
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(bytes));
        QCOMPARE(window.findChild<QLabel*>("LeftOut")->text(), QStringLiteral(" Lucky, 1\u201310: left out"));
        QCOMPARE(window.findChild<QTableWidget*>("Preview")->horizontalHeaderItem(8)->text(),
                 QStringLiteral("8 Left out"));

        // Chosen by hand, the column is read after all; another separator forgets it, and
        // the separator found brings it back.
        auto* picks = window.findChild<QSpinBox*>("Picks");
        picks->setValue(7);
        QVERIFY(window.layout().leftOut.isEmpty());
        QCOMPARE(window.reading().draws.first().numbers, (QList<int>{1, 14, 23, 31, 40, 41, 10}));
        picks->setValue(6);
        auto* separator = window.findChild<QComboBox*>("Separator");
        separator->setCurrentIndex(int(HistorySeparator::Semicolon));
        emit separator->activated(separator->currentIndex());
        separator->setCurrentIndex(int(HistorySeparator::Comma));
        emit separator->activated(separator->currentIndex());
        QCOMPARE(window.layout().leftOut.size(), 1);
        QVERIFY(window.findChild<QLabel*>("LeftOut")->isVisibleTo(&window));
    }

    // Day first or month first: asked once, with the file's first date either reads.
    void dateOrderIsAskedOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("firstDate");
        const QByteArray summer("Date,N1,N2,N3,N4,N5,N6\r\n"
                                "09/09/2024,3,12,19,24,27,38\r\n"
                                "09/07/2024,4,11,19,30,41,47\r\n"
                                "08/07/2024,5,13,20,31,42,48\r\n");
        const QString asked = QStringLiteral("The dates can be read day first (09/07/2024 is 9 July 2024) or month "
                                             "first (September 7, 2024). Read them month first?");
        QTest::newRow("month first") << summer << MsgAnswer::Yes << asked << int(HistoryDateOrder::MonthDayYear)
                                     << "Sat 7 Sep 2024";
        QTest::newRow("day first") << summer << MsgAnswer::No << asked << int(HistoryDateOrder::DayMonthYear)
                                   << "Tue 9 Jul 2024";
        QTest::newRow("no date reads two ways")
            << QByteArray("Date,N1,N2,N3,N4,N5,N6\r\n05/05/2024,3,12,19,24,27,38\r\n") << MsgAnswer::Yes << QString()
            << int(HistoryDateOrder::DayMonthYear) << "Sun 5 May 2024";
    }
    void dateOrderIsAskedOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(int, order);
        HistoryText text = DecodeHistory(bytes);
        HistoryLayout found = DetectHistoryLayout(text, QStringLiteral("Lotto.csv"));
        found.dateOrder = HistoryDateOrder::DayMonthYear;
        found.dateOrderSure = false;
        m_services->answers.enqueue(answer);
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), std::move(text), found);
        QCOMPARE(m_services->messages.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty()) {
            QCOMPARE(m_services->messages[0].text, question);
            QCOMPARE(m_services->messages[0].title, QStringLiteral("Import Draws"));
            QCOMPARE(m_services->messages[0].style, MsgStyle::YesNo);
        }
        auto* box = window.findChild<QComboBox*>("DateOrder");
        QCOMPARE(box->currentIndex(), order);
        QCOMPARE(int(window.layout().dateOrder), order);
        auto* preview = window.findChild<QTableWidget*>("Preview");
        QTEST(preview->item(question.isEmpty() ? 1 : 2, 0)->text(), "firstDate");
        // The box still changes the order, and nothing more is asked.
        const int other = order == 0 ? 1 : 0;
        box->setCurrentIndex(other);
        emit box->activated(other);
        QCOMPARE(int(window.layout().dateOrder), other);
        QCOMPARE(m_services->messages.size(), question.isEmpty() ? 0 : 1);
    }

    void dateOrderIsAskedOverAnUncertainFile()
    {
        const QByteArray bytes("Date,N1,N2,N3,N4,N5,N6\r\n"
                               "12/10/2024,3,12,19,24,27,38\r\n"
                               "12/03/2024,4,11,19,30,41,47\r\n"
                               "11/05/2024,5,13,20,31,42,48\r\n");
        m_services->answers.enqueue(MsgAnswer::Yes);
        ImportDraws window(*m_state, *m_services, QStringLiteral("Lotto.csv"), DecodeHistory(bytes));
        QCOMPARE(m_services->messages[0].text,
                 QStringLiteral("The dates can be read day first (12/10/2024 is 12 October 2024) or month first "
                                "(December 10, 2024). Read them month first?"));
        QCOMPARE(window.findChild<QComboBox*>("DateOrder")->currentIndex(), int(HistoryDateOrder::MonthDayYear));
    }

    // The kept window, given a second history, shows it as a new window would, whatever
    // the first left in the boxes, the grid, the title and the help.
    void aSecondHistoryShowsNothingOfTheFirst_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        const QByteArray lucky = Lines("Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Lucky",
                                       "%1/11/2024,5,16,27,38,42,49,7", 12);
        QTest::newRow("a pool left out, then none") << lucky << Plain;
        QTest::newRow("none, then a pool left out") << Plain << lucky;
        QTest::newRow("long, then short") << LongHistory(900) << History;
        QTest::newRow("tabs, then commas") << QByteArray("Sat 21 Dec 2024\t4\t11\t19\t30\t41\t45\n") << Plain;
    }
    void aSecondHistoryShowsNothingOfTheFirst()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        ImportDraws fresh(*m_state, *m_services, QStringLiteral("Second.csv"), DecodeHistory(second));
        ImportDraws window(*m_state, *m_services, QStringLiteral("First.csv"), DecodeHistory(first));
        // The user changes what the first showed.
        window.findChild<QSpinBox*>("HeaderLines")->setValue(2);
        window.findChild<QSpinBox*>("Picks")->setValue(3);
        auto* title = window.findChild<QLineEdit*>("Title");
        title->clear();
        QTest::keyClicks(title, QStringLiteral("Typed over"));
        window.findChild<QPushButton*>("IHelp")->click();
        window.open(QStringLiteral("Second.csv"), DecodeHistory(second));
        QCOMPARE(Shown(window), Shown(fresh));
        QCOMPARE(window.layout().title, fresh.layout().title);
        QCOMPARE(window.reading().found, fresh.reading().found);
        QCOMPARE(window.result(), 0);
    }

    // From the menu: one window for every history, Cancel on the first, Import on the
    // second, which alone comes in.
    void cancelThenAnotherHistory()
    {
        QTemporaryDir folder;
        QList<QWidget*> windows;
        auto press = [&](const char* button) {
            QTimer::singleShot(0, this, [&windows, button] {
                auto* window = qobject_cast<ImportDraws*>(QApplication::activeModalWidget());
                QVERIFY(window);
                windows.append(window);
                QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
                if (window == QApplication::activeModalWidget())
                    window->reject();
            });
        };
        m_services->paths.enqueue(Written(folder, "First.csv", History));
        press("ICancel");
        click("LoadFile");
        QCOMPARE(m_state->RecordCount, 0);
        m_services->paths.enqueue(Written(folder, "Second.csv", LongHistory(600)));
        QString count;
        pressInWindow("IImport", &count);
        click("LoadFile");
        QCOMPARE(m_state->RecordCount, 600);
        QCOMPARE(m_state->DbTitle, QStringLiteral("Second"));
        QCOMPARE(windows.size(), 1);
        QCOMPARE(qobject_cast<ImportDraws*>(windows[0]),
                 &ImportDraws::reused(*m_state, *m_services, windows[0]->parentWidget()));
    }

    // Each history asks its own question about the date order, in the same window.
    void dateOrderIsAskedForEachHistory()
    {
        const QByteArray uncertain("Date,N1,N2,N3,N4,N5,N6\r\n"
                                   "12/10/2024,3,12,19,24,27,38\r\n"
                                   "12/03/2024,4,11,19,30,41,47\r\n");
        const QByteArray other("Date,N1,N2,N3,N4,N5,N6\r\n"
                               "02/01/2025,3,12,19,24,27,38\r\n"
                               "12/03/2024,4,11,19,30,41,47\r\n");
        m_services->answers.enqueue(MsgAnswer::Yes);
        m_services->answers.enqueue(MsgAnswer::No);
        ImportDraws window(*m_state, *m_services, QStringLiteral("One.csv"), DecodeHistory(uncertain));
        QCOMPARE(int(window.layout().dateOrder), int(HistoryDateOrder::MonthDayYear));
        window.open(QStringLiteral("Two.csv"), DecodeHistory(other));
        QCOMPARE(m_services->messages.size(), 2);
        QCOMPARE(m_services->messages[1].text,
                 QStringLiteral("The dates can be read day first (02/01/2025 is 2 January 2025) or month first "
                                "(February 1, 2025). Read them month first?"));
        QCOMPARE(window.findChild<QComboBox*>("DateOrder")->currentIndex(), int(HistoryDateOrder::DayMonthYear));
        QCOMPARE(int(window.layout().dateOrder), int(HistoryDateOrder::DayMonthYear));
    }

    // A long history is counted after its first lines show; Import and Add pressed before
    // that take every line all the same.
    void buttonsBeforeTheCountTakeEveryLine_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("records");
        QTest::newRow("import") << QByteArray("IImport") << 900;
        QTest::newRow("add") << QByteArray("IAdd") << 901;
    }
    void buttonsBeforeTheCountTakeEveryLine()
    {
        QFETCH(QByteArray, button);
        *m_state = DrawBuilder(*m_state).shape(6, 49).draw(QDate(1998, 1, 3), {1, 2, 3, 4, 5, 6});
        m_state->DbChanged = 0;
        ImportDraws window(*m_state, *m_services, QStringLiteral("Long.csv"), DecodeHistory(LongHistory(900)));
        window.show();
        QVERIFY(!window.counted());
        QCOMPARE(window.findChild<QLabel*>("Count")->text(), QStringLiteral(" Counting the draws..."));
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QTEST(m_state->RecordCount, "records");
    }

    // Shown, the window counts on its own once the first lines are painted.
    void aLongHistoryIsCountedOnceShown()
    {
        ImportDraws window(*m_state, *m_services, QStringLiteral("Long.csv"), DecodeHistory(LongHistory(900)));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.counted(); }));
        QCOMPARE(window.findChild<QLabel*>("Count")->text(), QStringLiteral(" 900 draws found, 0 lines skipped"));

        // A changed box keeps the last count until the new one is there.
        window.findChild<QSpinBox*>("Highest")->setValue(44);
        QCOMPARE(window.findChild<QLabel*>("Count")->text(), QStringLiteral(" 900 draws found, 0 lines skipped"));
        QVERIFY(QTest::qWaitFor([&] { return window.counted(); }));
        QCOMPARE(window.findChild<QLabel*>("Count")->text(), QStringLiteral(" 0 draws found, 900 lines skipped"));
    }

    void cancelLeavesMemoryAsItWas()
    {
        *m_state = DrawBuilder(*m_state).draw(QDate(1998, 1, 3), {1, 2, 3, 4, 5, 6});
        m_state->DbChanged = 1;
        const ProgramState before = *m_state;
        QTemporaryDir folder;
        m_services->paths.enqueue(Written(folder, "Lotto.csv", History));
        pressInWindow("ICancel");
        click("LoadFile");
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
        QCOMPARE(m_state->DrawTable, before.DrawTable);
        QCOMPARE(m_state->RecordCount, 1);
        QCOMPARE(m_state->DbChanged, 1);
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray()
                               << "This file is empty: there are no draws to import. Nothing was changed.";
        QTest::newRow("binary") << QByteArray("\x89PNG\x00\x00", 6)
                                << "This file holds no text, so it cannot be a draw history. Nothing was changed.";
        QTest::newRow("one line of a megabyte")
            << QByteArray(1 << 20, ',')
            << "Line 1 holds more than 4000 characters, longer than any draw line: this file cannot be a draw "
               "history. Nothing was changed.";
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir folder;
        m_services->paths.enqueue(Written(folder, "Bad.csv", bytes));
        click("LoadFile");
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, text);
        QCOMPARE(m_services->messages[0].title, QStringLiteral("Import Draws"));
        QCOMPARE(m_services->messages[0].style, MsgStyle::OkOnly);
        QCOMPARE(current(), static_cast<QWidget*>(m_program->menu()));
    }

    void saveExportsToCsv()
    {
        *m_state = DrawBuilder(*m_state).draw(QDate(2024, 12, 18), {3, 9, 17, 25, 38, 44});
        m_state->DbChanged = 1;
        QTemporaryDir folder;
        const QString path = folder.filePath("Out.csv");
        m_services->paths.enqueue(path);
        click("SaveFile");
        const QList<FileFilter> filters = m_services->fileRequests[0].filters;
        QCOMPARE(filters.size(), 2);
        QCOMPARE(filters[1].description, QStringLiteral("Comma separated values (*.csv)"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Draw,Date,N1,N2,N3,N4,N5,N6\r\n1,2024-12-18,3,9,17,25,38,44\r\n"));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QStringLiteral("Exported 1 draw to Out.csv."));
        QCOMPARE(m_services->messages[0].title, QStringLiteral("Export Draws"));
        QCOMPARE(m_services->messages[0].style, MsgStyle::Information);
        // An export is not a save.
        QCOMPARE(m_state->DbChanged, 1);
        QCOMPARE(m_state->DbFileName, QString());
    }

    // Pasted draws onto a 6/49 database: the window guesses 45 from them, the database
    // knows 49. Adding erases nothing and asks nothing, however unsaved the draws.
    void addTakesTheDatabaseShapeAndAsksNothing()
    {
        *m_state = DrawBuilder(*m_state).shape(6, 49).draw(QDate(2024, 12, 18), {3, 12, 19, 24, 27, 38});
        m_state->DbChanged = 1;
        ImportDraws window(*m_state, *m_services, QStringLiteral("Pasted draws"),
                           DecodeHistory("Sat 21 Dec 2024\t4\t11\t19\t30\t41\t45\n"
                                         "Wed 18 Dec 2024\t3\t12\t19\t24\t27\t38\n"));
        QCOMPARE(window.layout().highest, 45);
        window.findChild<QPushButton*>("IAdd")->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QStringLiteral("Added 1 draw; 1 draw already in the database skipped."));
        QCOMPARE(m_services->messages[0].title, QStringLiteral("Import Draws"));
        QCOMPARE(m_services->messages[0].style, MsgStyle::Information);
        QCOMPARE(m_state->RecordCount, 2);
        QCOMPARE(m_state->HighestNumber, 49);
    }

    // Opened from the menu, the question over unsaved draws comes once, before the file
    // dialog; pasted, Import asks it.
    void importAsksAboutUnsavedDrawsOnce_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::newRow("opened") << false;
        QTest::newRow("pasted") << true;
    }
    void importAsksAboutUnsavedDrawsOnce()
    {
        QFETCH(bool, pasted);
        *m_state = DrawBuilder(*m_state).draw(QDate(1998, 1, 3), {1, 2, 3, 4, 5, 6});
        m_state->DbChanged = 1;
        m_services->answers.enqueue(MsgAnswer::No);
        if (pasted) {
            ImportDraws window(*m_state, *m_services, QStringLiteral("Pasted draws"), DecodeHistory(History));
            window.findChild<QPushButton*>("IImport")->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        } else {
            QTemporaryDir folder;
            m_services->paths.enqueue(Written(folder, "Lotto.csv", History));
            pressInWindow("IImport");
            click("LoadFile");
        }
        QStringList titles;
        for (const ScriptedServices::Message& message : m_services->messages)
            titles.append(message.title);
        QCOMPARE(titles, (QStringList{QStringLiteral("Changed File in Memory"), QStringLiteral("Import Draws")}));
        QCOMPARE(m_services->lastMessage().text, QStringLiteral("Imported 2 draws; 1 line skipped."));
        QCOMPARE(m_state->RecordCount, 2);
    }

    // Cancel at the corrections, No at dropping the oldest: the window stays, memory as it was.
    void aQuestionDeclinedKeepsTheWindow_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("numbers");  // of every draw in memory
        QTest::newRow("corrections, Cancel")
            << 1 << MsgAnswer::Cancel << MsgStyle::YesNoCancel << QList<int>{3, 12, 19, 24, 27, 39};
        QTest::newRow("full, No") << 2000 << MsgAnswer::No << (MsgStyle::YesNo | MsgStyle::DefaultButton2)
                                  << QList<int>{3, 12, 19, 24, 27, 38};
    }
    void aQuestionDeclinedKeepsTheWindow()
    {
        QFETCH(int, records);
        QFETCH(int, answer);
        QFETCH(int, style);
        QFETCH(QList<int>, numbers);
        // The last draw is the 18th of December 2024.
        *m_state = DrawBuilder(*m_state).shape(6, 49).draws(
            records, [records](int r) { return QDate(2024, 12, 18).addDays(qint64(7) * (r - records)); },
            [&numbers](int) { return numbers; });
        m_state->DbChanged = 0;
        const ProgramState before = *m_state;
        m_services->answers.enqueue(answer);
        ImportDraws window(*m_state, *m_services, QStringLiteral("Latest.csv"), DecodeHistory(History));
        window.findChild<QPushButton*>("IAdd")->click();
        QVERIFY(window.result() != int(QDialog::Accepted));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].style, style);
        QCOMPARE(m_state->DrawTable, before.DrawTable);
        QCOMPARE(m_state->RecordCount, records);
        QCOMPARE(m_state->DbChanged, 0);
    }

    // A name typed without an ending, the CSV type shown: the file is Out.csv.
    void exportGivesANameItsEnding()
    {
        *m_state = DrawBuilder(*m_state).draw(QDate(2024, 12, 18), {3, 9, 17, 25, 38, 44});
        QTemporaryDir folder;
        m_services->paths.enqueue(folder.filePath("Out"));
        m_services->chosenFilters.enqueue(1);
        click("SaveFile");
        QVERIFY(QFile::exists(folder.filePath("Out.csv")));
        QVERIFY(!QFile::exists(folder.filePath("Out")));
        QCOMPARE(m_services->messages.size(), 1);
        QCOMPARE(m_services->messages[0].text, QStringLiteral("Exported 1 draw to Out.csv."));
        QCOMPARE(m_services->messages[0].title, QStringLiteral("Export Draws"));
        QCOMPARE(m_services->messages[0].style, MsgStyle::Information);
    }

private:
    void click(const char* name) { clickMenu(name); }
};

QTEST_MAIN(TestImportDraws)
#include "test_importdraws.moc"
