// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
inline double Milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// How a figure is held to its budget.
enum class Budget {
    Below,   // value < budget
    AtMost,  // value <= budget
};

// Prints one figure beside its budget on a line of its own, which run-benchmarks.sh
// gathers into its table:
//   figure<TAB>what<TAB>value unit<TAB>budget<TAB>ok | OVER BUDGET
// Returns whether the figure kept to its budget; a benchmark never fails on time.
inline bool Report(const char* what, double value, const char* unit, double budget, Budget kind = Budget::Below)
{
    const bool kept = kind == Budget::Below ? value < budget : value <= budget;
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    std::printf("figure\t%s\t%.*f %s\t%s %g %s\t%s\n", what, decimals, value, unit,
                kind == Budget::Below ? "<" : "<=", budget, unit, kept ? "ok" : "OVER BUDGET");
    std::fflush(stdout);
    return kept;
}
