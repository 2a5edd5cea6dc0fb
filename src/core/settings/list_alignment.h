// Two lists lined up: the longest run of items, in order, that both hold
// (a longest common subsequence).  The settings merge lines up the entries of
// the file as read with each side's entries this way, each entry given as a
// number that stands for its content.
#ifndef DIRVANE_LIST_ALIGNMENT_H
#define DIRVANE_LIST_ALIGNMENT_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Which items of the two lists were matched with each other.
struct ListAlignment {
    std::vector<std::optional<std::size_t>> ToOther; // per item of the base list: its match in the other
    std::vector<std::optional<std::size_t>> ToBase;  // per item of the other list: its match in the base
};

// Lines the lists up.  The common start and end are matched first, so the
// usual small edit costs a pass over the lists; what stays between them is
// lined up through a table of its two lengths, over only the items that both
// middles hold.  The same lists always line up the same way.
ListAlignment AlignLists(std::span<const std::uint32_t> base, std::span<const std::uint32_t> other);

#endif
