// SPDX-License-Identifier: GPL-3.0-or-later
#include "cellprint.h"
#include "filebytes.h"
#include "lockedfolder.h"
#include "scriptedservices.h"
#include "sheetfixture.h"

#include "core/commafields.h"
#include "core/programstate.h"
#include "invest/amounts.h"
#include "invest/invfile.h"
#include "invest/sheet.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString NotFound = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
const QString BadFilename = QStringLiteral(" Bad Filename. Must be in the form MYFILE.ZBK");
const QString UnsavedTail = QStringLiteral(
    " file in memory will be erased. Do you want to go back and save it to Disk?.");

QString Corpus(const QString& name)
{
    return QStringLiteral(BREVANTO_TEST_DATA "/invest/") + name;
}

QStringList Lines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList Texts(const ScriptedServices& services)
{
    QStringList texts;
    for (const auto& message : services.messages)
        texts << message.text;
    return texts;
}

}  // namespace

class TestInvFile : public QObject {
    Q_OBJECT

private slots:
    void threeRowsMake112Lines()
    {
        ProgramState state = StateWithSheet({"Tickets|-10", "Win|25", "Sub Total|"});
        QByteArray bytes;
        QVERIFY(WriteInvFile(state, bytes));
        QStringList expected{"3", "\"Tickets\",-10", "\"Win\",25", "\"Sub Total\",15"};
        while (expected.size() < 112)
            expected << ",";
        QCOMPARE(Lines(bytes), expected);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), 112);
        QCOMPARE(bytes, ReadBytes(Corpus("well-formed.inv")));
    }

    void cellsComeBackAsWritten_data()
    {
        QTest::addColumn<Cell>("description");
        QTest::addColumn<Cell>("amount");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Cell>("readDescription");
        QTest::addColumn<Cell>("readAmount");
        QTest::newRow("commas in a description")
            << Cell::fromText("Lotto 6/49, 2 lines, Saturday") << Cell::fromReal(-6)
            << QByteArray("\"Lotto 6/49, 2 lines, Saturday\",-6") << Cell::fromText("Lotto 6/49, 2 lines, Saturday")
            << Cell::fromWhole(-6);
        QTest::newRow("two decimals") << Cell::fromText("Win") << Cell::fromReal(12.56) << QByteArray("\"Win\",12.56")
                                      << Cell::fromText("Win") << Cell::fromReal(12.56);
        QTest::newRow("below 1") << Cell::fromText("Win") << Cell::fromReal(-0.5) << QByteArray("\"Win\",-0.5")
                                 << Cell::fromText("Win") << Cell::fromReal(-0.5);
        QTest::newRow("at most 15 significant digits")
            << Cell::fromText("Sum") << Cell::fromReal(0.1 + 0.2) << QByteArray("\"Sum\",0.3") << Cell::fromText("Sum")
            << Cell::fromReal(0.3);
        QTest::newRow("a large whole value")
            << Cell::fromText("Jackpot") << Cell::fromReal(1e20) << QByteArray("\"Jackpot\",100000000000000000000")
            << Cell::fromText("Jackpot") << Cell::fromReal(1e20);
        QTest::newRow("the largest amount")
            << Cell::fromText("Max") << Cell::fromReal(1.7976931348623157e308) << QByteArray() << Cell::fromText("Max")
            << Cell::fromReal(1.7976931348623157e308);
        QTest::newRow("a row meant to stay blank")
            << Cell::fromText(" ") << Cell() << QByteArray("\" \",") << Cell::fromText(" ") << Cell();
        QTest::newRow("an inserted row") << Cell::fromText("BlankLine") << Cell() << QByteArray("\"BlankLine\",")
                                         << Cell::fromText("BlankLine") << Cell();
        QTest::newRow("a double quote from elsewhere becomes an apostrophe")
            << Cell::fromText("The \"big\" win") << Cell::fromWhole(5) << QByteArray("\"The 'big' win\",5")
            << Cell::fromText("The 'big' win") << Cell::fromWhole(5);
        QTest::newRow("the euro sign in Windows-1252")
            << Cell::fromText(QString::fromUtf8("Prize \u20ac")) << Cell::fromReal(3) << QByteArray("\"Prize \x80\",3")
            << Cell::fromText(QString::fromUtf8("Prize \u20ac")) << Cell::fromWhole(3);
        QTest::newRow("a number as description")
            << Cell::fromWhole(2024) << Cell() << QByteArray("2024,") << Cell::fromWhole(2024) << Cell();
        QTest::newRow("an amount without a description")
            << Cell() << Cell::fromReal(7) << QByteArray(",7") << Cell() << Cell::fromWhole(7);
    }
    void cellsComeBackAsWritten()
    {
        QFETCH(Cell, description);
        QFETCH(Cell, amount);
        QFETCH(QByteArray, line);
        QFETCH(Cell, readDescription);
        QFETCH(Cell, readAmount);
        ProgramState state;
        state.InvSheet = NewInvSheet();
        state.InvRowCount = 1;
        state.InvSheet(0, 1) = description;
        state.InvSheet(1, 1) = amount;
        QByteArray bytes;
        QVERIFY(WriteInvFile(state, bytes));
        if (!line.isEmpty())
            QCOMPARE(Lines(bytes).value(1).toLatin1(), line);
        const InvFileContent content = ReadInvFile(DecodeWindows1252(bytes));
        QVERIFY(content.ok);
        QCOMPARE(content.InvRowCount, 1.0);
        QCOMPARE(content.InvSheet(0, 1), readDescription);
        QCOMPARE(content.InvSheet(1, 1), readAmount);
        // What was read is written again the same way.
        ProgramState again;
        again.InvSheet = content.InvSheet;
        again.InvRowCount = content.InvRowCount;
        QByteArray second;
        QVERIFY(WriteInvFile(again, second));
        QCOMPARE(second, bytes);
    }

    // A sheet from a UTF-8 editor opens with its letters, and is saved in Windows-1252
    // unless a description needs more.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("Windows-1252") << QByteArray("\"Caf\xE9 \x80\",3") << QStringLiteral("Caf\u00E9 \u20AC")
                                      << QByteArray("\"Caf\xE9 \x80\",3");
        QTest::newRow("UTF-8") << QByteArray("\"Caf\xC3\xA9 \xE2\x82\xAC\",3") << QStringLiteral("Caf\u00E9 \u20AC")
                               << QByteArray("\"Caf\xE9 \x80\",3");
        QTest::newRow("a letter outside Windows-1252") << QByteArray("\"\xC5\x81\xC3\xB3"
                                                                     "d\xC5\xBA\",3")
                                                       << QStringLiteral("\u0141\u00F3d\u017A")
                                                       << QByteArray("\"\xC5\x81\xC3\xB3"
                                                                     "d\xC5\xBA\",3");
        // The byte-order mark's character, a zero-width no-break space, as a text.
        QTest::newRow("zero-width spaces")
            << QByteArray("\"\xEF\xBB\xBF\xEF\xBB\xBF\",3") << QStringLiteral("\uFEFF\uFEFF")
            << QByteArray("\"\xEF\xBB\xBF\xEF\xBB\xBF\",3");
    }
    void encodings()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, description);
        QFETCH(QByteArray, saved);
        QByteArray rest;
        for (int row = 2; row < 112; ++row)
            rest += ",\r\n";
        QTemporaryDir dir;
        // A byte-order mark only ever starts UTF-8.
        const QList<QByteArray> marks = IsUtf8BeyondAscii(line) ? QList<QByteArray>{"", "\xEF\xBB\xBF"}
                                                                : QList<QByteArray>{""};
        for (const QByteArray& mark : marks) {
            QVERIFY(WriteBytes(dir.filePath("read.inv"), mark + "1\r\n" + line + "\r\n" + rest));
            ProgramState state;
            ScriptedServices services;
            services.paths.enqueue(dir.filePath("read.inv"));
            QCOMPARE(OpenInvFile(state, services), OpenOutcome::Opened);
            QCOMPARE(state.InvSheet(0, 1), Cell::fromText(description));
            QCOMPARE(state.InvSheet(1, 1), Cell::fromWhole(3));
            services.paths.enqueue(dir.filePath("saved.inv"));
            state.InvChanged = 1;
            SaveInvFile(state, services);
            QCOMPARE(Texts(services), QStringList());
            QCOMPARE(ReadBytes(dir.filePath("saved.inv")), "1\r\n" + saved + "\r\n" + rest);
            ProgramState reopened;
            services.paths.enqueue(dir.filePath("saved.inv"));
            QCOMPARE(OpenInvFile(reopened, services), OpenOutcome::Opened);
            QCOMPARE(reopened.InvSheet(0, 1), Cell::fromText(description));
        }
    }

    // Amounts from a file: rows, the sub total under them and the total round alike,
    // and every digit comes back on saving.
    void amountsFromAFileAreExact_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("three decimals") << QStringList{"1.1", "2.705"} << QStringList{"1.10", "2.71", "3.81"} << "3.81"
                                        << QStringList{"1.1", "2.705", "3.805"};
        QTest::newRow("seventeen digits")
            << QStringList{"922337203685477.58"} << QStringList{"922,337,203,685,477.58", "922,337,203,685,477.58"}
            << "922,337,203,685,477.58" << QStringList{"922337203685477.58", "922337203685477.58"};
        QTest::newRow("large and small") << QStringList{"921000000000000", ".1", ".2"}
                                         << QStringList{"921,000,000,000,000.00", ".10", ".20",
                                                        "921,000,000,000,000.30"}
                                         << "921,000,000,000,000.30"
                                         << QStringList{"921000000000000", "0.1", "0.2", "921000000000000.3"};
        QTest::newRow("ordinary amounts keep their form")
            << QStringList{"-10", "12.5", "0.1"} << QStringList{"-10.00", "12.50", ".10", "2.60"} << "2.60"
            << QStringList{"-10", "12.5", "0.1", "2.6"};
        QTest::newRow("more than four decimals")
            << QStringList{"1.23456", "-0.00005"} << QStringList{"1.23", ".00", "1.23"} << "1.23"
            << QStringList{"1.23456", "-0.00005", "1.2346"};
        QTest::newRow("an amount beyond the range")
            << QStringList{"1e300", "1"} << QStringList{"Out of range", "1.00", "Out of range"} << "Out of range"
            << QStringList{u'1' + QString(300, u'0'), "1", ""};
    }
    void amountsFromAFileAreExact()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, shown);
        QFETCH(QString, total);
        QFETCH(QStringList, saved);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QString text = QStringLiteral("%1\r\n").arg(amounts.size() + 1);
        for (const QString& amount : amounts)
            text += QStringLiteral("\"Row\",%1\r\n").arg(amount);
        text += QStringLiteral("\"Sub Total\",\r\n");
        for (int i = amounts.size() + 1; i < 111; ++i)
            text += QStringLiteral(",\r\n");
        InvFileContent content = ReadInvFile(text);
        QVERIFY(content.ok);
        ProgramState state;
        state.InvSheet = std::move(content.InvSheet);
        CalculateSheet(state);
        QStringList rows;
        for (int i = 1; i <= int(state.InvRowCount); ++i)
            rows << AmountText(state.InvSheet(1, i));
        QCOMPARE(rows, shown);
        QCOMPARE(TotalText(state.InvTotal, true), total);
        QByteArray bytes;
        QVERIFY(WriteInvFile(state, bytes));
        const QStringList lines = Lines(bytes);
        QStringList written;
        for (int i = 1; i <= int(state.InvRowCount); ++i)
            written << lines[i].section(u',', 1);
        QCOMPARE(written, saved);
    }

    void typedRowsAreSavedAsTyped()
    {
        // Row 2 was typed after the last calculation, which counted one row.
        ProgramState state = StateWithSheet({"Tickets|-10"});
        state.InvSheet(0, 2) = Cell::fromText("Win");
        state.InvSheet(1, 2) = Cell::fromReal(4);
        QByteArray bytes;
        QVERIFY(WriteInvFile(state, bytes));
        QCOMPARE(Lines(bytes).mid(0, 3), (QStringList{"1", "\"Tickets\",-10", "\"Win\",4"}));
        ProgramState opened;
        const InvFileContent content = ReadInvFile(DecodeWindows1252(bytes));
        QVERIFY(content.ok);
        opened.InvSheet = content.InvSheet;
        CalculateSheet(opened);
        QCOMPARE(opened.InvRowCount, 2.0);
        QCOMPARE(opened.InvTotal, qint64(-60000));
    }

    void corpus_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("first");  // the first row's description when ok
        QTest::addColumn<QString>("second");
        const QString tickets = QStringLiteral("Tickets");
        const QString win = QStringLiteral("Win");
        QTest::newRow("well formed") << "well-formed.inv" << true << tickets << win;
        QTest::newRow("fields spread over other lines") << "joined-lines.inv" << true << tickets << win;
        QTest::newRow("blank lines at the end") << "trailing-blank-lines.inv" << true << tickets << win;
        QTest::newRow("LF line ends") << "lf-line-ends.inv" << true << tickets << win;
        QTest::newRow("fields after the last one needed") << "extra-fields.inv" << true << tickets << win;
        QTest::newRow("a count with a fraction") << "count-real.inv" << true << tickets << win;
        QTest::newRow("texts without quotes") << "unquoted-texts.inv" << true << tickets << win;
        QTest::newRow("a line of one comma after the last") << "trailing-comma-line.inv" << true << tickets << win;
        QTest::newRow("control characters in a text") << "binary-after-count.inv" << true << tickets
                                                      << QString(u'W') + QChar(0) + QChar(1) + QStringLiteral("in");
        QTest::newRow("a text of 5,000 characters keeps 1,000")
            << "huge-line.inv" << true << tickets << QString(1000, u'x');
        QTest::newRow("a text of 300 characters kept whole") << "long-text.inv" << true << QString(300, u'y') << win;
        QTest::newRow("113 lines") << "too-many-lines.inv" << true << tickets << win;
        QTest::newRow("short") << "short.inv" << false << ""
                               << "";
        QTest::newRow("empty") << "empty.inv" << false << ""
                               << "";
        QTest::newRow("first field not a number") << "count-not-number.inv" << false << ""
                                                  << "";
        QTest::newRow("first field a quoted number") << "count-quoted.inv" << false << ""
                                                     << "";
        QTest::newRow("first field empty") << "count-empty.inv" << false << ""
                                           << "";
        QTest::newRow("binary") << "binary.inv" << false << ""
                                << "";
        QTest::newRow("unmatched quote") << "unmatched-quote.inv" << false << ""
                                         << "";
        QTest::newRow("no such date") << "bad-date.inv" << false << ""
                                      << "";
        QTest::newRow("a number too large") << "number-overflow.inv" << false << ""
                                            << "";
    }
    void corpus()
    {
        QFETCH(QString, file);
        QFETCH(bool, ok);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QByteArray bytes = ReadBytes(Corpus(file));
        InvFileContent content = ReadInvFile(DecodeWindows1252(bytes));
        QCOMPARE(content.ok, ok);

        // Through the Open File command: the sheet, or the message and an empty sheet.
        ProgramState state = StateWithSheet({"Old|1"});
        state.InvFileName = QStringLiteral("Old.inv");
        ScriptedServices services;
        services.paths.enqueue(Corpus(file));
        const OpenOutcome outcome = OpenInvFile(state, services);
        CalculateSheet(state);
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
        if (ok) {
            QCOMPARE(outcome, OpenOutcome::Opened);
            QVERIFY(services.messages.isEmpty());
            QCOMPARE(state.InvFileName, file);
            QCOMPARE(state.InvRowCount, 3.0);
            QCOMPARE(CellText(state.InvSheet(0, 1)), first);
            QCOMPARE(CellText(state.InvSheet(0, 2)), second);
            QCOMPARE(CellText(state.InvSheet(0, 3)), QStringLiteral("Sub Total"));
            QCOMPARE(state.InvTotal, qint64(150000));
        } else {
            QCOMPARE(outcome, OpenOutcome::Failed);
            QCOMPARE(Texts(services), QStringList{NotFound});
            QCOMPARE(services.messages[0].title, QStringLiteral("Loading Error"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
            QVERIFY(state.InvFileName.isEmpty());
            QCOMPARE(state.InvRowCount, 0.0);
            QCOMPARE(state.InvSheet, NewInvSheet());
        }
    }

    // Whatever follows the fields is ignored, up to the size no sheet of ours reaches.
    void sizeCap_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("ok");
        QTest::newRow("256 KB") << qint64(256 * 1024) << true;
        QTest::newRow("one byte more") << qint64(256 * 1024 + 1) << false;
    }
    void sizeCap()
    {
        QFETCH(qint64, size);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QByteArray bytes = ReadBytes(Corpus("well-formed.inv"));
        bytes.append(QByteArray(size - bytes.size(), ' '));
        QVERIFY(WriteBytes(dir.filePath("padded.inv"), bytes));
        ProgramState state;
        ScriptedServices services;
        services.paths.enqueue(dir.filePath("padded.inv"));
        QCOMPARE(OpenInvFile(state, services), ok ? OpenOutcome::Opened : OpenOutcome::Failed);
        QCOMPARE(Texts(services), ok ? QStringList{} : QStringList{NotFound});
    }

    void openAsksTheFileDialog()
    {
        ProgramState state = StateWithSheet({});
        state.InvFileName = QStringLiteral("Season.inv");
        ScriptedServices services;
        services.paths.enqueue(Corpus("well-formed.inv"));
        QCOMPARE(OpenInvFile(state, services), OpenOutcome::Opened);
        QCOMPARE(services.fileRequests.size(), 1);
        QCOMPARE(services.fileRequests[0].mode, FileDialogMode::Open);
        QCOMPARE(services.fileRequests[0].initialName, QStringLiteral("Season.inv"));
        QCOMPARE(services.fileRequests[0].filter.description, QStringLiteral("Investment Tracker Databases (*.inv)"));
        QCOMPARE(services.fileRequests[0].filter.pattern, QStringLiteral("*.inv"));
        QCOMPARE(state.InvFileName, QStringLiteral("well-formed.inv"));
    }

    void missingFile()
    {
        ProgramState state = StateWithSheet({"Old|1"});
        ScriptedServices services;
        services.paths.enqueue(Corpus("no-such-file.inv"));
        QCOMPARE(OpenInvFile(state, services), OpenOutcome::Failed);
        QCOMPARE(Texts(services), QStringList{NotFound});
        QCOMPARE(state.InvSheet, NewInvSheet());
    }

    void openOverUnsavedRows_data()
    {
        QTest::addColumn<int>("changed");
        QTest::addColumn<bool>("typedOnly");  // the description was typed, never counted
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("nothing unsaved") << 0 << false << 0 << false << true;
        QTest::newRow("unsaved, Yes goes back") << 1 << false << int(MsgAnswer::Yes) << true << false;
        QTest::newRow("unsaved, No opens") << 1 << false << int(MsgAnswer::No) << true << true;
        QTest::newRow("a typed row counts too") << 1 << true << int(MsgAnswer::Yes) << true << false;
    }
    void openOverUnsavedRows()
    {
        QFETCH(int, changed);
        QFETCH(bool, typedOnly);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, dialogShown);
        ProgramState state = StateWithSheet(typedOnly ? QStringList{} : QStringList{"Tickets|-3"});
        if (typedOnly)
            state.InvSheet(0, 4) = Cell::fromText("Typed");
        state.InvFileName = QStringLiteral("Season.inv");
        state.InvChanged = changed;
        const CellTable before = state.InvSheet;
        ScriptedServices services;
        if (answer)
            services.answers.enqueue(answer);
        const OpenOutcome outcome = OpenInvFile(state, services);
        QCOMPARE(services.messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(services.messages[0].text, QStringLiteral("Season.inv") + UnsavedTail);
            QCOMPARE(services.messages[0].title, QStringLiteral("Changed File in Memory"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::YesNo));
        }
        QCOMPARE(services.fileRequests.size(), dialogShown ? 1 : 0);
        if (!dialogShown) {
            QCOMPARE(outcome, OpenOutcome::StayForSave);
            QCOMPARE(state.InvSheet, before);
            QCOMPARE(state.InvChanged, 1);
        } else {
            // The scripted dialog is cancelled: the sheet stays, as unsaved as it was.
            QCOMPARE(outcome, OpenOutcome::Cancelled);
            QCOMPARE(state.InvSheet, before);
            QCOMPARE(state.InvChanged, changed);
        }
    }

    void aSuccessfulOpenClearsTheFlag()
    {
        ProgramState state = StateWithSheet({"Tickets|-3"});
        state.InvChanged = 1;
        ScriptedServices services;
        services.answers.enqueue(MsgAnswer::No);
        services.paths.enqueue(Corpus("well-formed.inv"));
        QCOMPARE(OpenInvFile(state, services), OpenOutcome::Opened);
        QCOMPARE(state.InvChanged, 0);
    }

    void saveWritesTheSheetAsItStands()
    {
        QTemporaryDir dir;
        ProgramState state = StateWithSheet({"Tickets|-10", "Win|25", "Sub Total|"});
        state.InvFileName = QStringLiteral("Old.inv");
        state.InvChanged = 1;
        ScriptedServices services;
        const QString target = dir.filePath("Season");  // no extension: used as typed
        services.paths.enqueue(target);
        SaveInvFile(state, services);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(services.fileRequests.size(), 1);
        QCOMPARE(services.fileRequests[0].mode, FileDialogMode::Save);
        QCOMPARE(services.fileRequests[0].initialName, QStringLiteral("Old.inv"));
        QCOMPARE(services.fileRequests[0].filter.description, QStringLiteral("Investment Tracker Databases (*.inv)"));
        QCOMPARE(ReadBytes(target), ReadBytes(Corpus("well-formed.inv")));
        QCOMPARE(state.InvFileName, QStringLiteral("Season"));
        QCOMPARE(state.InvChanged, 0);
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
    }

    void saveThatDoesNotHappenKeepsTheFlag_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("no counted rows") << false << false << QStringList{"No Records to Save"} << 0;
        QTest::newRow("dialog cancelled") << true << true << QStringList{} << 1;
    }
    void saveThatDoesNotHappenKeepsTheFlag()
    {
        QFETCH(bool, rows);
        QFETCH(bool, cancel);
        QFETCH(QStringList, messages);
        QFETCH(int, dialogs);
        // Rows typed but never counted cannot be saved, and are not lost for it.
        ProgramState state = StateWithSheet(rows ? QStringList{"Tickets|-3"} : QStringList{});
        state.InvSheet(0, 2) = Cell::fromText("Typed");
        state.InvChanged = 1;
        state.InvFileName = QStringLiteral("Old.inv");
        ScriptedServices services;
        if (!cancel)
            services.paths.enqueue(QStringLiteral("/nonexistent/never.inv"));
        SaveInvFile(state, services);
        QCOMPARE(Texts(services), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(services.messages[0].title, QStringLiteral("Help"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        }
        QCOMPARE(services.fileRequests.size(), dialogs);
        QCOMPARE(state.InvChanged, 1);
        QCOMPARE(state.InvFileName, QStringLiteral("Old.inv"));
        QCOMPARE(state.AppMode, int(AppModes::None));
    }

    void failedSaveLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("sheets");
        QVERIFY(QDir().mkpath(folder));
        const QString target = QDir(folder).filePath("Season.inv");
        const QByteArray old("1\r\n\"Old\",1\r\n");
        QVERIFY(WriteBytes(target, old));
        ProgramState state = StateWithSheet({"Tickets|-10"});
        state.InvChanged = 1;
        state.InvFileName = QStringLiteral("Season.inv");
        ScriptedServices services;
        services.paths.enqueue(target);
        {
            LockedFolder lock(dir.path(), folder);
            if (!lock.active())
                QSKIP("cannot make a folder refuse writes here");
            SaveInvFile(state, services);
        }
        QCOMPARE(Texts(services), QStringList{BadFilename});
        QCOMPARE(services.messages[0].title, QStringLiteral("Saving Error"));
        QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        QCOMPARE(ReadBytes(target), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Season.inv"});
        QCOMPARE(state.InvChanged, 1);
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
    }

    void saveIntoAFolderThatIsNotThere()
    {
        ProgramState state = StateWithSheet({"Tickets|-10"});
        state.InvChanged = 1;
        ScriptedServices services;
        services.paths.enqueue(QStringLiteral("/nonexistent/folder/Season.inv"));
        SaveInvFile(state, services);
        QCOMPARE(Texts(services), QStringList{BadFilename});
        QCOMPARE(state.InvChanged, 1);
        QVERIFY(state.InvFileName.isEmpty());
    }

    void sampleIsWhatTheWriterWrites()
    {
        // The shipped sample reads, calculates and is written back byte for byte.
        const QByteArray sample = ReadBytes(QStringLiteral(BREVANTO_SOURCE_DATA "/Sample.inv"));
        const InvFileContent content = ReadInvFile(DecodeWindows1252(sample));
        QVERIFY(content.ok);
        ProgramState state;
        state.InvSheet = content.InvSheet;
        CalculateSheet(state);
        QCOMPARE(state.InvRowCount, content.InvRowCount);
        QByteArray written;
        QVERIFY(WriteInvFile(state, written));
        QCOMPARE(written, sample);
    }
};

QTEST_GUILESS_MAIN(TestInvFile)
#include "test_invfile.moc"
