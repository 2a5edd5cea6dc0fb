// Sizes in whole megabytes, rounded up.
#include "core/text/megabytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(Megabytes, RoundUpSoThatASizeOverALimitNeverReadsAsWithinIt)
{
    constexpr std::uint64_t Megabyte = 1 << 20;
    EXPECT_EQ(Megabytes(0), "0 MB");
    EXPECT_EQ(Megabytes(1), "1 MB");
    EXPECT_EQ(Megabytes(Megabyte), "1 MB");
    EXPECT_EQ(Megabytes(Megabyte + 1), "2 MB");
    EXPECT_EQ(Megabytes(3 * 1024 * Megabyte), "3072 MB");
    // The largest size rounds up to 2^44 megabytes. Adding a megabyte less one before dividing
    // would wrap past 64 bits and give 0, so the rounding must avoid that sum.
    EXPECT_EQ(Megabytes(std::numeric_limits<std::uint64_t>::max()), "17592186044416 MB");
}

} // namespace
