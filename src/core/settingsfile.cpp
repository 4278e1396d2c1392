// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include "commafields.h"
#include "fileio.h"
#include "programstate.h"

#include <QDir>

const char* const SettingsFileName = "Personal.Lot";

namespace {

// The five fields of a sound file fit in a few hundred bytes; the reader ignores
// whatever follows them, so only the start of a larger file is read.
constexpr qint64 SettingsReadLimit = 64LL * 1024;

}  // namespace

QString SettingsPathIn(const QString& folder)
{
    return QDir(folder).absoluteFilePath(QString::fromLatin1(SettingsFileName));
}

void LoadSettings(ProgramState& state)
{
    bool complete = false;
    const auto bytes = state.SettingsPath.isEmpty() ? std::nullopt
                                                    : ReadFileBytes(state.SettingsPath, SettingsReadLimit, true);
    if (bytes) {
        FieldReader reader(FileTextOf(*bytes, bytes->size() == SettingsReadLimit));
        // Each value is taken as soon as it is read, so a text read before a failure stays.
        auto whole = [&](int& into) {
            const auto value = reader.readWhole();
            if (value)
                into = *value;
            return value.has_value();
        };
        auto text = [&](QString& into) {
            auto value = reader.readText();
            if (value)
                into = LeftWhole(*value, SettingsTextLength);
            return value.has_value();
        };
        complete = whole(state.DefaultPicks) && whole(state.DefaultHighNum) && whole(state.DefaultEntries)
            && text(state.CurrencySymbol) && text(state.OwnerName);
    }
    if (!complete) {
        state.DefaultPicks = 6;
        state.DefaultHighNum = 49;
        state.DefaultEntries = 1;
    }
    if (state.DefaultPicks < 1 || state.DefaultPicks > 10)
        state.DefaultPicks = 6;
    if (state.DefaultHighNum < 1 || state.DefaultHighNum > Limits::MaxNumber)
        state.DefaultHighNum = 49;
    if (state.DefaultEntries < 1 || state.DefaultEntries > 10)
        state.DefaultEntries = 1;
    if (state.CurrencySymbol.isEmpty())
        state.CurrencySymbol = QStringLiteral("$");
    state.PrintPageLines = 53;
    state.HighestNumber = state.DefaultHighNum;
}

bool WriteSettings(const ProgramState& state)
{
    if (state.SettingsPath.isEmpty())
        return false;
    QByteArray bytes;
    WriteFields(bytes, 128, [&](FieldWriter& writer) {
        writer.writeWhole(state.DefaultPicks);
        writer.writeWhole(state.DefaultHighNum);
        writer.writeWhole(state.DefaultEntries);
        writer.writeText(state.CurrencySymbol);
        writer.writeText(state.OwnerName);
        writer.endLine();
        return true;
    });
    return WriteFileWhole(state.SettingsPath, bytes, FileName::Fixed);
}
