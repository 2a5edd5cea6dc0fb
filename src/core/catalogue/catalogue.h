// The catalogue: the entries in display order, owned through a PtrArray.
#ifndef DIRVANE_CATALOGUE_H
#define DIRVANE_CATALOGUE_H

#include "core/catalogue/content_dir_entry.h"
#include "core/text/ptr_array.h"

#include <memory>

// The entry at the index, or null when the index is outside the catalogue.
ContentDirEntry *EntryAt(const PtrArray &entries, std::int32_t index);

// Appends the entry at the end; on failure the entry is freed and false returned.
bool AppendEntry(PtrArray &entries, std::unique_ptr<ContentDirEntry> entry);

// Frees the entry at the index and closes the gap, keeping the order.
void RemoveEntry(PtrArray &entries, std::int32_t index);

// Exchanges the entry at the index with the one after it.
void ExchangeWithNext(PtrArray &entries, std::int32_t index);

// The index of the first entry that resolves, now, to the directory, the
// two compared without regard to case; -1 when none does.
std::int32_t FindEntryFor(const PtrArray &entries, const char *directory);

// Starts the test whether each entry's directory exists, all together in
// the workers' line, the variables' values taken from the environment as
// read before; each entry's Exists is false until its test answers.
void StartExistsTests(const PtrArray &entries, const EnvironmentValues &environment);

// Records in every entry whose directory's test is out the answer that
// comes by the deadline; the tests all run at once, so the wait is the
// slowest answer's or the deadline, whichever is sooner.
void CollectExistsTests(const PtrArray &entries, std::chrono::steady_clock::time_point deadline);

// Frees every entry; the catalogue is then empty.
void EmptyCatalogue(PtrArray &entries);

#endif
