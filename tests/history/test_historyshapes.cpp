// SPDX-License-Identifier: GPL-3.0-or-later
// The import over histories shaped like the files lottery sites, open-data portals,
// spreadsheets, browsers and PDFs give (tests/data/histories, every draw made up): each must
// read, with no setting touched, exactly as the .expected file beside it says.

#include "core/programstate.h"
#include "history/history.h"
#include "lotteries/lotteries.h"
#include "scriptedservices.h"

#include <QDir>
#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(LotteryShape)

// A shape as a failed comparison shows it: "5/69 + 1 of 1..26 own".
char* toString(const LotteryShape& shape)
{
    return qstrdup(QStringLiteral("%1/%2 + %3 of %4..%5 %6")
                       .arg(shape.mainCount)
                       .arg(shape.mainHighest)
                       .arg(shape.secondCount)
                       .arg(shape.secondLowest)
                       .arg(shape.secondHighest)
                       .arg(shape.secondPool == SecondPool::SameDrum ? QStringLiteral("same") : QStringLiteral("own"))
                       .toUtf8()
                       .constData());
}

namespace {

const QString Corpus = QStringLiteral(BREVANTO_TEST_DATA "/histories/");

struct Shape {
    QString file;
    int picks = 0;
    int highest = 0;  // the highest main number the file's draws hold
    QStringList leftOut;
};

// One row per history: what the detection must propose for it. The columns of other
// pools are named as the detection finds them, kept or not; which are kept as the second
// pool, keepsTheSecondPool says.
QList<Shape> Shapes()
{
    return {
        {QStringLiteral("at-lotto-spreadsheet-semicolon.csv"),
         6,
         45,
         {QStringLiteral("Zusatzzahl, 1\u201345: left out")}},
        {QStringLiteral("au-oz-lotto-site.csv"),
         7,
         47,
         {QStringLiteral("Supp 1, 1\u201326: left out"), QStringLiteral("Supp 2, 8\u201343: left out"),
          QStringLiteral("Supp 3, 19\u201347: left out")}},
        {QStringLiteral("au-saturday-lotto-site.csv"),
         6,
         45,
         {QStringLiteral("Supplementary Number 1, 1\u201345: left out"),
          QStringLiteral("Supplementary Number 2, 1\u201343: left out")}},
        {QStringLiteral("br-megasena-spreadsheet-semicolon.csv"), 6, 60, {}},
        {QStringLiteral("ca-lotto-max-site.csv"), 7, 50, {QStringLiteral("BONUS NUMBER, 1\u201350: left out")}},
        {QStringLiteral("ca-lotto649-site.csv"), 6, 49, {QStringLiteral("BONUS NUMBER, 1\u201349: left out")}},
        {QStringLiteral("ch-lotto-site.csv"),
         6,
         42,
         {QStringLiteral("Glückszahl, 1\u20136: left out"), QStringLiteral("Replayzahl, 1\u201313: left out")}},
        {QStringLiteral("de-6aus49-browser-copy.txt"), 6, 49, {QStringLiteral("Superzahl, 0\u20139: left out")}},
        {QStringLiteral("de-6aus49-pdf-text.txt"), 6, 49, {}},
        {QStringLiteral("de-6aus49-spreadsheet-semicolon.csv"),
         6,
         49,
         {QStringLiteral("Superzahl, 0\u20139: left out")}},
        {QStringLiteral("dk-lotto-spreadsheet-semicolon.csv"),
         7,
         36,
         {QStringLiteral("Tillægstal, 1\u201336: left out")}},
        {QStringLiteral("es-bonoloto-browser-copy.txt"),
         6,
         49,
         {QStringLiteral("Complementario, 1\u201349: left out"), QStringLiteral("Reintegro, 0\u20139: left out")}},
        {QStringLiteral("es-elgordo-browser-copy.txt"), 5, 54, {QStringLiteral("Número clave, 0\u20139: left out")}},
        {QStringLiteral("es-primitiva-spreadsheet-semicolon.csv"),
         6,
         49,
         {QStringLiteral("COMPLEMENTARIO, 1\u201349: left out"), QStringLiteral("REINTEGRO, 0\u20139: left out")}},
        {QStringLiteral("fi-lotto-site.csv"),
         7,
         40,
         {QStringLiteral("Lisänumero, 1\u201340: left out"), QStringLiteral("Plusnumero, 1\u201330: left out")}},
        {QStringLiteral("fr-euromillions-fdj-semicolon.csv"),
         5,
         50,
         {QStringLiteral("etoile_1, 1\u20139: left out"), QStringLiteral("etoile_2, 2\u201312: left out")}},
        {QStringLiteral("fr-loto-browser-copy.txt"), 5, 49, {QStringLiteral("Numéro Chance, 1\u201310: left out")}},
        {QStringLiteral("fr-loto-fdj-semicolon.csv"), 5, 49, {QStringLiteral("numero_chance, 1\u201310: left out")}},
        {QStringLiteral("gb-lotto-pdf-text.txt"), 6, 59, {}},
        {QStringLiteral("gb-lotto-site.csv"), 6, 59, {QStringLiteral("Bonus Ball, 1\u201359: left out")}},
        {QStringLiteral("gb-thunderball-site.csv"), 5, 39, {QStringLiteral("Thunderball, 1\u201314: left out")}},
        {QStringLiteral("ie-lotto-browser-copy.txt"), 6, 47, {QStringLiteral("Bonus, 1\u201347: left out")}},
        {QStringLiteral("ie-lotto-spreadsheet-unicode-text.txt"),
         6,
         47,
         {QStringLiteral("Bonus, 1\u201347: left out")}},
        {QStringLiteral("il-lotto-site.csv"), 6, 37, {QStringLiteral("המספר החזק/נוסף, 1\u20137: left out")}},
        {QStringLiteral("it-millionday-browser-copy.txt"), 5, 55, {}},
        {QStringLiteral("jp-loto6-site.csv"), 6, 43, {QStringLiteral("BONUS数字, 1\u201343: left out")}},
        {QStringLiteral("kr-lotto645-site.csv"), 6, 45, {QStringLiteral("보너스, 1\u201345: left out")}},
        {QStringLiteral("nl-lotto-browser-copy.txt"), 6, 45, {QStringLiteral("Bonusgetal, 1\u201345: left out")}},
        {QStringLiteral("no-lotto-spreadsheet-unicode-text.txt"),
         7,
         34,
         {QStringLiteral("Tilleggstall, 1\u201334: left out")}},
        {QStringLiteral("nz-lotto-browser-copy.txt"),
         6,
         40,
         {QStringLiteral("Bonus, 1\u201340: left out"), QStringLiteral("Powerball, 1\u201310: left out")}},
        {QStringLiteral("nz-lotto-pdf-text.txt"), 6, 40, {}},
        {QStringLiteral("ph-lotto642-browser-copy.txt"), 6, 42, {}},
        {QStringLiteral("pl-lotto-browser-copy.txt"), 6, 49, {}},
        {QStringLiteral("pl-lotto-site-text.txt"), 6, 49, {}},
        {QStringLiteral("se-lotto-spreadsheet-unicode-text.txt"),
         7,
         35,
         {QStringLiteral("Tillägg 1, 1\u201326: left out"), QStringLiteral("Tillägg 2, 4\u201328: left out"),
          QStringLiteral("Tillägg 3, 9\u201332: left out"), QStringLiteral("Tillägg 4, 17\u201335: left out")}},
        {QStringLiteral("us-fl-lotto-pdf-text.txt"), 6, 53, {}},
        {QStringLiteral("us-fl-lotto-spreadsheet.csv"), 6, 53, {}},
        {QStringLiteral("us-ny-cash4life-open-data.csv"), 5, 60, {QStringLiteral("Cash Ball, 1\u20134: left out")}},
        {QStringLiteral("us-ny-lotto-open-data.csv"), 6, 59, {QStringLiteral("Bonus #, 1\u201359: left out")}},
        {QStringLiteral("us-ny-megamillions-open-data.csv"),
         5,
         70,
         {QStringLiteral("Mega Ball, 1\u201325: left out"), QStringLiteral("Multiplier, 2\u20135: left out")}},
        {QStringLiteral("us-ny-powerball-open-data.csv"), 5, 69, {QStringLiteral("Multiplier, 2\u201310: left out")}},
        {QStringLiteral("us-ny-take5-site.csv"), 5, 39, {}},
        {QStringLiteral("us-tx-lotto-browser-copy.txt"), 6, 54, {}},
        {QStringLiteral("us-tx-lotto-open-data.csv"), 6, 54, {}},
        {QStringLiteral("za-lotto-site.csv"), 6, 58, {QStringLiteral("BONUS BALL, 1\u201358: left out")}},
    };
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The draws as the .expected files write them: "2024-12-21 4 11 19 30 41 47".
QString DrawLine(const QDate& date, const QList<int>& numbers)
{
    QStringList parts{date.toString(Qt::ISODate)};
    for (int number : numbers)
        parts.append(QString::number(number));
    return parts.join(u' ');
}

QStringList ExpectedLines(const QString& file)
{
    QStringList lines = QString::fromUtf8(Bytes(Corpus + file + QStringLiteral(".expected"))).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Why a line of an .expected file cannot be a draw of `picks` numbers, empty when it can.
QString ExpectedLineFault(const QString& line, int picks)
{
    const QStringList parts = line.split(u' ');
    const QDate date = QDate::fromString(parts.first(), Qt::ISODate);
    if (!date.isValid() || date.toString(Qt::ISODate) != parts.first())
        return QStringLiteral("no date");
    if (parts.size() - 1 != picks)
        return QStringLiteral("%1 numbers").arg(parts.size() - 1);
    QList<int> seen;
    for (qsizetype k = 1; k < parts.size(); ++k) {
        bool ok = false;
        const int number = parts[k].toInt(&ok);
        if (!ok || number < 1 || number > HistoryLimits::MaxHighest || QString::number(number) != parts[k])
            return QStringLiteral("not a number 1..60: ") + parts[k];
        if (seen.contains(number))
            return QStringLiteral("%1 twice").arg(number);
        seen.append(number);
    }
    return {};
}

}  // namespace

class TestHistoryShapes : public QObject {
    Q_OBJECT

private slots:
    void importsEveryShape_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QStringList>("leftOut");
        for (const Shape& shape : Shapes())
            QTest::newRow(qPrintable(shape.file)) << shape.file << shape.picks << shape.highest << shape.leftOut;
    }
    void importsEveryShape()
    {
        QFETCH(QString, file);
        const HistoryText text = DecodeHistory(Bytes(Corpus + file));
        QCOMPARE(text.problem, QString());
        const HistoryLayout layout = DetectHistoryLayout(text, file);
        QTEST(layout.picks, "picks");
        QTEST(layout.highest, "highest");
        QStringList leftOut;
        for (const HistoryLeftOut& column : layout.leftOut)
            leftOut.append(LeftOutText(column));
        QTEST(leftOut, "leftOut");

        const HistoryReading reading = ReadHistory(text, layout);
        QCOMPARE(reading.problem, QString());
        QStringList draws;
        for (const HistoryDraw& draw : reading.draws)
            draws.append(DrawLine(draw.date, draw.numbers));
        QCOMPARE(draws, ExpectedLines(file));
    }

    // A fault in a fixture is caught here, not taken for one of the detection.
    void corpusIsSound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highest");
        for (const Shape& shape : Shapes())
            QTest::newRow(qPrintable(shape.file)) << shape.file << shape.picks << shape.highest;
    }
    void corpusIsSound()
    {
        QFETCH(QString, file);
        QFETCH(int, picks);
        QFETCH(int, highest);
        QVERIFY(picks >= 1 && picks <= HistoryLimits::MaxPicks);
        QVERIFY(!Bytes(Corpus + file).isEmpty());
        const QStringList lines = ExpectedLines(file);
        QVERIFY2(lines.size() >= 10 && lines.size() <= 40, qPrintable(QString::number(lines.size())));
        int top = 0;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QString fault = ExpectedLineFault(lines[k], picks);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("line %1: %2").arg(k + 1).arg(fault)));
            for (const QString& number : lines[k].split(u' ').mid(1))
                top = qMax(top, number.toInt());
        }
        // The detection proposes the highest number it sees: the draws must hold the lottery's.
        QCOMPARE(top, highest);
    }

    // The second pool comes in whole: the database gets the shape of the file's game, its
    // name where the catalogue has one game of that shape or the file names it, and each
    // draw its second numbers. A run of more columns than a second pool holds stays out.
    void keepsTheSecondPool_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QString>("lottery");
        QTest::addColumn<QList<QList<int>>>("firstSeconds");  // of the first three draws in the file
        QTest::addColumn<QString>("pools");                   // as the window says them
        QTest::newRow("Powerball, the last of one field")
            << QStringLiteral("us-ny-powerball-open-data.csv") << TwoDrumShape(5, 69, 1, 1, 26) << "Powerball"
            << QList<QList<int>>{{18}, {16}, {5}}
            << "Last number of column 2, 1\u201326: kept as the second "
               "pool; Multiplier, 2\u201310: left out";
        QTest::newRow("Mega Millions, a column of its own")
            << QStringLiteral("us-ny-megamillions-open-data.csv") << TwoDrumShape(5, 70, 1, 1, 25) << "Mega Millions"
            << QList<QList<int>>{{15}, {6}, {5}}
            << "Mega Ball, 1\u201325: kept as the second pool; Multiplier, 2\u20135: left out";
        QTest::newRow("EuroMillions, two stars")
            << QStringLiteral("fr-euromillions-fdj-semicolon.csv") << TwoDrumShape(5, 50, 2, 1, 12) << "EuroMillions"
            << QList<QList<int>>{{2, 11}, {1, 7}, {1, 7}}
            << "etoile_1, 1\u20139: kept as the second pool; etoile_2, "
               "2\u201312: kept as the second pool";
        QTest::newRow("6aus49, a Superzahl from 0")
            << QStringLiteral("de-6aus49-spreadsheet-semicolon.csv") << TwoDrumShape(6, 49, 1, 0, 9) << "Lotto 6 aus 49"
            << QList<QList<int>>{{4}, {2}, {4}} << "Superzahl, 0\u20139: kept as the second pool";
        QTest::newRow("UK Lotto or NY Lotto: a bonus, no name")
            << QStringLiteral("gb-lotto-site.csv") << BonusShape(6, 59, 1) << QString()
            << QList<QList<int>>{{4}, {1}, {39}} << "Bonus Ball, 1\u201359: kept as the second pool";
        QTest::newRow("Oz Lotto, three supplementaries")
            << QStringLiteral("au-oz-lotto-site.csv") << BonusShape(7, 47, 3) << "Oz Lotto"
            << QList<QList<int>>{{20, 22, 40}, {8, 26, 37}, {1, 33, 38}}
            << "Supp 1, 1\u201326: kept as the second pool; Supp 2, 8\u201343: kept as the second pool; Supp 3, "
               "19\u201347: kept as the second pool";
        QTest::newRow("Bonoloto by the name, the refund left out")
            << QStringLiteral("es-bonoloto-browser-copy.txt") << BonusShape(6, 49, 1) << "Bonoloto"
            << QList<QList<int>>{{25}, {12}, {13}}
            << "Complementario, 1\u201349: kept as the second pool; Reintegro, 0\u20139: left out";
        QTest::newRow("four additional numbers: more than the program holds")
            << QStringLiteral("se-lotto-spreadsheet-unicode-text.txt") << SingleDrumShape(7, 35) << QString()
            << QList<QList<int>>{{}, {}, {}}
            << "Tillägg 1, 1\u201326: left out; Tillägg 2, 4\u201328: left out; Tillägg 3, 9\u201332: left out; "
               "Tillägg 4, 17\u201335: left out";
    }
    void keepsTheSecondPool()
    {
        QFETCH(QString, file);
        QFETCH(LotteryShape, shape);
        QFETCH(QString, lottery);
        QFETCH(QList<QList<int>>, firstSeconds);
        const HistoryText text = DecodeHistory(Bytes(Corpus + file));
        const HistoryLayout layout = DetectHistoryLayout(text, file);
        QTEST(LeftOutSummary(layout), "pools");
        const HistoryReading reading = ReadHistory(text, layout);
        QCOMPARE(reading.problem, QString());
        QList<QList<int>> seconds;
        for (const HistoryDraw& draw : reading.draws.mid(0, 3))
            seconds.append(draw.second);
        QCOMPARE(seconds, firstSeconds);

        ProgramState state;
        SizeTables(state);
        ScriptedServices services;
        const HistoryOutcome outcome = ImportHistory(reading, layout, file, state, services);
        QVERIFY2(outcome.done, qPrintable(outcome.summary));
        QCOMPARE(DrawShape(state), shape);
        QCOMPARE(state.LotteryName, lottery);
        QCOMPARE(state.DrawTable.columns(), DrawTableColumns(state));
        // Every draw holds its second pool, within the shape's range.
        for (int row = 1; row <= state.RecordCount; ++row) {
            for (int i = 0; i < shape.secondCount; ++i)
                QVERIFY(SecondNumberOf(state, row, i) >= 0);
        }
    }

    void everyHistoryHasARow()
    {
        QStringList files = QDir(Corpus).entryList(QDir::Files, QDir::Name);
        files.removeIf([](const QString& name) {
            return name.endsWith(QLatin1String(".expected")) || name == QLatin1String("README.md");
        });
        QStringList rows;
        for (const Shape& shape : Shapes())
            rows.append(shape.file);
        rows.sort();
        QCOMPARE(rows, files);
        for (const QString& file : files)
            QVERIFY2(QFile::exists(Corpus + file + QStringLiteral(".expected")), qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(TestHistoryShapes)
#include "test_historyshapes.moc"
