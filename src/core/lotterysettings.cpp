// SPDX-License-Identifier: GPL-3.0-or-later
#include "lotterysettings.h"

#include "commafields.h"
#include "fileio.h"
#include "programstate.h"
#include "shapefields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

const char* const LotterySettingsFileName = "Lottery.Lot";

namespace {

// The form of the line; a later form can take another number.
constexpr int LotteryFileVersion = 1;
// A sound file is a line of a few hundred bytes; anything this size is no file of ours.
constexpr qint64 LotteryReadLimit = 4LL * 1024;

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool IsClassic(const LotteryShape& shape)
{
    return shape.secondCount == 0 && shape.mainHighest <= Limits::MaxNumber;
}

struct ReadLottery {
    QString name;
    LotteryShape shape;
    QList<PrizeTier> tiers;
};

std::optional<ReadLottery> ReadLine(FieldReader& reader)
{
    ReadLottery read;
    bool sound = true;
    auto whole = [&](int low, int high, int& into) {
        const auto value = sound ? reader.readWhole() : std::nullopt;
        sound = value && InRange(*value, low, high);
        if (sound)
            into = *value;
        return sound;
    };
    int version = 0;
    if (!whole(LotteryFileVersion, LotteryFileVersion, version))
        return std::nullopt;
    const auto name = reader.readText();
    if (!name || name->trimmed().isEmpty() || name->size() > LotteryNameLength)
        return std::nullopt;
    read.name = *name;
    LotteryShape& shape = read.shape;
    int kind = 0;
    int count = 0;
    if (!whole(1, kMaxMainCount, shape.mainCount) || !whole(1, kMaxHighest, shape.mainHighest)
        || !whole(0, kMaxSupplementaryCount, shape.secondCount) || !whole(0, 1, shape.secondLowest)
        || !whole(0, kMaxHighest, shape.secondHighest) || !whole(0, 1, kind) || !whole(0, MaxLotteryTiers, count))
        return std::nullopt;
    shape.secondPool = kind == 1 ? SecondPool::SameDrum : SecondPool::OwnDrum;
    if (!LotteryShapeHolds(shape))
        return std::nullopt;
    for (int t = 0; t < count; ++t) {
        PrizeTier tier;
        int orMore = 0;
        if (!whole(0, shape.mainCount, tier.main) || !whole(0, shape.secondCount, tier.second) || !whole(0, 1, orMore))
            return std::nullopt;
        tier.secondOrMore = orMore == 1;
        read.tiers.append(tier);
    }
    return read;
}

void SetNone(ProgramState& state)
{
    state.DefaultLotteryName.clear();
    state.DefaultLotteryShape = LotteryShape{};
    state.DefaultLotteryTiers.clear();
}

}  // namespace

QString LotterySettingsPath(const ProgramState& state)
{
    if (state.SettingsPath.isEmpty())
        return {};
    return QFileInfo(state.SettingsPath).dir().absoluteFilePath(QString::fromLatin1(LotterySettingsFileName));
}

bool LotteryShapeHolds(const LotteryShape& shape)
{
    if (!InRange(shape.mainCount, 1, kMaxMainCount) || !InRange(shape.mainHighest, shape.mainCount, kMaxHighest))
        return false;
    if (shape.secondPool == SecondPool::SameDrum)
        return InRange(shape.secondCount, 1, kMaxSupplementaryCount)
            && shape.mainCount + shape.secondCount <= shape.mainHighest && shape.secondLowest == 1
            && shape.secondHighest == shape.mainHighest;
    if (!InRange(shape.secondCount, 0, kMaxSecondCount))
        return false;
    return shape.secondCount == 0
        || (InRange(shape.secondLowest, 0, 1) && shape.secondHighest <= kMaxHighest
            && shape.secondHighest - shape.secondLowest + 1 >= shape.secondCount);
}

void LoadLotterySettings(ProgramState& state)
{
    SetNone(state);
    const QString path = LotterySettingsPath(state);
    if (path.isEmpty())
        return;
    const auto bytes = ReadFileBytes(path, LotteryReadLimit);
    if (!bytes)
        return;
    FieldReader reader(FileTextOf(*bytes));
    const auto read = ReadLine(reader);
    if (!read)
        return;
    state.DefaultLotteryName = read->name;
    state.DefaultLotteryShape = read->shape;
    state.DefaultLotteryTiers = read->tiers;
}

bool WriteLotterySettings(const ProgramState& state)
{
    const QString path = LotterySettingsPath(state);
    if (path.isEmpty())
        return false;
    if (state.DefaultLotteryName.isEmpty()) {
        // Only a file of our own is taken away: a link or a folder in its place stays.
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            return true;
        return file.isFile() && !file.isSymLink() && QFile::remove(path);
    }
    const LotteryShape& shape = state.DefaultLotteryShape;
    const QList<PrizeTier>& tiers = state.DefaultLotteryTiers;
    if (state.DefaultLotteryName.trimmed().isEmpty() || state.DefaultLotteryName.size() > LotteryNameLength
        || !LotteryShapeHolds(shape) || tiers.size() > MaxLotteryTiers)
        return false;
    for (const PrizeTier& tier : tiers)
        if (!InRange(tier.main, 0, shape.mainCount) || !InRange(tier.second, 0, shape.secondCount))
            return false;
    QByteArray bytes;
    WriteFields(bytes, 256, [&](FieldWriter& writer) {
        writer.writeWhole(LotteryFileVersion);
        writer.writeText(state.DefaultLotteryName);
        WriteShapeFields(writer, shape);
        WriteTierFields(writer, tiers);
        writer.endLine();
        return true;
    });
    return WriteFileWhole(path, bytes, FileName::Fixed);
}

bool TakeDefaultLottery(ProgramState& state, const QString& name, const LotteryShape& shape,
                        const QList<PrizeTier>& tiers)
{
    state.DefaultLotteryName = LeftWhole(name, LotteryNameLength);
    state.DefaultLotteryShape = shape;
    state.DefaultLotteryTiers = tiers;
    if (IsClassic(shape)) {
        state.DefaultPicks = shape.mainCount;
        state.DefaultHighNum = shape.mainHighest;
    }
    if (state.RecordCount == 0) {
        SetDrawShape(state, shape);
        state.PrizeTiers = tiers;
        state.LotteryName = state.DefaultLotteryName;
    }
    return WriteLotterySettings(state);
}

bool DropLotteryUnlikeSettings(ProgramState& state)
{
    const LotteryShape& shape = state.DefaultLotteryShape;
    if (state.DefaultLotteryName.isEmpty() || !IsClassic(shape)
        || (shape.mainCount == state.DefaultPicks && shape.mainHighest == state.DefaultHighNum))
        return false;
    SetNone(state);
    // A file that cannot be removed is passed over: the settings hold for this run.
    WriteLotterySettings(state);
    return true;
}
