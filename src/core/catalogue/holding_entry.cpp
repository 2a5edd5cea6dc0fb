/*
 * Finds the deepest directory that holds a path, comparing both in their normal full form.
 */
#include "core/catalogue/holding_entry.h"

#include "core/path/written_path.h"

HoldingEntry FindHoldingEntry(const std::vector<std::optional<std::string>> &directories, std::string_view path)
{
    HoldingEntry holding;
    // Without a full path nothing can match, but the loop still runs to fill Unresolved.
    const std::optional<std::string> file = NormalFullPath(path);
    for (std::size_t index = 0; index < directories.size(); ++index) {
        const std::optional<std::string> directory =
            directories[index] ? NormalFullPath(*directories[index]) : std::nullopt;
        if (!directory) {
            holding.Unresolved.push_back(index);
            continue;
        }
        // Directories holding the same file are nested, so longer means deeper: C:\jobs\a (9)
        // beats C:\jobs (7). An equal length leaves the first in place.
        const bool deeper = !holding.Index || directory->size() > holding.Directory.size();
        if (file && deeper && PathIsInside(*file, *directory)) {
            holding.Index = index;
            holding.Directory = *directory;
        }
    }
    return holding;
}
