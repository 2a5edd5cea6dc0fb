// Sizes as a user reads them, in messages about files too large to read.
#ifndef DIRVANE_MEGABYTES_H
#define DIRVANE_MEGABYTES_H

#include <cstdint>
#include <string>

// The size in whole megabytes of 1,048,576 bytes ("3 MB"), rounded up: a
// file over a limit never reads as within it.
inline std::string Megabytes(std::uint64_t bytes)
{
    constexpr std::uint64_t Megabyte = 1 << 20;
    return std::to_string(bytes / Megabyte + (bytes % Megabyte != 0 ? 1 : 0)) + " MB";
}

#endif
