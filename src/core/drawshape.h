// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shape of a number lottery: how many main numbers of how many, and a second pool.
// Plain data shared by the program state, the files and the lottery catalogue.

// Where the second pool's numbers come from.
enum class SecondPool {
    OwnDrum,   // a drum of its own, secondLowest..secondHighest (Powerball, Lucky Stars, Superzahl)
    SameDrum,  // the same drum, after the main numbers (a bonus or supplementary ball)
};

// P main numbers of 1..H, and S second numbers. From a drum of their own they run from
// L (0 or 1) to H2; from the same drum they are among the H - P balls left, so never a
// main number of that draw, and L is 1 and H2 is H.
struct LotteryShape {
    int mainCount = 6;
    int mainHighest = 49;
    int secondCount = 0;
    int secondLowest = 1;
    int secondHighest = 0;
    SecondPool secondPool = SecondPool::OwnDrum;

    bool operator==(const LotteryShape&) const = default;
};

constexpr int kMaxMainCount = 10;
constexpr int kMaxHighest = 90;
constexpr int kMaxSecondCount = 2;
// Oz Lotto draws three supplementary balls after its seven.
constexpr int kMaxSupplementaryCount = 3;

// A prize: exactly `main` of the main numbers and exactly `second` of the second pool, or
// `second` or more of it when `secondOrMore` is set ("4" in UK Lotto wins with or without
// the bonus: {4, 0, true}).
struct PrizeTier {
    int main = 0;
    int second = 0;
    bool secondOrMore = false;

    bool operator==(const PrizeTier&) const = default;
};
