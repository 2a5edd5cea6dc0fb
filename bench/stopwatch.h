// Milliseconds of the steady clock, for timing one run.
#ifndef DIRVANE_BENCH_STOPWATCH_H
#define DIRVANE_BENCH_STOPWATCH_H

#include <chrono>

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double Milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

#endif
