/*
 * Sorts its own copy of the samples and reads the five figures off that order, the median and
 * quartiles by linear interpolation between neighbours.
 */
#include "spread.h"

#include <algorithm>
#include <cmath>

namespace {

// The value at the fraction of the sorted samples, between neighbours.
double Quantile(const std::vector<double> &sorted, double fraction)
{
    const double at = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

} // namespace

Spread SpreadOf(std::vector<double> samples)
{
    // Quantile needs at least one sample, since size() - 1 would wrap around for none.
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    return {Quantile(samples, 0.5), samples.front(), Quantile(samples, 0.25), Quantile(samples, 0.75),
            samples.back()};
}
