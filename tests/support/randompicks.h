// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

// Draw after draw of `picks` different numbers out of 1..highest, in the order drawn. The
// same seed gives the same draws every run, so a benchmark times the same work each time.
class RandomPicks {
public:
    RandomPicks(int picks, int highest, unsigned seed) : m_picks(picks), m_pool(size_t(highest)), m_random(seed) {}

    QList<int> next()
    {
        std::iota(m_pool.begin(), m_pool.end(), 1);
        std::shuffle(m_pool.begin(), m_pool.end(), m_random);
        return QList<int>(m_pool.begin(), m_pool.begin() + m_picks);
    }

private:
    int m_picks;
    std::vector<int> m_pool;
    std::mt19937 m_random;
};

// The date of draw r (from 1) of a lottery drawn twice a week from `first`: 4 days on,
// then 3.
inline QDate TwiceAWeek(QDate first, int r)
{
    return first.addDays(7 * ((r - 1) / 2) + ((r - 1) % 2 ? 4 : 0));
}
