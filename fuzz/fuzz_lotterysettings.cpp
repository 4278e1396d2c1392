// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as Lottery.Lot, read as start-up reads it, then written and read again.
// Whatever the file holds, the default lottery is none or one the program can hold, and
// what was written comes back the same.

#include "fuzzharness.h"

#include "core/lotterysettings.h"
#include "core/settingsfile.h"

#include <QFile>

namespace {

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

void RequireHoldable(const ProgramState& state)
{
    if (state.DefaultLotteryName.isEmpty()) {
        Fuzz::Require(state.DefaultLotteryTiers.isEmpty(), "no default lottery keeps no prizes");
        return;
    }
    const LotteryShape& shape = state.DefaultLotteryShape;
    Fuzz::Require(LotteryShapeHolds(shape), "a default lottery has a shape the program holds");
    Fuzz::Require(state.DefaultLotteryName.size() <= LotteryNameLength, "the name is no longer than a title");
    Fuzz::Require(state.DefaultLotteryTiers.size() <= MaxLotteryTiers, "at most the prizes the file holds");
    for (const PrizeTier& tier : state.DefaultLotteryTiers)
        Fuzz::Require(Within(tier.main, 0, shape.mainCount) && Within(tier.second, 0, shape.secondCount),
                      "a prize asks no more matches than the shape has");
}

ProgramState Loaded(const QString& settings)
{
    ProgramState state;
    state.SettingsPath = settings;
    LoadLotterySettings(state);
    RequireHoldable(state);
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString settings = SettingsPathIn(Fuzz::ScratchFolder());
    ProgramState where;
    where.SettingsPath = settings;
    const QString file = LotterySettingsPath(where);
    Fuzz::PutFile(file, data, size);
    const ProgramState first = Loaded(settings);

    Fuzz::Require(WriteLotterySettings(first), "the default lottery can be written");
    if (first.DefaultLotteryName.isEmpty()) {
        Fuzz::Require(!QFile::exists(file), "no default lottery leaves no file");
        return 0;
    }
    const QByteArray written = Fuzz::FileBytes(file);
    const ProgramState second = Loaded(settings);
    Fuzz::Require(second.DefaultLotteryName == Fuzz::AsSaved(first.DefaultLotteryName)
                      && second.DefaultLotteryShape == first.DefaultLotteryShape
                      && second.DefaultLotteryTiers == first.DefaultLotteryTiers,
                  "the lottery comes back as written");
    Fuzz::Require(WriteLotterySettings(second) && Fuzz::FileBytes(file) == written,
                  "writing what was read back writes the same bytes");
    return 0;
}
