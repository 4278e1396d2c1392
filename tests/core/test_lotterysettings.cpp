// SPDX-License-Identifier: GPL-3.0-or-later
// The default lottery's file beside Personal.Lot, and what an empty database takes from it.
#include "core/lotterysettings.h"
#include "core/programstate.h"
#include "core/settingsfile.h"
#include "filebytes.h"
#include "lotteries/lotteries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(LotteryShape)

namespace {

PrizeTier T(int main, int second = 0, bool orMore = false)
{
    return {main, second, orMore};
}

const QList<PrizeTier> AmericanNine{T(5, 1), T(5), T(4, 1), T(4), T(3, 1), T(3), T(2, 1), T(1, 1), T(0, 1)};
const QByteArray PowerballLine(
    "1,\"Powerball\",5,69,1,1,26,0,9,5,1,0,5,0,0,4,1,0,4,0,0,3,1,0,3,0,0,2,1,0,1,1,0,0,1,0\r\n");

}  // namespace

class TestLotterySettings : public QObject {
    Q_OBJECT

private:
    // A state whose settings live in the case's own folder, with the classic defaults.
    ProgramState Here() const
    {
        ProgramState state;
        state.SettingsPath = SettingsPathIn(m_dir->path());
        state.DefaultPicks = 6;
        state.DefaultHighNum = 49;
        SizeTables(state);
        return state;
    }
    QString LotteryFile() const { return QDir(m_dir->path()).absoluteFilePath(QStringLiteral("Lottery.Lot")); }
    static void SetDefault(ProgramState& state, const QString& name, const LotteryShape& shape,
                           const QList<PrizeTier>& tiers)
    {
        state.DefaultLotteryName = name;
        state.DefaultLotteryShape = shape;
        state.DefaultLotteryTiers = tiers;
    }

    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    void pathBesidePersonalLot()
    {
        ProgramState state = Here();
        QCOMPARE(LotterySettingsPath(state), LotteryFile());
        state.SettingsPath.clear();
        QCOMPARE(LotterySettingsPath(state), QString());
        SetDefault(state, QStringLiteral("Powerball"), TwoDrumShape(5, 69, 1, 1, 26), AmericanNine);
        QVERIFY(!WriteLotterySettings(state));
        LoadLotterySettings(state);
        QCOMPARE(state.DefaultLotteryName, QString());
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    void writesOneLine()
    {
        ProgramState state = Here();
        SetDefault(state, QStringLiteral("Powerball"), TwoDrumShape(5, 69, 1, 1, 26), AmericanNine);
        QVERIFY(WriteLotterySettings(state));
        QCOMPARE(ReadBytes(LotteryFile()), PowerballLine);
        // Personal.Lot is none of its business.
        QVERIFY(!QFileInfo::exists(state.SettingsPath));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<PrizeTier>>("tiers");
        QTest::newRow("two drums") << "Powerball" << TwoDrumShape(5, 69, 1, 1, 26) << AmericanNine;
        QTest::newRow("bonus balls, or-more prizes")
            << "Oz Lotto" << BonusShape(7, 47, 3)
            << QList<PrizeTier>{T(7), T(6, 1), T(6), T(5, 1, true), T(5), T(4, 0, true), T(3, 1, true)};
        QTest::newRow("a drum from 0") << "Lotto 6 aus 49" << TwoDrumShape(6, 49, 1, 0, 9) << QList<PrizeTier>{T(6, 1)};
        QTest::newRow("Other, classic, no prizes") << "Other" << SingleDrumShape(10, 60) << QList<PrizeTier>{};
        QTest::newRow("up to 90") << "Other" << SingleDrumShape(1, 90) << QList<PrizeTier>{};
        QTest::newRow("a name beyond Windows-1252")
            << QStringLiteral("Лото \u20ac 40 characters, no more, no less!!").left(40) << TwoDrumShape(5, 50, 2, 1, 12)
            << QList<PrizeTier>{T(5, 2)};
        QTest::newRow("quotes in the name become apostrophes")
            << "The \"Big\" One" << SingleDrumShape(6, 49) << QList<PrizeTier>{};
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(LotteryShape, shape);
        QFETCH(QList<PrizeTier>, tiers);
        ProgramState state = Here();
        SetDefault(state, name, shape, tiers);
        QVERIFY(WriteLotterySettings(state));
        ProgramState read = Here();
        LoadLotterySettings(read);
        QCOMPARE(read.DefaultLotteryName, QString(name).replace(u'"', u'\''));
        QCOMPARE(read.DefaultLotteryShape, shape);
        QCOMPARE(read.DefaultLotteryTiers, tiers);
    }

    // Anything short of a sound line leaves no default lottery, silently: the classic shape.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");  // null: no file at all
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("another version") << QByteArray("2,\"Powerball\",5,69,1,1,26,0,0\r\n");
        QTest::newRow("no name") << QByteArray("1,\"\",5,69,1,1,26,0,0\r\n");
        QTest::newRow("blank name") << QByteArray("1,\"  \",5,69,1,1,26,0,0\r\n");
        QTest::newRow("41 characters of name") << "1,\"" + QByteArray(41, 'x') + "\",6,49,0,1,0,0,0\r\n";
        QTest::newRow("no numbers") << QByteArray("1,\"X\",0,49,0,1,0,0,0\r\n");
        QTest::newRow("11 numbers") << QByteArray("1,\"X\",11,60,0,1,0,0,0\r\n");
        QTest::newRow("highest below the count") << QByteArray("1,\"X\",6,5,0,1,0,0,0\r\n");
        QTest::newRow("91") << QByteArray("1,\"X\",6,91,0,1,0,0,0\r\n");
        QTest::newRow("three from a second drum") << QByteArray("1,\"X\",5,50,3,1,12,0,0\r\n");
        QTest::newRow("a second drum from 2") << QByteArray("1,\"X\",5,50,1,2,12,0,0\r\n");
        QTest::newRow("a second drum too small") << QByteArray("1,\"X\",5,50,2,1,1,0,0\r\n");
        QTest::newRow("no bonus ball") << QByteArray("1,\"X\",6,49,0,1,49,1,0\r\n");
        QTest::newRow("bonus balls out of another drum") << QByteArray("1,\"X\",6,49,1,1,20,1,0\r\n");
        QTest::newRow("bonus balls that do not fit") << QByteArray("1,\"X\",10,12,3,1,12,1,0\r\n");
        QTest::newRow("a third kind of pool") << QByteArray("1,\"X\",6,49,0,1,0,2,0\r\n");
        QTest::newRow("33 prizes") << QByteArray("1,\"X\",6,49,0,1,0,0,33\r\n");
        QTest::newRow("fewer prizes than counted") << QByteArray("1,\"Powerball\",5,69,1,1,26,0,2,5,1,0\r\n");
        QTest::newRow("a prize of 6 in 5") << QByteArray("1,\"Powerball\",5,69,1,1,26,0,1,6,0,0\r\n");
        QTest::newRow("a prize of 2 second in 1") << QByteArray("1,\"Powerball\",5,69,1,1,26,0,1,5,2,0\r\n");
        QTest::newRow("or-more of 2") << QByteArray("1,\"Powerball\",5,69,1,1,26,0,1,5,1,2\r\n");
        QTest::newRow("a letter for a number") << QByteArray("1,\"Powerball\",5,6x,1,1,26,0,0\r\n");
        QTest::newRow("cut short") << QByteArray("1,\"Powerball\",5,69,1");
        QTest::newRow("unmatched quote") << QByteArray("1,\"Powerball,5,69,1,1,26,0,0\r\n");
        // Sound at its start, but no file of ours is that large.
        QTest::newRow("over 4 KB") << PowerballLine + QByteArray(4096, ' ');
    }
    void refused()
    {
        QFETCH(QByteArray, file);
        if (!file.isNull())
            QVERIFY(WriteBytes(LotteryFile(), file));
        ProgramState state = Here();
        SetDefault(state, QStringLiteral("Left over"), BonusShape(6, 49, 1), {T(6)});
        LoadLotterySettings(state);
        QCOMPARE(state.DefaultLotteryName, QString());
        QCOMPARE(state.DefaultLotteryShape, LotteryShape{});
        QCOMPARE(state.DefaultLotteryTiers, QList<PrizeTier>{});
        ShapeEmptyDatabase(state);
        QCOMPARE(state.NumColumns, 8);
        QCOMPARE(state.HighestNumber, 49);
        QCOMPARE(state.SecondCount, 0);
    }

    void readLimits()
    {
        // Just under the limit, and fields after the prizes, are read.
        QByteArray line = PowerballLine;
        line.insert(line.size() - 2, ",7,8");
        QVERIFY(WriteBytes(LotteryFile(), line + QByteArray(4096 - line.size(), ' ')));
        ProgramState state = Here();
        LoadLotterySettings(state);
        QCOMPARE(state.DefaultLotteryName, QStringLiteral("Powerball"));
        QCOMPARE(state.DefaultLotteryTiers, AmericanNine);
    }

    void unsoundIsNotWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<PrizeTier>>("tiers");
        QTest::newRow("blank name") << " " << SingleDrumShape(6, 49) << QList<PrizeTier>{};
        QTest::newRow("41 characters") << QString(41, u'x') << SingleDrumShape(6, 49) << QList<PrizeTier>{};
        QTest::newRow("unsound shape") << "X" << TwoDrumShape(5, 50, 3, 1, 12) << QList<PrizeTier>{};
        QTest::newRow("prize beyond the shape") << "X" << SingleDrumShape(6, 49) << QList<PrizeTier>{T(7)};
        QTest::newRow("33 prizes") << "X" << SingleDrumShape(6, 49) << QList<PrizeTier>(33, T(1));
    }
    void unsoundIsNotWritten()
    {
        QFETCH(QString, name);
        QFETCH(LotteryShape, shape);
        QFETCH(QList<PrizeTier>, tiers);
        QVERIFY(WriteBytes(LotteryFile(), PowerballLine));
        ProgramState state = Here();
        SetDefault(state, name, shape, tiers);
        QVERIFY(!WriteLotterySettings(state));
        QCOMPARE(ReadBytes(LotteryFile()), PowerballLine);
    }

    // None set removes the file of ours, and nothing else in its place.
    void noneRemovesTheFile()
    {
        ProgramState state = Here();
        QVERIFY(WriteLotterySettings(state));
        QVERIFY(WriteBytes(LotteryFile(), PowerballLine));
        QVERIFY(WriteLotterySettings(state));
        QVERIFY(!QFileInfo::exists(LotteryFile()));
        QVERIFY(QDir().mkdir(LotteryFile()));
        QVERIFY(!WriteLotterySettings(state));
        QVERIFY(QFileInfo(LotteryFile()).isDir());
    }

    void shapeEmptyDatabase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<QList<PrizeTier>>("tiers");
        QTest::addColumn<int>("numColumns");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("tableColumns");
        QTest::newRow("none set: the personal settings") << "" << LotteryShape{} << QList<PrizeTier>{} << 7 << 40 << 12;
        QTest::newRow("Powerball") << "Powerball" << TwoDrumShape(5, 69, 1, 1, 26) << AmericanNine << 7 << 69 << 15;
        QTest::newRow("bonus balls") << "Oz Lotto" << BonusShape(7, 47, 3) << QList<PrizeTier>{T(7)} << 9 << 47 << 15;
        QTest::newRow("Other, up to 90") << "Other" << SingleDrumShape(6, 90) << QList<PrizeTier>{} << 8 << 90 << 15;
    }
    void shapeEmptyDatabase()
    {
        QFETCH(QString, name);
        QFETCH(LotteryShape, shape);
        QFETCH(QList<PrizeTier>, tiers);
        QFETCH(int, numColumns);
        QFETCH(int, highest);
        QFETCH(int, tableColumns);
        ProgramState state = Here();
        state.DefaultPicks = 5;
        state.DefaultHighNum = 40;
        SetDefault(state, name, shape, tiers);
        ShapeEmptyDatabase(state);
        QCOMPARE(state.NumColumns, numColumns);
        QCOMPARE(state.HighestNumber, highest);
        QCOMPARE(state.DrawTable.columns(), tableColumns);
        QCOMPARE(state.Ada1Days, 0);
        QCOMPARE(state.Ada2Days, 7);
        if (name.isEmpty()) {
            QCOMPARE(state.SecondCount, 0);
            QCOMPARE(state.LotteryName, QString());
            QVERIFY(state.PrizeTiers.isEmpty());
        } else {
            QCOMPARE(DrawShape(state), shape);
            QCOMPARE(state.PrizeTiers, tiers);
            QCOMPARE(state.LotteryName, name);
        }
    }

    // A lottery the classic design holds also becomes the two settings of Personal.Lot;
    // an empty database takes the choice at once, one with draws keeps its own shape.
    void takeDefaultLottery_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highNum");
        QTest::addColumn<int>("numColumns");
        QTest::newRow("Powerball, empty database") << TwoDrumShape(5, 69, 1, 1, 26) << 0 << 6 << 49 << 7;
        QTest::newRow("Powerball, draws in memory") << TwoDrumShape(5, 69, 1, 1, 26) << 3 << 6 << 49 << 8;
        QTest::newRow("classic") << SingleDrumShape(5, 40) << 0 << 5 << 40 << 7;
        QTest::newRow("classic, draws in memory") << SingleDrumShape(5, 40) << 3 << 5 << 40 << 8;
        QTest::newRow("beyond 60, no second pool") << SingleDrumShape(6, 90) << 0 << 6 << 49 << 8;
        QTest::newRow("bonus balls up to 60") << BonusShape(7, 45, 2) << 0 << 6 << 49 << 9;
    }
    void takeDefaultLottery()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(int, records);
        QFETCH(int, picks);
        QFETCH(int, highNum);
        QFETCH(int, numColumns);
        ProgramState state = Here();
        ShapeEmptyDatabase(state);
        state.RecordCount = records;
        QVERIFY(TakeDefaultLottery(state, QStringLiteral("Game"), shape, {T(1)}));
        QCOMPARE(state.DefaultLotteryName, QStringLiteral("Game"));
        QCOMPARE(state.DefaultPicks, picks);
        QCOMPARE(state.DefaultHighNum, highNum);
        QCOMPARE(state.NumColumns, numColumns);
        QCOMPARE(state.LotteryName, records == 0 ? QStringLiteral("Game") : QString());
        ProgramState read = Here();
        LoadLotterySettings(read);
        QCOMPARE(read.DefaultLotteryShape, shape);
        QCOMPARE(read.DefaultLotteryTiers, QList<PrizeTier>{T(1)});
    }

    // Personal settings of the shape typed away from a classic default drop it; a shaped
    // default stays whatever they say.
    void settingsWinOverAClassicLottery_data()
    {
        QTest::addColumn<LotteryShape>("shape");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("highNum");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("classic, agreeing") << SingleDrumShape(5, 40) << 5 << 40 << false;
        QTest::newRow("classic, other picks") << SingleDrumShape(5, 40) << 6 << 40 << true;
        QTest::newRow("classic, other highest") << SingleDrumShape(5, 40) << 5 << 45 << true;
        QTest::newRow("Powerball") << TwoDrumShape(5, 69, 1, 1, 26) << 6 << 49 << false;
        QTest::newRow("up to 90") << SingleDrumShape(6, 90) << 6 << 49 << false;
    }
    void settingsWinOverAClassicLottery()
    {
        QFETCH(LotteryShape, shape);
        QFETCH(int, picks);
        QFETCH(int, highNum);
        QFETCH(bool, dropped);
        ProgramState state = Here();
        QVERIFY(TakeDefaultLottery(state, QStringLiteral("Other"), shape, {}));
        state.DefaultPicks = picks;
        state.DefaultHighNum = highNum;
        QCOMPARE(DropLotteryUnlikeSettings(state), dropped);
        QCOMPARE(state.DefaultLotteryName.isEmpty(), dropped);
        QCOMPARE(QFileInfo::exists(LotteryFile()), !dropped);
    }
};

QTEST_MAIN(TestLotterySettings)
#include "test_lotterysettings.moc"
