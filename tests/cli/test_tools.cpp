// SPDX-License-Identifier: GPL-3.0-or-later
// The tools for scripts over small databases and histories in a folder of their own:
// what they print, what they say, their exit status, and that a failure changes no file.
#include "cli/consoleservices.h"
#include "cli/tools.h"

#include "filebytes.h"
#include "lockedfolder.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// A database of three numbers from 1 to 9, and one in the older four-field form.
const QByteArray Database = "4,5,9,\"Made-up 3/9\",3,4,4\r\n"
                            "1,#2025-03-01#,1,2,3,0,0,0,0,0,0,0\r\n"
                            "2,#2025-03-04#,2,5,9,0,0,0,0,0,0,0\r\n"
                            "3,#2025-03-08#,1,5,7,0,0,0,0,0,0,0\r\n"
                            "4,#2025-03-11#,3,5,8,0,0,0,0,0,0,0\r\n";
const QByteArray OlderDatabase = "2,5,9,\"Made-up older\"\r\n"
                                 "1,#2025-03-01#,1,2,3,0,0,0,0,0,0,0\r\n"
                                 "2,#2025-03-04#,2,5,9,0,0,0,0,0,0,0\r\n";
const QByteArray EmptyDatabase = "0,5,9,\"Nothing yet\",3,4,4\r\n";

// Histories: one draw the database holds and two new ones; only draws it holds; one
// date held with other numbers; four numbers a draw; no draws at all.
const QByteArray NewDraws = "Date,N1,N2,N3\n2025-03-11,3,5,8\n2025-03-15,4,6,9\n2025-03-18,1,3,8\n";
const QByteArray HeldDraws = "Date,N1,N2,N3\n2025-03-04,2,5,9\n2025-03-08,1,5,7\n";
const QByteArray ConflictDraws = "Date,N1,N2,N3\n2025-03-04,2,5,9\n2025-03-08,1,4,7\n";
const QByteArray WideDraws = "Date,N1,N2,N3,N4\n2025-03-15,1,4,6,9\n2025-03-18,2,3,5,8\n";
// Day first a week apart, month first seven months: neither order is sure.
const QByteArray UncertainDates = "Date,N1,N2,N3\n05/06/2025,1,4,7\n12/06/2025,2,5,9\n";
const QString UncertainOrder = QStringLiteral(
    "brevanto: The dates can be read day first (05/06/2025 is 5 June 2025) or month first (May 6, 2025). Say which "
    "with --day-first or --month-first. Nothing was changed.\n");
const QByteArray Words = "Winning numbers\nsee the web site\nfor the draws\n";

// A Powerball history with the Powerball last in one field, the database it makes (its
// shape and the game's tiers first), a new draw with the Powerball in a column of its own,
// and a draw without one.
const QByteArray PowerballDraws = "Draw Date,Winning Numbers,Multiplier\n12/21/2024,07 13 19 30 69 18,4\n"
                                  "12/18/2024,07 38 41 59 64 26,3\n12/16/2024,11 19 25 45 60 05,2\n";
const QByteArray PowerballShape = "\"Brevanto shaped draws\",1,5,69,1,1,26,0,\"Powerball\",9,5,1,0,5,0,0,4,1,0,4,0,0,"
                                  "3,1,0,3,0,0,2,1,0,1,1,0,0,1,0\r\n";
const QByteArray PowerballRows = "1,#2024-12-16#,11,19,25,45,60,0,0,0,0,0,5,,\r\n"
                                 "2,#2024-12-18#,7,38,41,59,64,0,0,0,0,0,26,,\r\n"
                                 "3,#2024-12-21#,7,13,19,30,69,0,0,0,0,0,18,,\r\n";
const QByteArray PowerballDatabase = PowerballShape + "3,7,69,\"powerball\",3,4,3\r\n" + PowerballRows;
const QByteArray NewPowerball = "Date,N1,N2,N3,N4,N5,Powerball\n2024-12-21,7,13,19,30,69,18\n"
                                "2024-12-23,2,8,30,41,50,13\n";
const QByteArray NoPowerball = "Date,N1,N2,N3,N4,N5\n2024-12-23,2,8,30,41,50\n2024-12-25,3,9,31,42,51\n";

const QString NoRecords = QStringLiteral("brevanto: No records to work with. Either start a new Database in\n"
                                         "'View and Edit Database' or 'Open a File from Disk'.\n"
                                         "Open the Sample.Lto file to learn and use all the features.\n"
                                         "Be sure to read 'How to Use the Program' for full details.\n");
const QString NotRead = QStringLiteral("brevanto: File not found or wrong format. Check Filename and/or Directory.\n");
const QString BadName = QStringLiteral("brevanto: Bad Filename. Must be in the form MYFILE.LTO\n");

QString Usage(const char* tool, const char* problem, const char* usage)
{
    return QStringLiteral("brevanto: %1: %2\nUsage: brevanto %3\nTry 'brevanto --help' for more information.\n")
        .arg(QLatin1String(tool), QLatin1String(problem), QLatin1String(usage));
}

// Every file of a folder and its bytes.
QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadBytes(dir.filePath(name)));
    return files;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run RunIn(const QString& folder, const QStringList& arguments)
{
    QStringList placed;
    // "@name", also as an option's value after "=", is the file `name` of the folder.
    for (QString argument : arguments) {
        const qsizetype at = argument.startsWith(u'@') ? 0 : argument.indexOf(QLatin1String("=@")) + 1;
        if (at >= 0 && argument.size() > at && argument.at(at) == u'@')
            argument.replace(at, 1, folder + u'/');
        placed.append(argument);
    }
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunTool(placed, out, err);
    return run;
}

}  // namespace

class TestTools : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString folder() const { return m_dir.path(); }

    // Each case starts from the same files; `changed` is the one file the run may write,
    // and its bytes after the run ("<unreadable>": it does not exist).
    void check(const QStringList& arguments, int status, const QString& out, const QString& err, const QString& changed,
               const QByteArray& written)
    {
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
        const QMap<QString, QByteArray> fixtures{
            {QStringLiteral("db.lto"), Database},
            {QStringLiteral("older.lto"), OlderDatabase},
            {QStringLiteral("empty.lto"), EmptyDatabase},
            {QStringLiteral("old.lto"), Database},
            {QStringLiteral("db.dat"), Database},
            {QStringLiteral("new.csv"), NewDraws},
            {QStringLiteral("held.csv"), HeldDraws},
            {QStringLiteral("conflict.csv"), ConflictDraws},
            {QStringLiteral("wide.csv"), WideDraws},
            {QStringLiteral("words.csv"), Words},
            {QStringLiteral("blank.csv"), QByteArray("\n\n")},
            {QStringLiteral("us.csv"), UncertainDates},
            {QStringLiteral("powerball.csv"), PowerballDraws},
            {QStringLiteral("pb.lto"), PowerballDatabase},
            {QStringLiteral("pbnew.csv"), NewPowerball},
            {QStringLiteral("nopb.csv"), NoPowerball},
        };
        for (auto it = fixtures.cbegin(); it != fixtures.cend(); ++it)
            QVERIFY(WriteBytes(folder() + u'/' + it.key(), it.value()));
        const QMap<QString, QByteArray> before = Contents(folder());

        const Run run = RunIn(folder(), arguments);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.status, status);

        QMap<QString, QByteArray> expected = before;
        if (!changed.isEmpty()) {
            if (written == "<unreadable>")
                expected.remove(changed);
            else
                expected.insert(changed, written);
        }
        QCOMPARE(Contents(folder()), expected);
    }

    void addColumns()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QByteArray>("written");
    }

    void checkRow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, changed);
        QFETCH(QByteArray, written);
        check(arguments, status, out, err, changed, written);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The Statistics screen writes dates in the short form of the user's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void countTool_data()
    {
        addColumns();
        const QString counts = QStringLiteral("Number,Count\n1,2\n2,2\n3,2\n4,0\n5,3\n6,0\n7,1\n8,1\n9,1\n");
        QTest::newRow("each number of 1..9")
            << QStringList{"count", "@db.lto"} << 0 << counts << QString() << QString() << QByteArray();
        QTest::newRow("the older form, after its message")
            << QStringList{"count", "@older.lto"} << 0
            << QStringLiteral("Number,Count\n1,1\n2,2\n3,1\n4,0\n5,1\n6,0\n7,0\n8,0\n9,1\n")
            << "brevanto: File in wrong or old format. Will try to load it.\n"
            << QString() << QByteArray();
        QTest::newRow("no such file") << QStringList{"count", "@missing.lto"} << 1 << QString() << NotRead << QString()
                                      << QByteArray();
        QTest::newRow("not a database") << QStringList{"count", "@words.csv"} << 1 << QString()
                                        << "brevanto: File in wrong or old format. Will try to load it.\n" + NotRead
                                        << QString() << QByteArray();
        QTest::newRow("no draws") << QStringList{"count", "@empty.lto"} << 1 << QString() << NoRecords << QString()
                                  << QByteArray();
        QTest::newRow("an unknown option")
            << QStringList{"count", "--bogus", "@db.lto"} << 2 << QString()
            << Usage("count", "unknown option '--bogus'", "count DATABASE.lto") << QString() << QByteArray();
        QTest::newRow("no file") << QStringList{"count"} << 2 << QString()
                                 << Usage("count", "a file name is missing", "count DATABASE.lto") << QString()
                                 << QByteArray();
        QTest::newRow("two files") << QStringList{"count", "@db.lto", "@old.lto"} << 2 << QString()
                                   << Usage("count", "too many file names", "count DATABASE.lto") << QString()
                                   << QByteArray();
        QTest::newRow("a file named like an option, after --")
            << QStringList{"count", "--", "@db.lto"} << 0 << counts << QString() << QString() << QByteArray();
    }
    void countTool() { checkRow(); }

    // A second pool's counts follow the main ones, each line marked B; the main numbers
    // go to the database's highest, above 60.
    void countOfASecondPool()
    {
        QString counts = QStringLiteral("Number,Count\n");
        const QList<int> drawn{7, 7, 11, 13, 19, 19, 25, 30, 38, 41, 45, 59, 60, 64, 69};
        for (int number = 1; number <= 69; ++number)
            counts += QStringLiteral("%1,%2\n").arg(number).arg(drawn.count(number));
        for (int number = 1; number <= 26; ++number)
            counts += QStringLiteral("B,%1,%2\n").arg(number).arg(number == 5 || number == 18 || number == 26 ? 1 : 0);
        check({QStringLiteral("count"), QStringLiteral("@pb.lto")}, 0, counts, QString(), QString(), QByteArray());
    }

    void statsTool_data()
    {
        addColumns();
        // The newest two draws: 1 5 7 and 3 5 8.
        const QString lastTwo = QStringLiteral(
            "Numbers\nNumber,Drawn,% draws,Expected,Last drawn,Draws since,Longest gap,Avg gap\n"
            "1,1,50.0,0.67,3/8/2025,1,1,\n2,0,0.0,0.67,,not in the last 2,2,\n3,1,50.0,0.67,3/11/2025,0,1,\n"
            "4,0,0.0,0.67,,never,2,\n5,2,100.0,0.67,3/11/2025,0,0,0.0\n6,0,0.0,0.67,,never,2,\n"
            "7,1,50.0,0.67,3/8/2025,1,1,\n8,1,50.0,0.67,3/11/2025,0,1,\n9,0,0.0,0.67,,not in the last 2,2,\n\n"
            "Pairs\nPair,Drawn together\n1 - 5,1\n1 - 7,1\n3 - 5,1\n3 - 8,1\n5 - 7,1\n5 - 8,1\n\n"
            "Odd numbers in a draw\nOdd,Draws,%\n0,0,0.0\n1,0,0.0\n2,1,50.0\n3,1,50.0\n\n"
            "Low numbers (1-4) in a draw\nLow,Draws,%\n0,0,0.0\n1,2,100.0\n2,0,0.0\n3,0,0.0\n\n"
            "Sum of the numbers\nSum,Draws,%\n10-19,2,100.0\n\n"
            "Odds\nMatches,Sets,1 in,Probability\n3,1,84,0.0119\n2,18,4.67,0.2143\n1,45,1.87,0.5357\n\n");
        QTest::newRow("the last two draws")
            << QStringList{"stats", "@db.lto", "--last", "2"} << 0 << lastTwo << QString() << QString() << QByteArray();
        QTest::newRow("--last=2") << QStringList{"stats", "--last=2", "@db.lto"} << 0 << lastTwo << QString()
                                  << QString() << QByteArray();
        const QString range = QStringLiteral("brevanto: Must be from 1 to 4\n");
        for (const char* last : {"0", "5", "two", "2x", "-1", ""})
            QTest::addRow("--last %s", last) << QStringList{"stats", "@db.lto", "--last=" + QLatin1String(last)} << 1
                                             << QString() << range << QString() << QByteArray();
        QTest::newRow("--last without a number")
            << QStringList{"stats", "@db.lto", "--last"} << 2 << QString()
            << Usage("stats", "--last needs a value", "stats DATABASE.lto [--last N]") << QString() << QByteArray();
        QTest::newRow("no draws") << QStringList{"stats", "@empty.lto"} << 1 << QString() << NoRecords << QString()
                                  << QByteArray();
        QTest::newRow("no such file") << QStringList{"stats", "@missing.lto", "--last", "2"} << 1 << QString()
                                      << NotRead << QString() << QByteArray();
        QTest::newRow("-o is not the statistics'")
            << QStringList{"stats", "@db.lto", "-o", "@x.csv"} << 2 << QString()
            << Usage("stats", "unknown option '-o'", "stats DATABASE.lto [--last N]") << QString() << QByteArray();
    }
    void statsTool() { checkRow(); }

    // Without --last every draw counts: the Numbers rows and the twelve pairs, each drawn once.
    void statsOfEveryDraw()
    {
        QVERIFY(WriteBytes(folder() + QStringLiteral("/db.lto"), Database));
        const Run run = RunIn(folder(), {QStringLiteral("stats"), QStringLiteral("@db.lto")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.mid(0, 2),
                 QStringList({QStringLiteral("Numbers"),
                              QStringLiteral("Number,Drawn,% draws,Expected,Last drawn,Draws since,"
                                             "Longest gap,Avg gap")}));
        QCOMPARE(lines.at(5), QStringLiteral("4,0,0.0,1.33,,never,4,"));
        QVERIFY2(lines.at(6).startsWith(QStringLiteral("5,3,75.0,1.33,")), qPrintable(lines.at(6)));
        QCOMPARE(lines.at(11), QString());
        QCOMPARE(lines.at(12), QStringLiteral("Pairs"));
        const qsizetype pairsEnd = lines.indexOf(QString(), 13);
        QCOMPARE(pairsEnd - 14, 12);
        for (qsizetype i = 14; i < pairsEnd; ++i)
            QVERIFY2(lines.at(i).endsWith(QStringLiteral(",1")), qPrintable(lines.at(i)));
    }

    // A second pool gets its own Numbers table after the main one, and the odds are the
    // prizes' of the game: 5 + 1 of Powerball's shape is one ticket in 292,201,338.
    void statsOfASecondPool()
    {
        const Run run = RunIn(folder(), {QStringLiteral("stats"), QStringLiteral("@pb.lto")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        const qsizetype second = lines.indexOf(QStringLiteral("Second pool"));
        QVERIFY(second > 0);
        QCOMPARE(lines.indexOf(QString(), second) - second - 2, 26);
        QVERIFY2(lines.at(second + 2).startsWith(QStringLiteral("1,0,")), qPrintable(lines.at(second + 2)));
        const qsizetype odds = lines.indexOf(QStringLiteral("Odds"));
        QVERIFY(odds > second);
        QCOMPARE(lines.at(odds + 1), QStringLiteral("Matches,Winning tickets,Odds,Odds to 0.01"));
        QCOMPARE(lines.at(odds + 2), QStringLiteral("5 + 1,1,\"1 in 292,201,338\",\"1 in 292,201,338.00\""));
    }

    void importTool_data()
    {
        addColumns();
        const QByteArray imported = "3,5,9,\"new\",3,4,3\r\n"
                                    "1,#2025-03-11#,3,5,8,0,0,0,0,0,0,0\r\n"
                                    "2,#2025-03-15#,4,6,9,0,0,0,0,0,0,0\r\n"
                                    "3,#2025-03-18#,1,3,8,0,0,0,0,0,0,0\r\n";
        const QString usage = QStringLiteral("import HISTORY -o DATABASE.lto [--day-first | --month-first]");
        QTest::newRow("into a new file") << QStringList{"import", "@new.csv", "-o", "@made.lto"} << 0 << QString()
                                         << "brevanto: Imported 3 draws.\n"
                                         << "made.lto" << imported;
        QTest::newRow("over a database") << QStringList{"import", "--output=@old.lto", "@new.csv"} << 0 << QString()
                                         << "brevanto: Imported 3 draws.\n"
                                         << "old.lto" << imported;
        QTest::newRow("a name not of a database") << QStringList{"import", "@new.csv", "-o", "@made.csv"} << 1
                                                  << QString() << BadName << QString() << QByteArray();
        QTest::newRow("into a folder that is not there") << QStringList{"import", "@new.csv", "-o", "@none/made.lto"}
                                                         << 1 << QString() << BadName << QString() << QByteArray();
        QTest::newRow("no such history")
            << QStringList{"import", "@missing.csv", "-o", "@old.lto"} << 1 << QString()
            << "brevanto: The file could not be read, or it is larger than 64 MB. Nothing was changed.\n"
            << QString() << QByteArray();
        QTest::newRow("a history without draws")
            << QStringList{"import", "@words.csv", "-o", "@old.lto"} << 1 << QString()
            << "brevanto: No numbers were found: choose the first number column and how many numbers a draw has. "
               "Nothing was changed.\n"
            << QString() << QByteArray();
        QTest::newRow("an empty history")
            << QStringList{"import", "@blank.csv", "-o", "@old.lto"} << 1 << QString()
            << "brevanto: This file is empty: there are no draws to import. Nothing was changed.\n"
            << QString() << QByteArray();
        QTest::newRow("no -o") << QStringList{"import", "@new.csv"} << 2 << QString()
                               << Usage("import", "the file to write (-o) is missing",
                                        "import HISTORY -o DATABASE.lto [--day-first | --month-first]")
                               << QString() << QByteArray();
        QTest::newRow("-o without a name")
            << QStringList{"import", "@new.csv", "-o"} << 2 << QString()
            << Usage("import", "-o needs a value", "import HISTORY -o DATABASE.lto [--day-first | --month-first]")
            << QString() << QByteArray();
        QTest::newRow("dates that read either way") << QStringList{"import", "@us.csv", "-o", "@made.lto"} << 1
                                                    << QString() << UncertainOrder << QString() << QByteArray();
        QTest::newRow("--month-first") << QStringList{"import", "@us.csv", "-o", "@made.lto", "--month-first"} << 0
                                       << QString() << "brevanto: Imported 2 draws.\n"
                                       << "made.lto"
                                       << QByteArray("2,5,9,\"us\",0,7,7\r\n1,#2025-05-06#,1,4,7,0,0,0,0,0,0,0\r\n"
                                                     "2,#2025-12-06#,2,5,9,0,0,0,0,0,0,0\r\n");
        QTest::newRow("--day-first") << QStringList{"import", "--day-first", "@us.csv", "-o", "@made.lto"} << 0
                                     << QString() << "brevanto: Imported 2 draws.\n"
                                     << "made.lto"
                                     << QByteArray("2,5,9,\"us\",0,7,7\r\n1,#2025-06-05#,1,4,7,0,0,0,0,0,0,0\r\n"
                                                   "2,#2025-06-12#,2,5,9,0,0,0,0,0,0,0\r\n");
        QTest::newRow("both orders") << QStringList{"import",    "@us.csv",     "-o",
                                                    "@made.lto", "--day-first", "--month-first"}
                                     << 2 << QString()
                                     << Usage("import", "--day-first and --month-first exclude each other",
                                              "import HISTORY -o DATABASE.lto [--day-first | --month-first]")
                                     << QString() << QByteArray();
        QTest::newRow("--make-room is the update's")
            << QStringList{"import", "@new.csv", "-o", "@made.lto", "--make-room"} << 2 << QString()
            << Usage("import", "unknown option '--make-room'",
                     "import HISTORY -o DATABASE.lto [--day-first | --month-first]")
            << QString() << QByteArray();
    }
    void importTool() { checkRow(); }

    // A history's second pool comes into the database with its game's shape and tiers.
    void importOfASecondPool()
    {
        check({QStringLiteral("import"), QStringLiteral("@powerball.csv"), QStringLiteral("-o"),
               QStringLiteral("@made.lto")},
              0, QString(), QStringLiteral("brevanto: Imported 3 draws.\n"), QStringLiteral("made.lto"),
              PowerballDatabase);
    }

    void updateOfASecondPool_data()
    {
        addColumns();
        QTest::newRow("merged") << QStringList{"update", "@pb.lto", "@pbnew.csv"} << 0 << QString()
                                << "brevanto: Added 1 draw; 1 draw already in the database skipped.\n"
                                << "pb.lto"
                                << PowerballShape + "4,7,69,\"powerball\",3,4,3\r\n" + PowerballRows
                + "4,#2024-12-23#,2,8,30,41,50,0,0,0,0,0,13,,\r\n";
        QTest::newRow("a history without it") << QStringList{"update", "@pb.lto", "@nopb.csv"} << 1 << QString()
                                              << "brevanto: These draws have 5 numbers from 1 to 51, the database in "
                                                 "memory 5 numbers from 1 to 69 and 1 from 1 to 26. Nothing was "
                                                 "added.\n"
                                              << QString() << QByteArray();
    }
    void updateOfASecondPool() { checkRow(); }

    void updateTool_data()
    {
        addColumns();
        const QByteArray added = Database
            + "5,#2025-03-15#,4,6,9,0,0,0,0,0,0,0\r\n"
              "6,#2025-03-18#,1,3,8,0,0,0,0,0,0,0\r\n";
        QByteArray updated = added;
        updated[0] = '6';  // the count of draws
        QTest::newRow("two new draws") << QStringList{"update", "@old.lto", "@new.csv"} << 0 << QString()
                                       << "brevanto: Added 2 draws; 1 draw already in the database skipped.\n"
                                       << "old.lto" << updated;
        QTest::newRow("up to date: nothing written")
            << QStringList{"update", "@old.lto", "@held.csv"} << 0 << QString()
            << "brevanto: Added 0 draws; 2 draws already in the database skipped.\n"
            << QString() << QByteArray();
        const QString correction = QStringLiteral(
            "brevanto: 1 draw in the file differs from the database's draw of that date:\n"
            "3/8/2025: the database has 1 5 7, the file 1 4 7\n\n"
            "Take the file's numbers (Yes), keep the database's (No), or add nothing (Cancel)?\n");
        QByteArray corrected = Database;
        corrected.replace("#2025-03-08#,1,5,7", "#2025-03-08#,1,4,7");
        QTest::newRow("a correction taken")
            << QStringList{"update", "@old.lto", "@conflict.csv", "--take-corrections"} << 0 << QString()
            << correction
                + "brevanto: answered Yes\nbrevanto: Added 0 draws; 1 draw already in the database skipped; 1 draw "
                  "corrected.\n"
            << "old.lto" << corrected;
        QTest::newRow("a correction not taken")
            << QStringList{"update", "@old.lto", "@conflict.csv", "--make-room"} << 1 << QString()
            << correction
                + "brevanto: answered No\nbrevanto: Added 0 draws; 1 draw already in the database skipped; 1 "
                  "correction not taken.\n"
            << QString() << QByteArray();
        QTest::newRow("another shape")
            << QStringList{"update", "@old.lto", "@wide.csv", "--make-room"} << 1 << QString()
            << "brevanto: These draws have 4 numbers, the database in memory 3 numbers from 1 to 9: set Numbers a "
               "draw to 3, or use Import for a new database. Nothing was added.\n"
            << QString() << QByteArray();
        QTest::newRow("a history without draws")
            << QStringList{"update", "@old.lto", "@words.csv"} << 1 << QString()
            << "brevanto: These draws have 0 numbers, the database in memory 3 numbers from 1 to 9: set Numbers a "
               "draw to 3, or use Import for a new database. Nothing was added.\n"
            << QString() << QByteArray();
        QTest::newRow("no such database") << QStringList{"update", "@missing.lto", "@new.csv"} << 1 << QString()
                                          << NotRead << QString() << QByteArray();
        QTest::newRow("a database without draws") << QStringList{"update", "@empty.lto", "@new.csv"} << 1 << QString()
                                                  << NoRecords << QString() << QByteArray();
        QTest::newRow("a database not named .lto")
            << QStringList{"update", "@db.dat", "@new.csv"} << 1 << QString() << BadName << QString() << QByteArray();
        QTest::newRow("no such history")
            << QStringList{"update", "@old.lto", "@missing.csv"} << 1 << QString()
            << "brevanto: The file could not be read, or it is larger than 64 MB. Nothing was changed.\n"
            << QString() << QByteArray();
        QTest::newRow("no history named")
            << QStringList{"update", "@old.lto"} << 2 << QString()
            << Usage("update", "a file name is missing",
                     "update DATABASE.lto HISTORY [--make-room] [--take-corrections] [--day-first | --month-first]")
            << QString() << QByteArray();
        QTest::newRow("a flag with a value")
            << QStringList{"update", "@old.lto", "@new.csv", "--make-room=yes"} << 2 << QString()
            << Usage("update", "unknown option '--make-room=yes'",
                     "update DATABASE.lto HISTORY [--make-room] [--take-corrections] [--day-first | --month-first]")
            << QString() << QByteArray();
    }
    void updateTool() { checkRow(); }

    // A full database: the question whether to drop its oldest draws, Yes only with --make-room.
    void makeRoom_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("written");
        const QString question = QStringLiteral(
            "brevanto: The database holds 2,000 draws, the most it can hold. Adding 2 draws drops its 2 oldest "
            "draws, from 1/4/2000 to 1/7/2000. Drop them?\n");
        QTest::newRow("no flag") << QStringList{} << 1 << question + "brevanto: answered No\n" << false;
        QTest::newRow("--take-corrections does not answer it")
            << QStringList{"--take-corrections"} << 1 << question + "brevanto: answered No\n"
            << false;
        QTest::newRow("--make-room") << QStringList{"--make-room"} << 0
                                     << question
                + "brevanto: answered Yes\nbrevanto: Added 2 draws; 0 draws already in the database skipped. The "
                  "oldest 2 draws of the database were dropped to make room.\n"
                                     << true;
    }
    void makeRoom()
    {
        QFETCH(QStringList, flags);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(bool, written);
        // Draw k every third day from 4 January 2000, numbers a, a + 1 and 9.
        QByteArray full = "2000,5,9,\"Full\",3,4,4\r\n";
        for (int k = 1; k <= 2000; ++k) {
            const int a = k % 7 + 1;
            full += QByteArray::number(k) + ",#"
                + QDate(2000, 1, 1).addDays(qint64(3) * k).toString(Qt::ISODate).toLatin1() + "#,"
                + QByteArray::number(a) + ',' + QByteArray::number(a + 1) + ",9,0,0,0,0,0,0,0\r\n";
        }
        const QString database = folder() + QStringLiteral("/full.lto");
        const QString history = folder() + QStringLiteral("/more.csv");
        QVERIFY(WriteBytes(database, full));
        QVERIFY(WriteBytes(history, "Date,N1,N2,N3\n2030-01-02,1,2,9\n2030-01-05,3,4,9\n"));
        const Run run = RunIn(folder(), QStringList{QStringLiteral("update"), database, history} + flags);
        QCOMPARE(run.err, err);
        QCOMPARE(run.status, status);
        const QByteArray after = ReadBytes(database);
        if (!written) {
            QCOMPARE(after, full);
            return;
        }
        QVERIFY(after.startsWith("2000,5,9,\"Full\",3,4,4\r\n1,#2000-01-10#,"));
        QVERIFY(after.endsWith("1999,#2030-01-02#,1,2,9,0,0,0,0,0,0,0\r\n2000,#2030-01-05#,3,4,9,0,0,0,0,0,0,0\r\n"));
    }

    void exportTool_data()
    {
        addColumns();
        const QByteArray csv = "Draw,Date,N1,N2,N3\r\n1,2025-03-01,1,2,3\r\n2,2025-03-04,2,5,9\r\n"
                               "3,2025-03-08,1,5,7\r\n4,2025-03-11,3,5,8\r\n";
        QTest::newRow("a new file") << QStringList{"export", "@db.lto", "-o", "@out.csv"} << 0 << QString()
                                    << "brevanto: Exported 4 draws to out.csv.\n"
                                    << "out.csv" << csv;
        QTest::newRow("over a history") << QStringList{"export", "@db.lto", "-o", "@new.csv"} << 0 << QString()
                                        << "brevanto: Exported 4 draws to new.csv.\n"
                                        << "new.csv" << csv;
        QTest::newRow("a name without an ending gets .csv") << QStringList{"export", "@db.lto", "-o", "@out"} << 0
                                                            << QString() << "brevanto: Exported 4 draws to out.csv.\n"
                                                            << "out.csv" << csv;
        QTest::newRow("the question before replacing gets No")
            << QStringList{"export", "@db.lto", "-o", "@new"} << 1 << QString()
            << "brevanto: new.csv already exists. Replace it?\nbrevanto: answered No\n"
            << QString() << QByteArray();
        QTest::newRow("no draws") << QStringList{"export", "@empty.lto", "-o", "@out.csv"} << 1 << QString()
                                  << "brevanto: No Records to Save\n"
                                  << QString() << QByteArray();
        QTest::newRow("no such database") << QStringList{"export", "@missing.lto", "-o", "@out.csv"} << 1 << QString()
                                          << NotRead << QString() << QByteArray();
        QTest::newRow("into a folder that is not there")
            << QStringList{"export", "@db.lto", "-o", "@none/out.csv"} << 1 << QString()
            << "brevanto: The draws could not be written to out.csv. Check the folder and the name.\n"
            << QString() << QByteArray();
        QTest::newRow("no -o") << QStringList{"export", "@db.lto"} << 2 << QString()
                               << Usage("export", "the file to write (-o) is missing",
                                        "export DATABASE.lto -o HISTORY.csv")
                               << QString() << QByteArray();
    }
    void exportTool() { checkRow(); }

    // The second pool's columns after the main numbers.
    void exportOfASecondPool()
    {
        check({QStringLiteral("export"), QStringLiteral("@pb.lto"), QStringLiteral("-o"), QStringLiteral("@out.csv")},
              0, QString(), QStringLiteral("brevanto: Exported 3 draws to out.csv.\n"), QStringLiteral("out.csv"),
              "Draw,Date,N1,N2,N3,N4,N5,B1\r\n1,2024-12-16,11,19,25,45,60,5\r\n2,2024-12-18,7,38,41,59,64,26\r\n"
              "3,2024-12-21,7,13,19,30,69,18\r\n");
    }

    // The update's draws are in memory, but the folder takes no new file: the database
    // stays as it was, and the save's message says so.
    void updateIntoALockedFolder()
    {
        const QString locked = folder() + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(WriteBytes(locked + QStringLiteral("/db.lto"), Database));
        QVERIFY(WriteBytes(folder() + QStringLiteral("/new.csv"), NewDraws));
        Run run;
        {
            LockedFolder guard(folder(), locked);
            if (!guard.active())
                QSKIP("the folder could not be made to refuse new files");
            run = RunIn(folder(),
                        {QStringLiteral("update"), QStringLiteral("@locked/db.lto"), QStringLiteral("@new.csv")});
        }
        QCOMPARE(run.err, BadName);
        QCOMPARE(run.status, 1);
        QCOMPARE(ReadBytes(locked + QStringLiteral("/db.lto")), Database);
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("db.lto")});
    }

    void unknownTool()
    {
        const Run run = RunIn(folder(), {QStringLiteral("counts"), QStringLiteral("@db.lto")});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err,
                 QStringLiteral("brevanto: there is no tool 'counts'\nTry 'brevanto --help' for more information.\n"));
        QVERIFY(IsToolName(QStringLiteral("update")));
        QVERIFY(!IsToolName(QStringLiteral("db.lto")));
    }

    // An answer that cannot be written fails, and says so.
    void answerIntoAFullDisc()
    {
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("this system has no /dev/full");
        QVERIFY(WriteBytes(folder() + QStringLiteral("/db.lto"), Database));
        QTextStream out(&full);
        QString said;
        QTextStream err(&said);
        QCOMPARE(RunTool({QStringLiteral("count"), folder() + QStringLiteral("/db.lto")}, out, err), 1);
        QVERIFY2(said.startsWith(QStringLiteral("brevanto: cannot write the answer: ")), qPrintable(said));
    }

    // A question is said with the answer it got: No unless the tool's rule says Yes.
    void consoleMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("ruled");  // the rule answers Yes to a question with a Cancel
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("answer");
        const int yesNo = MsgStyle::YesNo;
        QTest::newRow("a message") << " Must be from 1 to 9" << int(MsgStyle::OkOnly) << true
                                   << "brevanto: Must be from 1 to 9\n"
                                   << int(MsgAnswer::Ok);
        QTest::newRow("lines of a message box")
            << " First line\r\n Second line \r\n"
            << int(MsgStyle::Information) << true << "brevanto: First line\nSecond line\n"
            << int(MsgAnswer::Ok);
        QTest::newRow("a question without a rule")
            << "Drop them?" << yesNo << false << "brevanto: Drop them?\nbrevanto: answered No\n"
            << int(MsgAnswer::No);
        QTest::newRow("a question the rule passes over")
            << "Drop them?" << yesNo << true << "brevanto: Drop them?\nbrevanto: answered No\n"
            << int(MsgAnswer::No);
        QTest::newRow("a question the rule answers")
            << "Take them (Yes), keep ours (No)\r\nor nothing (Cancel)?" << YesNoCancelStyle << true
            << "brevanto: Take them (Yes), keep ours (No)\nor nothing (Cancel)?\nbrevanto: answered Yes\n"
            << int(MsgAnswer::Yes);
        QTest::newRow("Cancel is never the answer")
            << "Take them?" << YesNoCancelStyle << false << "brevanto: Take them?\nbrevanto: answered No\n"
            << int(MsgAnswer::No);
    }
    void consoleMessages()
    {
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(bool, ruled);
        QFETCH(QString, said);
        QFETCH(int, answer);
        QString err;
        QTextStream stream(&err);
        ConsoleServices services(stream);
        if (ruled)
            services.answerYesWhen([](const QString&, int given) { return (given & 0xF) == YesNoCancelStyle; });
        QCOMPARE(services.messageBox(text, QStringLiteral("Help"), style), answer);
        QCOMPARE(err, said);
        QVERIFY(!services.chooseFile(FileDialogMode::Open, QString(), {}).has_value());
    }
};

QTEST_GUILESS_MAIN(TestTools)
#include "test_tools.moc"
