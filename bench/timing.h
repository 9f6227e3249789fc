#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

// Timing for the benchmarks: the best of several runs, in milliseconds.

inline double millisecondsOf(const std::function<void()>& run) {
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The smallest of the figures that several runs of a measurement give.
inline double bestOf(int repetitions, const std::function<double()>& measure) {
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) best = std::min(best, measure());
    return best;
}

inline double bestMilliseconds(int repetitions, const std::function<void()>& run) {
    return bestOf(repetitions, [&] { return millisecondsOf(run); });
}
