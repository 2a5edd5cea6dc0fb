/*
 * Appends a user's entry without letting a stale quick-switch mark land on it.
 */
#include "plugin/state/added_entry.h"

#include "core/catalogue/catalogue.h"
#include "plugin/state/plugin_state.h"

bool AppendAddedEntry(PluginState &state, std::unique_ptr<ContentDirEntry> entry)
{
    // Must be tested before appending: with three entries, a stale mark of 3 would afterwards
    // match the new one.
    const bool markOnAnEntry = EntryAt(state.Entries, state.QuickIndex) != nullptr;
    if (!AppendEntry(state.Entries, std::move(entry)))
        return false;
    if (!markOnAnEntry)
        state.QuickIndex = -1;
    return true;
}
