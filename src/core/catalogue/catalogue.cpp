/*
 * Keeps an ordered array of entries and tests whether their directories exist. The array holds
 * bare pointers, so the functions here hand entries over to it and delete them on removal.
 * Existence is tested in two steps: StartExistsTests sends the tests off together, and
 * CollectExistsTests picks up the answers that come by a deadline.
 */
#include "core/catalogue/catalogue.h"

#include "core/environment/environment_values.h"
#include "os/os_services.h"

#include <utility>
#include <vector>

ContentDirEntry *EntryAt(const PtrArray &entries, std::int32_t index)
{
    if (index < 0 || static_cast<std::uint32_t>(index) >= entries.Count)
        return nullptr;
    return entries.At<ContentDirEntry>(static_cast<std::uint32_t>(index));
}

bool AppendEntry(PtrArray &entries, std::unique_ptr<ContentDirEntry> entry)
{
    if (!entry || !entries.Append(entry.get()))
        return false;
    // The array owns the entry only once Append has succeeded; until then the unique_ptr still
    // frees it.
    entry.release();
    return true;
}

void RemoveEntry(PtrArray &entries, std::int32_t index)
{
    ContentDirEntry *entry = EntryAt(entries, index);
    if (!entry)
        return;
    delete entry;
    entries.RemoveAt(static_cast<std::uint32_t>(index));
}

void ExchangeWithNext(PtrArray &entries, std::int32_t index)
{
    // Checking the first index too turns away -1, whose neighbour 0 may well exist.
    if (!EntryAt(entries, index) || !EntryAt(entries, index + 1))
        return;
    std::swap(entries.Slots[index], entries.Slots[index + 1]);
}

void StartExistsTests(const PtrArray &entries, const EnvironmentValues &environment)
{
    std::vector<std::string> paths;
    std::vector<ContentDirEntry *> tested;
    for (std::uint32_t i = 0; i < entries.Count; ++i) {
        ContentDirEntry &entry = *entries.At<ContentDirEntry>(i);
        entry.Exists = false;
        // Drops a test still out from an earlier start, so that its answer is not recorded for a
        // directory the entry may no longer name.
        entry.ExistsTest.reset();
        // A directory that resolves to none is known at once not to exist.
        if (std::optional<std::string> path = ResolveEntryPath(entry, environment)) {
            paths.push_back(std::move(*path));
            tested.push_back(&entry);
        }
    }
    // The two lists grew in step, so the answer at each position belongs to the entry there, even
    // where entries without a directory were skipped.
    std::vector<PendingAnswer<bool>> tests = StartDirectoryTests(paths);
    for (std::size_t at = 0; at < tested.size(); ++at)
        tested[at]->ExistsTest.emplace(std::move(tests[at]));
}

void CollectExistsTests(const PtrArray &entries, std::chrono::steady_clock::time_point deadline)
{
    for (std::uint32_t i = 0; i < entries.Count; ++i)
        CollectExists(*entries.At<ContentDirEntry>(i), deadline);
}

void EmptyCatalogue(PtrArray &entries)
{
    for (std::uint32_t i = 0; i < entries.Count; ++i)
        delete entries.At<ContentDirEntry>(i);
    entries.Count = 0;
}

std::int32_t FindEntryFor(const PtrArray &entries, const char *directory)
{
    if (entries.Count == 0)
        return -1;
    const std::string wanted = UpperCase(directory ? directory : "");
    // One snapshot serves the whole search, so the block is not read again for each entry.
    const EnvironmentValues environment = EnvironmentValues::Current();
    for (std::uint32_t i = 0; i < entries.Count; ++i) {
        const std::optional<std::string> path = ResolveEntryPath(*entries.At<ContentDirEntry>(i), environment);
        if (path && UpperCase(*path) == wanted)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}
