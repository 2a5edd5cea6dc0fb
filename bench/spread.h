// The figures of many repetitions of one measure.
#ifndef DIRVANE_BENCH_SPREAD_H
#define DIRVANE_BENCH_SPREAD_H

#include <vector>

struct Spread {
    double Median = 0;
    double Min = 0;
    double Q1 = 0;  // the first and third quartiles
    double Q3 = 0;
    double Max = 0;
};

// The spread of the samples; all zero for none.
Spread SpreadOf(std::vector<double> samples);

#endif
