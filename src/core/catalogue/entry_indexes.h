// How an index into the catalogue follows its entry when entries move.
#ifndef DIRVANE_ENTRY_INDEXES_H
#define DIRVANE_ENTRY_INDEXES_H

#include <cstdint>

// The index after the entry at `removed` went: -1 when it was that entry,
// one less when it stood after it, unchanged otherwise (and -1 stays -1).
constexpr std::int32_t IndexAfterRemoval(std::int32_t index, std::int32_t removed)
{
    if (index == removed)
        return -1;
    return index > removed ? index - 1 : index;
}

// The index after the entries at `first` and `first + 1` changed places.
constexpr std::int32_t IndexAfterExchange(std::int32_t index, std::int32_t first)
{
    if (index == first)
        return first + 1;
    if (index == first + 1)
        return first;
    return index;
}

#endif
