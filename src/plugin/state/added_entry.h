// An entry the user adds to the catalogue: through the manager's Add, Add
// Current and Duplicate, or the creation panel's Add To List.
#ifndef DIRVANE_ADDED_ENTRY_H
#define DIRVANE_ADDED_ENTRY_H

#include "core/catalogue/content_dir_entry.h"

#include <memory>

struct PluginState;

// Appends the entry at the end of the catalogue.  A quick-switch mark that
// points at no entry (a file's SkiptoEntry past its entries) becomes no mark
// first, so that it never falls on the new entry.  False when the catalogue
// could not grow; the entry is then freed and the mark left as it was.
bool AppendAddedEntry(PluginState &state, std::unique_ptr<ContentDirEntry> entry);

#endif
