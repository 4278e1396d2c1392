// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <vector>

// The middle and the slowest of a set of timings.
struct Timings {
    double median = 0;
    double worst = 0;
};

inline Timings Summarize(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

// Runs `work` `runs` times and sums up each run's time in microseconds.
template <typename Work>
Timings TimeMicroseconds(int runs, Work work)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    return Summarize(std::move(times));
}

// The same in milliseconds.
template <typename Work>
Timings TimeMilliseconds(int runs, Work work)
{
    const Timings micro = TimeMicroseconds(runs, work);
    return {micro.median / 1000.0, micro.worst / 1000.0};
}

// The time since `timer` was started, in milliseconds.
inline double Milliseconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }
