// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as Personal.Lot, read as start-up reads it, then written and read again.
// Whatever the file holds, the settings stay in the ranges the screens use, and what
// was written comes back the same.

#include "fuzzharness.h"

#include "core/settingsfile.h"

namespace {

bool Within(int value, int low, int high)
{
    // Both ends count: for 1..10, the values 1 and 10 pass while 0 and 11 fail.
    return value >= low && value <= high;
}

void RequireUsable(const ProgramState& state)
{
    // Ten picks is the most a draw row can hold: 12 columns, less the record number in column 0
    // and the date in column 1.
    Fuzz::Require(Within(state.DefaultPicks, 1, 10), "DefaultPicks in 1..10");
    Fuzz::Require(Within(state.DefaultHighNum, 1, Limits::MaxNumber), "DefaultHighNum in 1..60");
    Fuzz::Require(Within(state.DefaultEntries, 1, 10), "DefaultEntries in 1..10");
    Fuzz::Require(!state.CurrencySymbol.isEmpty(), "there is always a currency symbol");
    Fuzz::Require(state.CurrencySymbol.size() <= SettingsTextLength && state.OwnerName.size() <= SettingsTextLength,
                  "the texts are no longer than the name box");
    Fuzz::Require(state.PrintPageLines == 53, "pages are 53 lines");
    // Catches a load that changes the default without carrying it into the database shape.
    Fuzz::Require(state.HighestNumber == state.DefaultHighNum, "the empty database takes the highest number");
}

ProgramState Loaded(const QString& file)
{
    // A fresh state rather than StartedState(), so the harness's own defaults cannot hide a value
    // the load left unset.
    ProgramState state;
    state.SettingsPath = file;
    LoadSettings(state);
    RequireUsable(state);
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString file = SettingsPathIn(Fuzz::ScratchFolder());
    Fuzz::PutFile(file, data, size);
    const ProgramState first = Loaded(file);

    Fuzz::Require(WriteSettings(first), "the settings can be written");
    // Taken now because the last check writes over this same file.
    const QByteArray written = Fuzz::FileBytes(file);
    const ProgramState second = Loaded(file);
    Fuzz::Require(second.DefaultPicks == first.DefaultPicks && second.DefaultHighNum == first.DefaultHighNum
                      && second.DefaultEntries == first.DefaultEntries,
                  "the numbers come back as written");
    // AsSaved swaps one character for one, so O"Neil returns as O'Neil and the length limit still
    // holds.
    Fuzz::Require(second.CurrencySymbol == Fuzz::AsSaved(first.CurrencySymbol)
                      && second.OwnerName == Fuzz::AsSaved(first.OwnerName),
                  "the texts come back as written");
    // The write must come first in this condition, since the comparison reads its result.
    Fuzz::Require(WriteSettings(second) && Fuzz::FileBytes(file) == written,
                  "writing what was read back writes the same bytes");
    return 0;
}
