// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawbuilder.h"
#include "scriptedservices.h"

#include "core/drawfile.h"
#include "core/programstate.h"
#include "core/settingsfile.h"
#include "invest/invfile.h"
#include "invest/sheet.h"

#include <QDate>
#include <QDir>
#include <QList>
#include <QString>

#include <optional>

// The three files the program saves, each with two different contents, for tests that
// interrupt or starve a save. Shared by the tests and the driver they start.
enum class SaveKind { Draws, Sheet, Settings };

inline std::optional<SaveKind> SaveKindNamed(const QString& name)
{
    if (name == QLatin1String("draws"))
        return SaveKind::Draws;
    if (name == QLatin1String("sheet"))
        return SaveKind::Sheet;
    if (name == QLatin1String("settings"))
        return SaveKind::Settings;
    return std::nullopt;
}

// The name of the saved file inside its folder.
inline QString SavedFileName(SaveKind kind)
{
    switch (kind) {
    case SaveKind::Draws:
        return QStringLiteral("Lotto.lto");
    case SaveKind::Sheet:
        return QStringLiteral("Season.inv");
    case SaveKind::Settings:
        break;
    }
    return QString::fromLatin1(SettingsFileName);
}

// Content 0 and 1 of each kind differ in size and in every row, so a file holding part
// of one and part of the other, or a cut-off one, matches neither. The draws and the
// sheet are as large as the program lets them grow.
inline ProgramState SaveContent(SaveKind kind, int variant)
{
    ProgramState state = DrawBuilder().advance(0, 7, 0);
    state.CurrencySymbol = QStringLiteral("$");
    switch (kind) {
    case SaveKind::Draws: {
        const QDate first(1980, 1, 5 + variant);
        state = DrawBuilder(state)
                    .title(variant == 0 ? QStringLiteral("Weekly Lotto") : QStringLiteral("Midweek Lotto"))
                    .fileName(QStringLiteral("Old.lto"))
                    .advance(0, 7, 7)
                    .draws(
                        variant == 0 ? 2000 : 1950, [first](int row) { return first.addDays(7 * (row - 1)); },
                        [variant](int row) {
                            QList<int> numbers;
                            for (int pick = 0; pick < 6; ++pick)
                                numbers.append(1 + (row * (7 + variant) + pick * 8) % 49);
                            return numbers;
                        });
        state.DbChanged = 1;
        break;
    }
    case SaveKind::Sheet: {
        state.InvSheet = NewInvSheet();
        const int rows = variant == 0 ? SheetLimits::Rows : SheetLimits::Rows - 15;
        for (int row = 1; row <= rows; ++row) {
            const QString description = QStringLiteral("%1 week %2 tickets and winnings")
                                            .arg(variant == 0 ? QStringLiteral("Saturday")
                                                              : QStringLiteral("Wednesday"))
                                            .arg(row)
                                            .left(SheetLimits::DescriptionLength);
            state.InvSheet(0, row) = Cell::fromText(description);
            state.InvSheet(1, row) = Cell::fromReal(row % 3 == 0 ? 12.5 * row : -2.25 - variant);
        }
        CalculateSheet(state);
        state.InvFileName = QStringLiteral("Old.inv");
        state.InvChanged = 1;
        break;
    }
    case SaveKind::Settings:
        state.DefaultPicks = variant == 0 ? 6 : 7;
        state.DefaultHighNum = variant == 0 ? 49 : 38;
        state.DefaultEntries = variant == 0 ? 1 : 4;
        state.CurrencySymbol = variant == 0 ? QStringLiteral("$") : QStringLiteral("EUR");
        state.OwnerName = variant == 0 ? QStringLiteral("Ann Example")
                                       : QStringLiteral("Bartholomew Long-Surname of Example Street");
        break;
    }
    return state;
}

// What a save through the program's own function ended with.
struct SaveResult {
    QList<ScriptedServices::Message> messages;
    int changed = 0;      // DbChanged or InvChanged afterwards; the settings have none
    bool written = true;  // what WriteSettings answered; the other saves report by message
};

// Saves `state` into `folder` as the program does from its menu, the file dialog
// answered with the kind's file name; the settings go to `folder` as their program folder.
inline SaveResult SaveInto(SaveKind kind, ProgramState& state, const QString& folder)
{
    ScriptedServices services;
    services.paths.enqueue(QDir(folder).filePath(SavedFileName(kind)));
    SaveResult result;
    switch (kind) {
    case SaveKind::Draws:
        SaveDrawFile(state, services);
        result.changed = state.DbChanged;
        break;
    case SaveKind::Sheet:
        SaveInvFile(state, services);
        result.changed = state.InvChanged;
        break;
    case SaveKind::Settings:
        state.SettingsPath = SettingsPathIn(folder);
        result.written = WriteSettings(state);
        break;
    }
    result.messages = services.messages;
    return result;
}
