// Which catalogue entry holds a file: the entry whose directory the file
// lies in, the deepest such directory winning (a shot's entry over its
// job's), as the module and the command-line tool both look it up.
#ifndef DIRVANE_HOLDING_ENTRY_H
#define DIRVANE_HOLDING_ENTRY_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HoldingEntry {
    std::optional<std::size_t> Index; // none when no entry holds the file
    std::string Directory;            // the holder's directory as a full path
    // The entries passed over: their directory resolves to nothing, or to
    // a text that is not a full path.
    std::vector<std::size_t> Unresolved;
};

// The entry, of the directories each entry stands for now (none for one
// that resolves to nothing), that holds the path, a full path; of entries
// with the same directory, the first.
HoldingEntry FindHoldingEntry(const std::vector<std::optional<std::string>> &directories, std::string_view path);

#endif
