// SPDX-License-Identifier: GPL-3.0-or-later
#include "cellprint.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "drawbuilder.h"
#include "filebytes.h"
#include "invest/invfile.h"
#include "lockedfolder.h"
#include "scriptedservices.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString OldFormat = QStringLiteral("File in wrong or old format. Will try to load it.");
const QString NotFound = QStringLiteral("File not found or wrong format. Check Filename and/or Directory.");
const QString BadFilename = QStringLiteral(" Bad Filename. Must be in the form MYFILE.LTO");
const QString TitleCut = QStringLiteral("The title is longer than 1000 characters. Only its first 1000 are kept.");

// BREVANTO_TEST_DATA must be a string literal macro, because it is joined to the folder name at
// compile time.
QString Fixture(const QString& name)
{
    return QStringLiteral(BREVANTO_TEST_DATA "/draws/") + name;
}

// As start-up leaves it: no draws, the shape of the default settings.
ProgramState StartedState()
{
    return DrawBuilder().defaults(6, 49, 0).advance(0, 7, 0);
}

void SetRow(ProgramState& state, int row, const Cell& number, const Cell& date, const QList<Cell>& numbers)
{
    state.DrawTable(0, row) = number;
    state.DrawTable(1, row) = date;
    for (int c = 0; c < numbers.size(); ++c)
        state.DrawTable(2 + c, row) = numbers[c];
}

// Two draws of a 6/49 lottery, as read from a file.
ProgramState ExampleState()
{
    // The date advance is 0, 7, 7 here but 0, 7, 0 in StartedState, so a test can tell which of
    // the two a value came from. The draws land in rows 1 and 2, as row 0 holds no draw.
    return DrawBuilder(StartedState())
        .title(QStringLiteral("Extracted"))
        .advance(0, 7, 7)
        .fileName(QStringLiteral("Lotto.lto"))
        .draw(QDate(1998, 1, 3), {5, 12, 23, 34, 40, 45})
        .draw(QDate(1998, 1, 10), {2, 9, 17, 28, 33, 47});
}

// Keeps the order in which the messages were shown, so comparing with a list checks their order
// and number as well as their wording.
QStringList Texts(const ScriptedServices& services)
{
    QStringList texts;
    for (const auto& message : services.messages)
        texts.append(message.text);
    return texts;
}

// Looks at the whole table, not just the rows up to RecordCount, so that draws left behind beyond
// the count are found too.
bool TableIsEmpty(const CellTable& table)
{
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c)
            if (!table(c, r).isEmpty())
                return false;
    return true;
}

// The path is queued first because the file dialog is answered from that queue during the load.
// The state must not hold unsaved draws, or the load would ask its question before it comes to the
// dialog.
OpenOutcome Open(ProgramState& state, ScriptedServices& services, const QString& path)
{
    services.paths.enqueue(path);
    return LoadDrawFile(state, services);
}

}  // namespace

class TestDrawFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. Some cells hold dates as typed text,
    // such as 1/14/1998 with the month first, so the locale is fixed rather than taken from the
    // machine.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void fileDirectory_data()
    {
        QTest::addColumn<int>("appMode");
        QTest::addColumn<int>("dialog");  // -1: no dialog
        QTest::addColumn<QString>("initialName");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("pattern");
        const QString draws = QStringLiteral("Lottery Winning Numbers Database (*.lto)");
        const QString sheets = QStringLiteral("Investment Tracker Databases (*.inv)");
        const int open = int(FileDialogMode::Open), save = int(FileDialogMode::Save);
        QTest::newRow("open draws") << 1 << open << "Lotto.lto" << draws << "*.lto";
        QTest::newRow("save draws") << 2 << save << "Lotto.lto" << draws << "*.lto";
        QTest::newRow("open sheet") << 3 << open << "Money.inv" << sheets << "*.inv";
        QTest::newRow("save sheet") << 4 << save << "Money.inv" << sheets << "*.inv";
        QTest::newRow("no dialog for 5") << 5 << -1 << ""
                                         << ""
                                         << "";
    }
    void fileDirectory()
    {
        QFETCH(int, appMode);
        QFETCH(int, dialog);
        QFETCH(QString, initialName);
        QFETCH(QString, description);
        QFETCH(QString, pattern);
        ProgramState state;
        state.DbFileName = QStringLiteral("Lotto.lto");
        state.InvFileName = QStringLiteral("Money.inv");
        state.DialogPath = QStringLiteral("earlier");
        state.AppMode = appMode;
        ScriptedServices services;
        services.paths.enqueue(QStringLiteral("/home/me/chosen"));
        const FileDialogOffer& offer = appMode == 3 || appMode == 4 ? SheetFileOffer() : DrawFileOffer();
        FileDirectory(offer, state, services);
        QCOMPARE(state.AppMode, appMode);
        if (dialog < 0) {
            QVERIFY(services.fileRequests.isEmpty());
            QCOMPARE(state.DialogPath, QStringLiteral("earlier"));
            return;
        }
        QCOMPARE(services.fileRequests.size(), 1);
        const auto& request = services.fileRequests.first();
        QCOMPARE(int(request.mode), dialog);
        QCOMPARE(request.initialName, initialName);
        QCOMPARE(request.filter.description, description);
        QCOMPARE(request.filter.pattern, pattern);
        QCOMPARE(state.DialogPath, QStringLiteral("/home/me/chosen"));

        // Cancelled, or a dialog that gives back no name.
        for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
            state.AppMode = appMode;
            state.DialogPath = QStringLiteral("earlier");
            services.paths.enqueue(answer);
            FileDirectory(offer, state, services);
            QCOMPARE(state.AppMode, int(AppModes::Cancelled));
            QVERIFY(state.DialogPath.isEmpty());
        }
    }

    // The exact form of a file, including cells as the editor leaves them.
    void writesTheFileForm()
    {
        ProgramState state = ExampleState();
        QByteArray out;
        QVERIFY(WriteDrawFile(state, out));
        QCOMPARE(out,
                 QByteArray("2,8,49,\"Extracted\",0,7,7\r\n"
                            "1,#1998-01-03#,5,12,23,34,40,45,0,0,0,0\r\n"
                            "2,#1998-01-10#,2,9,17,28,33,47,0,0,0,0\r\n"));

        state.RecordCount = 3;
        SetRow(state, 3, Cell::fromReal(3.0), Cell::fromText(QStringLiteral("1/14/1998")),
               {Cell::fromReal(1.0), Cell(), Cell::fromText(QStringLiteral(" 7")), Cell::fromReal(12.5),
                Cell::fromReal(30.0), Cell::fromReal(40.0)});
        QVERIFY(WriteDrawFile(state, out));
        QVERIFY(out.endsWith("3,#1998-01-14#,1,0,7,12.5,30,40,0,0,0,0\r\n"));
    }

    // A database beyond the classic shape is written in the shaped form and read back
    // whole: its second pool (0 too, and one not drawn), its prizes, its game's name.
    // A reader that knows only the classic forms fails on its first field.
    void shapedForm()
    {
        // Powerball: 5 of 69 and 1 of 26; Lotto 6 aus 49 with its Superzahl 0..9.
        const LotteryShape powerball{5, 69, 1, 1, 26, SecondPool::OwnDrum};
        ProgramState state = DrawBuilder(5, 69)
                                 .lottery(powerball, {{5, 1, false}, {5, 0, false}, {0, 1, false}},
                                          QStringLiteral("Powerball"))
                                 .title(QStringLiteral("Powerball"))
                                 .advance(3, 4, 3)
                                 .draw(QDate(2024, 1, 1), {3, 11, 38, 62, 69}, {26})
                                 .draw(QDate(2024, 1, 3), {1, 7, 9, 44, 65}, {});
        QByteArray out;
        QVERIFY(WriteDrawFile(state, out));
        QCOMPARE(out,
                 QByteArray("\"Brevanto shaped draws\",1,5,69,1,1,26,0,\"Powerball\",3,5,1,0,5,0,0,0,1,0\r\n"
                            "2,7,69,\"Powerball\",3,4,3\r\n"
                            "1,#2024-01-01#,3,11,38,62,69,0,0,0,0,0,26,,\r\n"
                            "2,#2024-01-03#,1,7,9,44,65,0,0,0,0,0,,,\r\n"));
        {
            // The first field is a text where the count of draws belongs.
            const QString text = QString::fromLatin1(out);
            FieldReader classic(text);
            QVERIFY(!classic.readWhole());
            QVERIFY(!ReadDrawFile(text, DrawHeaderForm::Older).ok);
        }
        const DrawFileContent read = ReadDrawFile(QString::fromLatin1(out), DrawHeaderForm::Current);
        QVERIFY(read.ok && read.shaped);
        QCOMPARE(read.RecordCount, 2);
        QCOMPARE(read.HighestNumber, 69);
        QCOMPARE(read.SecondCount, 1);
        QCOMPARE(read.SecondHighest, 26);
        QCOMPARE(read.PrizeTiers, state.PrizeTiers);
        QCOMPARE(read.LotteryName, QStringLiteral("Powerball"));
        QCOMPARE(read.DrawTable(6, 1), Cell::fromWhole(69));
        QCOMPARE(read.DrawTable(12, 1), Cell::fromWhole(26));
        QVERIFY(read.DrawTable(12, 2).isEmpty());
        QCOMPARE(read.NumberCounts[1][65], 1);

        // Opened through the program, saved again byte for byte.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Powerball.lto"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(out) == out.size());
        file.close();
        ProgramState reopened = StartedState();
        ScriptedServices services;
        QCOMPARE(Open(reopened, services, path), OpenOutcome::Opened);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(DrawShape(reopened), powerball);
        QCOMPARE(reopened.DrawTable.columns(), Limits::ShapedColumns);
        QByteArray again;
        QVERIFY(WriteDrawFile(reopened, again));
        QCOMPARE(again, out);

        ProgramState superzahl = DrawBuilder(6, 49)
                                     .lottery({6, 49, 1, 0, 9, SecondPool::OwnDrum})
                                     .draw(QDate(2024, 1, 6), {4, 8, 15, 16, 23, 42}, {0});
        QVERIFY(WriteDrawFile(superzahl, out));
        const DrawFileContent zero = ReadDrawFile(QString::fromLatin1(out), DrawHeaderForm::Current);
        QVERIFY(zero.ok);
        QCOMPARE(zero.DrawTable(12, 1), Cell::fromWhole(0));
        QCOMPARE(zero.SecondLowest, 0);
    }

    // A shaped file that does not hold together is refused as any bad file is, and its
    // shape is not taken.
    void refusesBadShapes_data()
    {
        QTest::addColumn<QByteArray>("first");
        const QByteArray good = "\"Brevanto shaped draws\",1,5,69,1,1,26,0,\"\",0";
        QTest::newRow("sound") << good;
        QTest::newRow("version 2") << QByteArray("\"Brevanto shaped draws\",2,5,69,1,1,26,0,\"\",0");
        QTest::newRow("highest 91") << QByteArray("\"Brevanto shaped draws\",1,5,91,1,1,26,0,\"\",0");
        QTest::newRow("pool smaller than its draw") << QByteArray("\"Brevanto shaped draws\",1,5,69,2,1,1,0,\"\",0");
        QTest::newRow("lines disagree") << QByteArray("\"Brevanto shaped draws\",1,6,69,1,1,26,0,\"\",0");
        QTest::newRow("tier beyond the shape") << QByteArray("\"Brevanto shaped draws\",1,5,69,1,1,26,0,\"\",1,6,0,0");
        QTest::newRow("tiers cut short") << QByteArray("\"Brevanto shaped draws\",1,5,69,1,1,26,0,\"\",2,5,1,0");
    }
    void refusesBadShapes()
    {
        QFETCH(QByteArray, first);
        const QByteArray file = first + "\r\n1,7,69,\"T\",0,7,0\r\n1,#2024-01-01#,3,11,38,62,69,0,0,0,0,0,26,,\r\n";
        const DrawFileContent read = ReadDrawFile(QString::fromLatin1(file), DrawHeaderForm::Current);
        const bool sound = QByteArray(QTest::currentDataTag()) == "sound";
        QCOMPARE(read.ok, sound);
        QCOMPARE(read.shaped, sound);
        QCOMPARE(read.SecondCount, sound ? 1 : 0);
    }

    // Saved, then opened again in a fresh run.
    void roundTrip()
    {
        QTemporaryDir dir;
        ProgramState state = ExampleState();
        state.DbChanged = 1;
        state.DrawTable(1, 2) = Cell::fromText(QStringLiteral("1/10/1998"));  // typed in the editor
        state.DrawTable(2, 2) = Cell::fromReal(2.0);
        state.DrawTable(3, 2) = Cell();
        // Zero-width spaces alone, typed nowhere but kept from a file.
        state.DrawTable(0, 1) = Cell::fromText(QStringLiteral("\uFEFF\uFEFF"));
        ScriptedServices services;
        services.paths.enqueue(dir.filePath(QStringLiteral("Saved.lto")));
        SaveDrawFile(state, services);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(services.fileRequests.size(), 1);
        QCOMPARE(int(services.fileRequests[0].mode), int(FileDialogMode::Save));
        QCOMPARE(services.fileRequests[0].initialName, QStringLiteral("Lotto.lto"));
        QCOMPARE(state.DbFileName, QStringLiteral("Saved.lto"));
        QCOMPARE(state.DbChanged, 0);
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());

        ProgramState reopened = StartedState();
        ScriptedServices again;
        QCOMPARE(Open(reopened, again, dir.filePath(QStringLiteral("Saved.lto"))), OpenOutcome::Opened);
        QVERIFY(again.messages.isEmpty());
        QCOMPARE(reopened.RecordCount, 2);
        QCOMPARE(reopened.NumColumns, 8);
        QCOMPARE(reopened.HighestNumber, 49);
        QCOMPARE(reopened.DbTitle, QStringLiteral("Extracted"));
        QCOMPARE(reopened.DbFileName, QStringLiteral("Saved.lto"));
        const QList<Cell> row2 = {Cell::fromWhole(2),  Cell::fromDate(QDate(1998, 1, 10)),
                                  Cell::fromWhole(2),  Cell::fromWhole(0),
                                  Cell::fromWhole(17), Cell::fromWhole(28),
                                  Cell::fromWhole(33), Cell::fromWhole(47),
                                  Cell::fromWhole(0),  Cell::fromWhole(0),
                                  Cell::fromWhole(0),  Cell::fromWhole(0)};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(reopened.DrawTable(c, 2), row2[c]);
        QCOMPARE(reopened.DrawTable(1, 1), Cell::fromDate(QDate(1998, 1, 3)));
        QCOMPARE(reopened.DrawTable(0, 1), Cell::fromText(QStringLiteral("\uFEFF\uFEFF")));
        QVERIFY(reopened.DrawTable(0, 3).isEmpty());
    }

    // A title comes back whole up to 1,000 characters; a longer one keeps its first
    // 1,000, said once on opening, also when the older form read it, and saved so.
    void titles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("older");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("said");
        const QStringList cut{TitleCut};
        const QString emoji = QStringLiteral("\U0001F340");
        QTest::newRow("commas") << "Lotto, 6, 49" << false << "Lotto, 6, 49" << QStringList();
        QTest::newRow("euro") << QStringLiteral("\u20AC Jackpot") << false << QStringLiteral("\u20AC Jackpot")
                              << QStringList();
        QTest::newRow("quote") << "Joe's \"lucky\" draws" << false << "Joe's 'lucky' draws" << QStringList();
        QTest::newRow("blanks kept") << "  Wednesday  " << false << "  Wednesday  " << QStringList();
        QTest::newRow("empty") << "" << false << "" << QStringList();
        QTest::newRow("40 characters") << QString(40, u'x') << false << QString(40, u'x') << QStringList();
        QTest::newRow("41 characters") << QString(40, u'x') + u'y' << false << QString(40, u'x') + u'y'
                                       << QStringList();
        QTest::newRow("1000 characters") << QString(1000, u'x') << false << QString(1000, u'x') << QStringList();
        QTest::newRow("1001 characters") << QString(1000, u'x') + u'y' << false << QString(1000, u'x') << cut;
        QTest::newRow("1001 characters, older form")
            << QString(1000, u'x') + u'y' << true << QString(1000, u'x') << QStringList{OldFormat, TitleCut};
        QTest::newRow("cut between two halves") << QString(999, u'x') + emoji << false << QString(999, u'x') << cut;
        QTest::newRow("ten megabytes") << QString(10 * 1024 * 1024, u'T') << false << QString(1000, u'T') << cut;
    }
    void titles()
    {
        QFETCH(QString, title);
        QFETCH(bool, older);
        QFETCH(QString, stored);
        QFETCH(QStringList, said);
        QTemporaryDir dir;
        ProgramState state = ExampleState();
        state.DbTitle = title;
        QByteArray bytes;
        QVERIFY(WriteDrawFile(state, bytes));
        if (older)
            bytes.remove(bytes.indexOf(",0,7,7\r\n"), 6);
        const QString path = dir.filePath(QStringLiteral("Title.lto"));
        QVERIFY(WriteBytes(path, bytes));
        ProgramState reopened = StartedState();
        ScriptedServices services;
        QCOMPARE(Open(reopened, services, path), OpenOutcome::Opened);
        QCOMPARE(Texts(services), said);
        for (const auto& message : services.messages) {
            QCOMPARE(message.title, QStringLiteral("Loading Error"));
            QCOMPARE(message.style, int(MsgStyle::OkOnly));
        }
        QCOMPARE(reopened.DbTitle, stored);
        QCOMPARE(reopened.RecordCount, 2);

        // Saved again, it keeps what it kept.
        const QString savedPath = dir.filePath(QStringLiteral("Saved.lto"));
        services.messages.clear();
        services.paths.enqueue(savedPath);
        reopened.DbChanged = 1;
        SaveDrawFile(reopened, services);
        ProgramState again = StartedState();
        QCOMPARE(Open(again, services, savedPath), OpenOutcome::Opened);
        QCOMPARE(Texts(services), QStringList());
        QCOMPARE(again.DbTitle, stored);
    }

    // A title as a UTF-8 editor or the older program saved it opens as that title; it is
    // saved in Windows-1252 unless that set cannot hold it, and opens again the same.
    void titleEncodings_data()
    {
        QTest::addColumn<QByteArray>("file");  // the bytes before the first comma are the title's
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("saved");  // the saved title field
        const QString cafe = QStringLiteral("Caf\u00E9 Lotto");
        QTest::newRow("Windows-1252") << QByteArray("\"Caf\xE9 Lotto\"") << cafe << QByteArray("\"Caf\xE9 Lotto\"");
        QTest::newRow("UTF-8") << QByteArray("\"Caf\xC3\xA9 Lotto\"") << cafe << QByteArray("\"Caf\xE9 Lotto\"");
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF\"Caf\xC3\xA9 Lotto\"") << cafe << QByteArray("\"Caf\xE9 Lotto\"");
        QTest::newRow("ASCII with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF\"Lotto\"") << "Lotto" << QByteArray("\"Lotto\"");
        QTest::newRow("a letter outside Windows-1252") << QByteArray("\"\xC5\x81\xC3\xB3"
                                                                     "d\xC5\xBA \xE2\x82\xAC\"")
                                                       << QStringLiteral("\u0141\u00F3d\u017A \u20AC")
                                                       << QByteArray("\"\xC5\x81\xC3\xB3"
                                                                     "d\xC5\xBA \xE2\x82\xAC\"");
        // A zero-width no-break space is the byte-order mark's character: only the file's
        // own mark, at its very start, is taken off.
        const QByteArray mark("\xEF\xBB\xBF");
        QTest::newRow("zero-width spaces")
            << "\"" + mark + mark + "T\"" << QStringLiteral("\uFEFF\uFEFFT") << "\"" + mark + mark + "T\"";
        QTest::newRow("zero-width spaces after the file's mark")
            << mark + "\"" + mark + mark + "T\"" << QStringLiteral("\uFEFF\uFEFFT") << "\"" + mark + mark + "T\"";
        QTest::newRow("a letter outside Windows-1252 past the 40th")
            << "\"" + QByteArray(39, 'x') + "\xF0\x9F\x8D\x80\"" << QString(39, u'x') + QStringLiteral("\U0001F340")
            << "\"" + QByteArray(39, 'x') + "\xF0\x9F\x8D\x80\"";
    }
    void titleEncodings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, title);
        QFETCH(QByteArray, saved);
        const QByteArray header = ",6,49,";
        const QByteArray rest = ",0,7,7\r\n1,#1998-01-03#,5,12,23,34,40,45,0,0,0,0\r\n";
        const qsizetype mark = file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Title.lto"));
        QVERIFY(WriteBytes(path, file.first(mark) + "1" + header + file.sliced(mark) + rest));
        ProgramState state = StartedState();
        ScriptedServices services;
        QCOMPARE(Open(state, services, path), OpenOutcome::Opened);
        QCOMPARE(Texts(services), QStringList());
        QCOMPARE(state.DbTitle, title);
        QCOMPARE(state.DrawTable(7, 1), Cell::fromWhole(45));

        const QString savedPath = dir.filePath(QStringLiteral("Saved.lto"));
        services.paths.enqueue(savedPath);
        state.DbChanged = 1;
        SaveDrawFile(state, services);
        QCOMPARE(Texts(services), QStringList());
        QCOMPARE(ReadBytes(savedPath), "1" + header + saved + rest);
        ProgramState reopened = StartedState();
        QCOMPARE(Open(reopened, services, savedPath), OpenOutcome::Opened);
        QCOMPARE(reopened.DbTitle, title);
    }

    void opensGoodFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("ada");
        QTest::newRow("well formed") << "well-formed.lto" << QStringList{} << 5
                                     << QStringLiteral("Lotto 6/49, Saturday \u20AC draws") << QList<int>{3, 4, 4};
        QTest::newRow("older header") << "older-header.lto" << QStringList{OldFormat} << 2 << "Old style"
                                      << QList<int>{0, 7, 7};
        QTest::newRow("extra lines ignored")
            << "extra-lines.lto" << QStringList{} << 2 << "Extra" << QList<int>{0, 7, 7};
        QTest::newRow("LF, CR and blank lines")
            << "mixed-line-ends.lto" << QStringList{} << 3 << "Mixed" << QList<int>{0, 7, 7};
        QTest::newRow("no draws") << "no-draws.lto" << QStringList{} << 0 << "Nothing yet" << QList<int>{0, 7, 7};
    }
    void opensGoodFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, messages);
        QFETCH(int, records);
        QFETCH(QString, title);
        QFETCH(QList<int>, ada);
        ProgramState state = ExampleState();
        state.Ada1Days = 5;
        state.Ada2Days = 2;
        state.AdaNextDays = 2;
        state.NumberCounts[1][7] = 12;
        ScriptedServices services;
        QCOMPARE(Open(state, services, Fixture(file)), OpenOutcome::Opened);
        QVERIFY(state.NumberCounts == NumberTable{});
        QCOMPARE(Texts(services), messages);
        for (const auto& message : services.messages) {
            QCOMPARE(message.title, QStringLiteral("Loading Error"));
            QCOMPARE(message.style, int(MsgStyle::OkOnly));
        }
        QCOMPARE(state.RecordCount, records);
        QCOMPARE(state.NumColumns, 8);
        QCOMPARE(state.HighestNumber, 49);
        QCOMPARE(state.DbTitle, title);
        QCOMPARE((QList<int>{state.Ada1Days, state.Ada2Days, state.AdaNextDays}), ada);
        QCOMPARE(state.DbFileName, file);
        QCOMPARE(state.DrawTable.rows(), 2003);
        for (int r = 1; r <= records; ++r) {
            QCOMPARE(state.DrawTable(0, r), Cell::fromWhole(r));
            QCOMPARE(state.DrawTable(1, r).kind(), Cell::Kind::Date);
            QCOMPARE(state.DrawTable(11, r), Cell::fromWhole(0));
        }
        QVERIFY(state.DrawTable(0, records + 1).isEmpty());
        QVERIFY(services.busy);
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
    }

    // A current header with a date advance out of range is read as it stands, the value
    // put back to its default; the draws keep their places and the file saves again.
    void advanceOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("advance");
        QTest::addColumn<QList<int>>("ada");
        QTest::newRow("Ada1Days 7") << QByteArray("7,0,0") << QList<int>{0, 0, 0};
        QTest::newRow("AdaNextDays 8") << QByteArray("3,4,8") << QList<int>{3, 4, 0};
        QTest::newRow("all three") << QByteArray("9,8,-1") << QList<int>{0, 7, 0};
        QTest::newRow("beyond a whole number") << QByteArray("3,99999999999,4") << QList<int>{3, 7, 4};
        QTest::newRow("halves to the even neighbour") << QByteArray("2.5,4.5,6.5") << QList<int>{2, 4, 6};
        QTest::newRow("one past, as a real") << QByteArray("6.6,1,1") << QList<int>{0, 1, 1};
    }
    void advanceOutOfRange()
    {
        QFETCH(QByteArray, advance);
        QFETCH(QList<int>, ada);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Advance.lto"));
        QVERIFY(WriteBytes(path,
                           "2,8,49,\"T\"," + advance
                               + "\r\n1,#1998-01-03#,5,12,23,34,40,45,0,0,0,0\r\n"
                                 "2,#1998-01-10#,2,9,17,28,33,47,0,0,0,0\r\n"));
        ProgramState state = StartedState();
        ScriptedServices services;
        QCOMPARE(Open(state, services, path), OpenOutcome::Opened);
        QCOMPARE(Texts(services), QStringList{});
        QCOMPARE(state.RecordCount, 2);
        QCOMPARE(state.DbTitle, QString("T"));
        QCOMPARE((QList<int>{state.Ada1Days, state.Ada2Days, state.AdaNextDays}), ada);
        QCOMPARE(state.DrawTable(1, 1), Cell::fromDate(QDate(1998, 1, 3)));
        QCOMPARE(state.DrawTable(2, 2), Cell::fromWhole(2));
        QByteArray bytes;
        QVERIFY(WriteDrawFile(state, bytes));
    }

    // Any damaged file ends in the loading messages and an empty, sound database.
    void refusesBadFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("messages");
        const QStringList both{OldFormat, NotFound};
        for (const char* name : {"empty.lto", "header-only.lto", "garbage.lto", "truncated.lto", "count-above-file.lto",
                                 "count-2003.lto", "count-minus-1.lto", "count-99999999999.lto", "columns-13.lto",
                                 "highest-61.lto", "unmatched-quote.lto", "bad-date.lto", "number-overflow.lto"})
            QTest::newRow(name) << Fixture(QString::fromLatin1(name)) << both;
        QTest::newRow("missing file") << "<missing>" << QStringList{NotFound};
        QTest::newRow("a folder") << "<folder>" << QStringList{NotFound};
    }
    void refusesBadFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, messages);
        QTemporaryDir dir;
        if (file == QStringLiteral("<missing>"))
            file = dir.filePath(QStringLiteral("missing.lto"));
        else if (file == QStringLiteral("<folder>"))
            file = dir.path();
        ProgramState state = ExampleState();
        state.DbChanged = 0;
        state.NumberCounts[1][7] = 12;  // counts of the draws about to be dropped
        ScriptedServices services;
        services.busy = true;
        QCOMPARE(Open(state, services, file), OpenOutcome::Failed);
        QVERIFY(state.NumberCounts == NumberTable{});
        QCOMPARE(Texts(services), messages);
        for (const auto& message : services.messages) {
            QCOMPARE(message.title, QStringLiteral("Loading Error"));
            QCOMPARE(message.style, int(MsgStyle::OkOnly));
        }
        QCOMPARE(state.RecordCount, 0);
        QVERIFY(state.DbTitle.isEmpty());
        QVERIFY(state.DbFileName.isEmpty());
        QCOMPARE(state.DbChanged, 0);
        QCOMPARE(state.DrawTable.columns(), 12);
        QCOMPARE(state.DrawTable.rows(), 2003);
        QVERIFY(TableIsEmpty(state.DrawTable));
        QCOMPARE(state.PrintLines.size(), 4);
        // Values refused by the reader never reach the tables' shape.
        QCOMPARE(state.NumColumns, 8);
        QCOMPARE(state.HighestNumber, 49);
        QVERIFY(state.Ada1Days >= 0 && state.Ada1Days <= 6);
        QVERIFY(state.Ada2Days >= 0 && state.Ada2Days <= 7);
        QVERIFY(state.AdaNextDays >= 0 && state.AdaNextDays <= 7);
        QVERIFY(!services.busy);
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
    }

    // Ten-megabyte lines are made here rather than kept with the sources.
    void refusesHugeLines_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<char>("fill");
        // The header is good and promises one draw, so the reader accepts it and meets the huge
        // line where the draw should be.
        const QByteArray header("1,8,49,\"Long\",0,7,7\r\n");
        QTest::newRow("letters") << header << 'x';
        QTest::newRow("digits") << header << '9';
        QTest::newRow("open quote") << header + '"' << 'y';
        // Here the quote opened in the header is never closed, so the title itself runs on for ten
        // megabytes and the header is never complete.
        QTest::newRow("open title") << QByteArray("3,8,49,\"") << 'z';
    }
    void refusesHugeLines()
    {
        QFETCH(QByteArray, before);
        QFETCH(char, fill);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Long.lto"));
        QVERIFY(WriteBytes(path, before + QByteArray(10 * 1024 * 1024, fill) + "\r\n"));
        ProgramState state = ExampleState();
        ScriptedServices services;
        QCOMPARE(Open(state, services, path), OpenOutcome::Failed);
        // Both messages are expected, so the second try has to give up on the long line as well.
        QCOMPARE(Texts(services), (QStringList{OldFormat, NotFound}));
        QCOMPARE(state.RecordCount, 0);
    }

    // The open reads into the table in memory: whatever it held before, the table
    // comes out as from an open at start-up, also after a first try that failed among
    // the draws.
    void readsOverWhatTheTableHeld_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("fewer draws") << Fixture(QStringLiteral("well-formed.lto")) << QByteArray();
        // Read in the current form, the first draw's numbers are the date advance, and the
        // draws run out of fields.
        QTest::newRow("older form after a failure among the draws")
            << QString()
            << QByteArray("2,8,49,\"Old\"\r\n1,2,3,4,5,6,7,8,9,10,11,12\r\n"
                          "2,#1998-01-10#,\"x\",9,17,28,33,47,0,0,0,0\r\n");
        QTest::newRow("refused") << Fixture(QStringLiteral("bad-date.lto")) << QByteArray();
    }
    void readsOverWhatTheTableHeld()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        if (file.isEmpty()) {
            file = dir.filePath(QStringLiteral("Made.lto"));
            QVERIFY(WriteBytes(file, bytes));
        }
        ProgramState held = DrawBuilder(StartedState())
                                .draws(
                                    40, [](int r) { return QDate(1990, 1, 6).addDays(7 * r); },
                                    [](int r) { return QList<int>{r % 49 + 1}; });
        SetRow(held, 3, Cell::fromText(QStringLiteral("three")), Cell::fromText(QStringLiteral("1/27/1990")),
               {Cell::fromReal(2.5), Cell(), Cell::fromText(QStringLiteral("n"))});
        ProgramState fresh = StartedState();
        ScriptedServices heldServices, freshServices;
        QCOMPARE(Open(held, heldServices, file), Open(fresh, freshServices, file));
        QCOMPARE(Texts(heldServices), Texts(freshServices));
        QCOMPARE(held.RecordCount, fresh.RecordCount);
        QCOMPARE(held.DrawTable, fresh.DrawTable);
    }

    // The shape read before the failure stays; the second try has reset the date advance.
    void failedOpenKeepsTheShapeRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Short.lto"));
        QVERIFY(WriteBytes(path, "4,10,60,\"Ten\",2,5,5\r\n1,#1998-01-03#,1,2,3,4,5,6,7,8,0,0\r\n"));
        ProgramState state = ExampleState();
        ScriptedServices services;
        QCOMPARE(Open(state, services, path), OpenOutcome::Failed);
        QCOMPARE(state.NumColumns, 10);
        QCOMPARE(state.HighestNumber, 60);
        QCOMPARE((QList<int>{state.Ada1Days, state.Ada2Days, state.AdaNextDays}), (QList<int>{0, 7, 7}));
        QCOMPARE(state.RecordCount, 0);
    }

    void fullestDatabaseLoads()
    {
        QTemporaryDir dir;
        // All ten numbers of each draw are given, zeros included, because the reader fills the
        // cells up to column 11 with zeros and the two tables are compared whole at the end.
        ProgramState state = DrawBuilder(StartedState())
                                 .advance(0, 7, 7)
                                 .draws(
                                     Limits::MaxRecords, [](int r) { return QDate(1960, 1, 2).addDays(7 * r); },
                                     [](int) { return QList<int>{1, 2, 3, 4, 5, 6, 0, 0, 0, 0}; });
        QByteArray bytes;
        QVERIFY(WriteDrawFile(state, bytes));
        const QString path = dir.filePath(QStringLiteral("Full.lto"));
        QVERIFY(WriteBytes(path, bytes));
        ProgramState reopened = StartedState();
        ScriptedServices services;
        QCOMPARE(Open(reopened, services, path), OpenOutcome::Opened);
        // Written out instead of using Limits::MaxRecords, so that a change of the limit fails
        // here and is noticed.
        QCOMPARE(reopened.RecordCount, 2002);
        QCOMPARE(reopened.DrawTable(0, 2002), Cell::fromWhole(2002));
        QCOMPARE(reopened.DrawTable, state.DrawTable);
    }

    void resaveIsByteForByte()
    {
        QTemporaryDir dir;
        ProgramState state = StartedState();
        ScriptedServices services;
        QCOMPARE(Open(state, services, Fixture(QStringLiteral("well-formed.lto"))), OpenOutcome::Opened);
        const QString copy = dir.filePath(QStringLiteral("Copy.lto"));
        services.paths.enqueue(copy);
        // The draws were just opened and not changed; a save still writes the file. Byte equality
        // holds only while the fixture is in exactly the form the writer produces, line ends
        // included.
        SaveDrawFile(state, services);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(services.fileRequests.last().initialName, QStringLiteral("well-formed.lto"));
        QCOMPARE(ReadBytes(copy), ReadBytes(Fixture(QStringLiteral("well-formed.lto"))));
    }

    void cancelledOpenKeepsTheDatabase()
    {
        ProgramState state = ExampleState();
        // A copy taken before the call, since the state's own table is what must not change.
        const CellTable before = state.DrawTable;
        ScriptedServices services;
        services.paths.enqueue(std::nullopt);
        QCOMPARE(LoadDrawFile(state, services), OpenOutcome::Cancelled);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(services.fileRequests.size(), 1);
        QCOMPARE(services.fileRequests[0].initialName, QStringLiteral("Lotto.lto"));
        QVERIFY(state.DrawTable == before);
        QCOMPARE(state.RecordCount, 2);
        QCOMPARE(state.DbTitle, QStringLiteral("Extracted"));
        QCOMPARE(state.DbFileName, QStringLiteral("Lotto.lto"));
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
    }

    // Opening over draws not yet saved asks first; Yes goes back to save them.
    void openOverUnsavedDraws_data()
    {
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cancelDialog");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("changedAfter");
        QTest::addColumn<int>("recordsAfter");
        const int stay = int(OpenOutcome::StayForSave), opened = int(OpenOutcome::Opened),
                  cancelled = int(OpenOutcome::Cancelled);
        QTest::newRow("yes stays") << 1 << 2 << MsgAnswer::Yes << false << true << stay << 1 << 2;
        QTest::newRow("no opens") << 1 << 2 << MsgAnswer::No << false << true << opened << 0 << 5;
        QTest::newRow("no, then cancel keeps them unsaved")
            << 1 << 2 << MsgAnswer::No << true << true << cancelled << 1 << 2;
        QTest::newRow("saved draws, no question") << 0 << 2 << MsgAnswer::Yes << false << false << opened << 0 << 5;
        QTest::newRow("no draws, no question") << 1 << 0 << MsgAnswer::Yes << false << false << opened << 0 << 5;
    }
    void openOverUnsavedDraws()
    {
        QFETCH(int, changed);
        QFETCH(int, records);
        QFETCH(int, answer);
        QFETCH(bool, cancelDialog);
        QFETCH(bool, asked);
        QFETCH(int, outcome);
        QFETCH(int, changedAfter);
        QFETCH(int, recordsAfter);
        ProgramState state = ExampleState();
        state.DbChanged = changed;
        state.RecordCount = records;
        ScriptedServices services;
        services.answers.enqueue(answer);
        if (cancelDialog)
            services.paths.enqueue(std::nullopt);
        else
            services.paths.enqueue(Fixture(QStringLiteral("well-formed.lto")));
        QCOMPARE(int(LoadDrawFile(state, services)), outcome);
        QCOMPARE(services.messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(services.messages[0].title, QStringLiteral("Changed File in Memory"));
            QCOMPARE(services.messages[0].style, int(MsgStyle::YesNo));
        }
        QCOMPARE(services.fileRequests.size(), outcome == int(OpenOutcome::StayForSave) ? 0 : 1);
        QCOMPARE(state.DbChanged, changedAfter);
        QCOMPARE(state.RecordCount, recordsAfter);
    }

    void exitQuestion_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goBack");
        QTest::addColumn<int>("changedAfter");
        QTest::newRow("yes") << "Lotto.lto" << MsgAnswer::Yes << true << 1;
        QTest::newRow("no") << "Lotto.lto" << MsgAnswer::No << false << 0;
        QTest::newRow("never saved") << "" << MsgAnswer::Yes << true << 1;
    }
    void exitQuestion()
    {
        QFETCH(QString, fileName);
        QFETCH(int, answer);
        QFETCH(bool, goBack);
        QFETCH(int, changedAfter);
        ProgramState state = ExampleState();
        state.DbFileName = fileName;
        state.DbChanged = 1;
        ScriptedServices services;
        services.answers.enqueue(answer);
        QCOMPARE(AskToKeepUnsavedDraws(state, services), goBack);
        QCOMPARE(state.DbChanged, changedAfter);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0].text,
                 fileName + " file in memory will be erased. Do you want to go back and Save File to Disk?.");
        QCOMPARE(services.messages[0].title, QStringLiteral("Changed File in Memory"));
        QCOMPARE(services.messages[0].style, int(MsgStyle::YesNo));
    }

    // A typed ending the program knows chooses the kind, whichever type the dialog
    // showed; only a name without one follows the type. Open types: 0 draws, 1 draw
    // history, 2 all files; save types: 0 draws, 1 CSV.
    void typedEndingChoosesTheKind_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("save .lto, CSV shown") << true << "typed.lto" << 1 << false;
        QTest::newRow("save .LTO, CSV shown") << true << "TYPED.LTO" << 1 << false;
        QTest::newRow("save .csv, draws shown") << true << "typed.csv" << 0 << true;
        QTest::newRow("save bare, CSV shown") << true << "typed" << 1 << true;
        QTest::newRow("save bare, draws shown") << true << "typed" << 0 << false;
        QTest::newRow("save unknown, CSV shown") << true << "typed.dat" << 1 << true;
        QTest::newRow("save unknown, draws shown") << true << "typed.dat" << 0 << false;
        QTest::newRow("open .lto, history shown") << false << "typed.lto" << 1 << false;
        QTest::newRow("open .Lto, all shown") << false << "typed.Lto" << 2 << false;
        QTest::newRow("open .tsv, draws shown") << false << "typed.tsv" << 0 << true;
        QTest::newRow("open .csv, all shown") << false << "typed.csv" << 2 << true;
        QTest::newRow("open unknown, history shown") << false << "typed.dat" << 1 << true;
        QTest::newRow("open unknown, draws shown") << false << "typed.dat" << 0 << false;
    }
    void typedEndingChoosesTheKind()
    {
        QFETCH(bool, save);
        QFETCH(QString, name);
        QFETCH(int, shown);
        QFETCH(bool, handedOver);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        ProgramState state = ExampleState();
        // An open over saved draws asks nothing.
        state.DbChanged = save ? 1 : 0;
        QByteArray file;
        QVERIFY(WriteDrawFile(state, file));
        if (!save)
            QVERIFY(WriteBytes(path, file));
        ScriptedServices services;
        services.paths.enqueue(path);
        services.chosenFilters.enqueue(shown);
        FileHandOver handOver;
        if (save) {
            SaveDrawFile(state, services, &handOver);
            QCOMPARE(QFile::exists(path), !handedOver);
            if (!handedOver)
                QCOMPARE(ReadBytes(path), file);
            QCOMPARE(state.DbChanged, handedOver ? 1 : 0);
        } else {
            const OpenOutcome outcome = LoadDrawFile(state, services, &handOver);
            QCOMPARE(outcome, handedOver ? OpenOutcome::HandedOver : OpenOutcome::Opened);
        }
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(handOver.route, handedOver ? 0 : -1);
        QCOMPARE(handOver.path, handedOver ? path : QString());
    }

    void saveWithoutDraws()
    {
        ProgramState state = StartedState();
        state.DbChanged = 1;
        ScriptedServices services;
        SaveDrawFile(state, services);
        QCOMPARE(Texts(services), QStringList{QStringLiteral("No Records to Save")});
        QCOMPARE(services.messages[0].title, QStringLiteral("Help"));
        QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        QVERIFY(services.fileRequests.isEmpty());
        // Nothing was written, yet the change mark is cleared, since without draws there is
        // nothing left to save.
        QCOMPARE(state.DbChanged, 0);
        QCOMPARE(state.AppMode, int(AppModes::None));
    }

    void cancelledSaveKeepsTheChange()
    {
        ProgramState state = ExampleState();
        state.DbChanged = 1;
        ScriptedServices services;
        services.paths.enqueue(std::nullopt);
        SaveDrawFile(state, services);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(services.fileRequests.size(), 1);
        // A cancelled save must leave the mark set, so that the next open or exit still asks about
        // the draws.
        QCOMPARE(state.DbChanged, 1);
        QCOMPARE(state.DbFileName, QStringLiteral("Lotto.lto"));
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
    }

    // A save that cannot finish leaves the old file as it was and the draws unsaved.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("lockFolder");
        QTest::addColumn<QString>("date");
        QTest::newRow("read-only folder") << true << "1/10/1998";
        // The folder can be written to here; the save fails because the text in the date cell
        // cannot be turned into a date.
        QTest::newRow("date cell is no date") << false << "not a date";
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(bool, lockFolder);
        QFETCH(QString, date);
        QTemporaryDir dir;
        // A folder of its own inside the temporary one, so that refusing writes concerns just the
        // folder of the target file.
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        const QString target = folder + QStringLiteral("/Lotto.lto");
        const QByteArray old("1,8,49,\"Old\",0,7,7\r\n1,#1990-01-06#,1,2,3,4,5,6,0,0,0,0\r\n");
        QVERIFY(WriteBytes(target, old));

        ProgramState state = ExampleState();
        state.DbChanged = 1;
        state.DrawTable(1, 2) = Cell::fromText(date);
        ScriptedServices services;
        services.paths.enqueue(target);
        {
            // Filled only for the row that needs the lock. The block around it ends the lock
            // before the checks, so that the files can be read and the temporary folder removed.
            std::optional<LockedFolder> lock;
            if (lockFolder) {
                lock.emplace(dir.path(), folder);
                // Where the lock does not take hold the save would succeed and the checks would
                // fail for no fault of the program, so the row is skipped.
                if (!lock->active())
                    QSKIP("cannot make a folder refuse writes here");
            }
            SaveDrawFile(state, services);
        }
        QCOMPARE(Texts(services), QStringList{BadFilename});
        QCOMPARE(services.messages[0].title, QStringLiteral("Saving Error"));
        QCOMPARE(services.messages[0].style, int(MsgStyle::OkOnly));
        QCOMPARE(ReadBytes(target), old);
        // Hidden files are listed too, so a half-written temporary file left beside the target
        // would be found.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Lotto.lto"});
        QCOMPARE(state.DbChanged, 1);
        QCOMPARE(state.DbFileName, QStringLiteral("Lotto.lto"));
        QCOMPARE(state.AppMode, int(AppModes::None));
        QVERIFY(state.DialogPath.isEmpty());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include after it is
// required because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDrawFile)
#include "test_drawfile.moc"
