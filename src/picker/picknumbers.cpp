// SPDX-License-Identifier: GPL-3.0-or-later
#include "picknumbers.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr int MaxPicks = 10;
constexpr int MaxSets = 10;

// A whole number written with one blank in front: " 7".
QString NumberText(int value)
{
    return QStringLiteral(" ") + QString::number(value);
}

bool IsThird(int source)
{
    return source == PickSources::TopThird || source == PickSources::MiddleThird || source == PickSources::BottomThird;
}

// A refusal ends the pick: nothing drawn so far stays.
bool Refuse(ProgramState& state, Services& services, const QString& text)
{
    SayHelp(services, text);
    state.PickFailed = 1;
    ClearPickSets(state);
    return false;
}

// The second pool's numbers of every set, after its main numbers at positions
// picks + 1..picks + S, each drawn from the numbers the set may still take: its own
// drum's not yet drawn, or the same drum's that are neither a main number nor drawn.
bool PickSecondPool(ProgramState& state, Services& services, int picks, int sets)
{
    const int count = SecondPickCount(state);
    const int low = qBound(0, state.SecondLowest, 1);
    const int high = qBound(0, state.SecondHighest, Limits::TableNumber);
    auto& chosen = state.PickSets;
    for (int s = 1; s <= sets; ++s) {
        std::vector<int> drum;
        for (int n = low; n <= high; ++n) {
            bool taken = false;
            for (int p = 1; p <= picks && state.SecondPoolKind == SecondPool::SameDrum; ++p)
                taken = taken || chosen[size_t(p)][size_t(s)] == n;
            if (!taken)
                drum.push_back(n);
        }
        if (int(drum.size()) < count)
            return Refuse(state, services, QStringLiteral(" No enough Data"));
        std::vector<int> drawn;
        for (int k = 1; k <= count; ++k) {
            const int m = int(drum.size());
            const int index = std::clamp(int(std::floor(m * services.random())), 0, m - 1);
            drawn.push_back(drum[size_t(index)]);
            drum.erase(drum.begin() + index);
        }
        std::sort(drawn.begin(), drawn.end());
        for (int k = 1; k <= count; ++k)
            chosen[size_t(picks) + size_t(k)][size_t(s)] = drawn[size_t(k) - 1];
    }
    return true;
}

bool Pick(ProgramState& state, Services& services, PickFromTexts& texts)
{
    ClearPickSets(state);
    for (auto& row : state.PickPool)
        row.fill(0);
    auto& pool = state.PickPool[0];
    texts.PickFromPrefix = QStringLiteral(" Picked from numbers:");
    texts.PickFromList.clear();
    int m = 0;

    const int highNum = std::clamp(state.PickHighNum, 0, HighestPickable(state));
    const int source = state.PickSource;
    if (!IsThird(source)) {
        m = highNum;
        for (int i = 1; i <= HighestPickable(state); ++i)
            pool[size_t(i)] = i;
        texts.PickFromList += QStringLiteral("  1 to ") + NumberText(highNum) + QStringLiteral("  ");
    } else {
        const QString which = source == PickSources::TopThird ? QStringLiteral("Top")
            : source == PickSources::MiddleThird              ? QStringLiteral("Middle")
                                                              : QStringLiteral("Bottom");
        texts.PickFromPrefix = QStringLiteral(" Picked from %1 numbers:").arg(which);
        if (state.RecordCount <= 0)
            return Refuse(state, services, QStringLiteral(" No records in database"));
        RankNumbers(state, RankOrder::ByCount);
        const RankRange ranks = ThirdRanks(source, highNum);
        for (int r = ranks.first; r <= ranks.last; ++r) {
            const int number = state.RankedNumbers[0][size_t(r)];
            ++m;
            pool[size_t(m)] = number;
            texts.PickFromList += NumberText(number) + QStringLiteral(" ");
            if (state.RankedNumbers[1][size_t(r)] == 0) {
                return Refuse(state, services, QStringLiteral(" Not enough %1 data").arg(which.toLower()));
            }
        }
    }

    const int picks = std::clamp(state.PickCount - 1, 0, MaxPicks);
    const int sets = std::clamp(state.EntryCount, 0, MaxSets);
    if (SecondPickCount(state) > 0)
        CreatePickSets(state, picks + SecondPickCount(state));
    auto& chosen = state.PickSets;
    // Counted over the whole calculation, so a pool too small for a set ends it quickly.
    int rejected = 0;
    for (int s = 1; s <= sets; ++s) {
        for (int k = 1; k <= picks; ++k) {
            for (;;) {
                // Held to 1..m: an empty pool still draws its first (empty) place.
                const int index = std::clamp(int(std::floor(m * services.random())) + 1, 1, std::max(m, 1));
                const int candidate = pool[size_t(index)];
                // Position k itself still holds 0, so the empty place of an empty pool repeats.
                bool repeated = false;
                for (int p = 1; p <= k; ++p) {
                    if (chosen[size_t(p)][size_t(s)] == candidate) {
                        repeated = true;
                        break;
                    }
                }
                if (repeated)
                    ++rejected;
                else
                    chosen[size_t(k)][size_t(s)] = candidate;
                if (rejected >= MaxRejections)
                    return Refuse(state, services, QStringLiteral(" No enough Data"));
                if (!repeated)
                    break;
            }
        }
    }

    for (int s = 1; s <= sets; ++s) {
        for (int pass = 1; pass <= picks; ++pass) {
            for (int l = 1; l <= picks - 1; ++l) {
                int& left = chosen[size_t(l)][size_t(s)];
                int& right = chosen[size_t(l) + 1][size_t(s)];
                if (left >= right)
                    std::swap(left, right);
            }
        }
    }
    return SecondPickCount(state) <= 0 || PickSecondPool(state, services, picks, sets);
}

}  // namespace

int HighestPickable(const ProgramState& state)
{
    return IsShapedDatabase(state) ? qBound(1, state.HighestNumber, Limits::TableNumber) : Limits::MaxNumber;
}

int SecondPickCount(const ProgramState& state)
{
    return qBound(0, state.SecondCount, kMaxSupplementaryCount);
}

QString SecondPoolFromText(const ProgramState& state)
{
    const int count = SecondPickCount(state);
    if (count <= 0)
        return {};
    if (state.SecondPoolKind == SecondPool::SameDrum)
        return QStringLiteral(" + %1 bonus from the numbers left").arg(count);
    return QStringLiteral(" + %1 from %2 to %3").arg(count).arg(state.SecondLowest).arg(state.SecondHighest);
}

void CreatePickSets(ProgramState& state, int lastPosition)
{
    state.PickSets.assign(size_t(std::max(lastPosition, MaxPicks)) + 1, std::vector<int>(MaxSets + 1, 0));
}

void ClearPickSets(ProgramState& state)
{
    CreatePickSets(state, MaxPicks);
}

RankRange ThirdRanks(int source, int highNum)
{
    const double h = highNum;
    auto r = [](double x) { return int(RoundHalfEven(x)); };
    switch (source) {
    case PickSources::TopThird:
        return {1, r(h / 3)};
    case PickSources::MiddleThird:
        return {r(h / 3 + 1), r(h * 0.66)};
    case PickSources::BottomThird:
        return {r(h * 0.66 + 1), highNum};
    default:
        return {1, highNum};
    }
}

namespace {

// Whether `text` holds a value of 1..top; when not, `message` says so.
bool InRange(Services& services, const QString& text, int top, const QString& message)
{
    const double value = LeadingNumber(text);
    if (value >= 1 && value <= top)
        return true;
    SayHelp(services, message);
    return false;
}

QString LeaveCountBox(ProgramState& state, Services& services, const QString& text, int top, const QString& message)
{
    if (!InRange(services, text, top, message)) {
        state.EditPending = 0;
        return TwoDigits(top);
    }
    if (state.EditPending != 1)
        return text;
    state.EditPending = 0;
    return TwoDigits(WholeValue(text));
}

}  // namespace

QString LeaveEntriesBox(ProgramState& state, Services& services, const QString& text)
{
    return LeaveCountBox(state, services, text, MaxSets, QStringLiteral(" Must be 1 to 10"));
}

QString LeaveHighNumBox(ProgramState& state, Services& services, const QString& text)
{
    const int top = HighestPickable(state);
    return LeaveCountBox(state, services, text, top, QStringLiteral(" Must be from 1 to %1").arg(top));
}

QString LeavePickCountBox(ProgramState& state, Services& services, const QString& text)
{
    QString shown = text;
    if (!InRange(services, shown, MaxPicks, QStringLiteral(" Must be from 1 to 10")))
        shown = TwoDigits(MaxPicks);
    if (state.EditPending == 1) {
        shown = TwoDigits(WholeValue(shown));
        state.EditPending = 0;
    }
    state.PickCount = WholeValue(shown);
    if (state.PickCount > MaxPicks) {
        state.PickCount = MaxPicks;
        shown = TwoDigits(MaxPicks);
    }
    ClearPickSets(state);
    return shown;
}

bool ReadPickSetup(ProgramState& state, Services& services, PickSetupBoxes& boxes, bool allowLessPicks)
{
    if (IsThird(state.PickSource)) {
        const int databasePicks = state.NumColumns - 2;
        if (!allowLessPicks) {
            boxes.InColNum = TwoDigits(databasePicks);
        } else if (LeadingNumber(boxes.InColNum) > databasePicks) {
            SayHelp(services, QStringLiteral("Number of picks greater than allowed for database."));
            boxes.InColNum = TwoDigits(databasePicks);
        }
        boxes.InHighNum = TwoDigits(state.HighestNumber);
    }

    auto read = [](QString& box, int top) {
        const int value = WholeValue(box);
        if (value <= top)
            return value;
        box = TwoDigits(top);
        return top;
    };
    state.PickHighNum = read(boxes.InHighNum, HighestPickable(state));
    state.PickCount = read(boxes.InColNum, MaxPicks);
    state.EntryCount = read(boxes.InNumRows, MaxSets);
    if (state.PickHighNum <= 0 || state.PickCount <= 0 || state.EntryCount <= 0) {
        services.messageBox(QStringLiteral("Cannot work with missing number "), QStringLiteral("Error"),
                            MsgStyle::OkOnly);
        return false;
    }
    return true;
}

bool PickNumbers(ProgramState& state, Services& services, PickFromTexts& texts)
{
    try {
        return Pick(state, services, texts);
    } catch (const std::exception&) {
        services.setBusy(false);
        return Refuse(state, services, QStringLiteral(" Unknown error in Calculation."));
    }
}
