/*
 * Finds the catalogue entry that matches the host's content directory, records its index and shows
 * its name. Unless the caller passes DisplayOnly, the list's selection and the editing controls
 * then move to it as well.
 */
#include "switching/select_current_entry.h"

#include "catalogue/catalogue.h"
#include "module/callback_guard.h"
#include "module/plugin_state.h"
#include "panels/main/selection_refresh.h"

#include <windows.h>

namespace {

std::string UpperCase(std::string text)
{
    // Converts in place by length, so no terminator is needed; an empty text is returned
    // untouched.
    if (!text.empty())
        CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// The index of the first entry that resolves to the directory, or -1.
std::int32_t FindEntryFor(const PtrArray &entries, const char *directory)
{
    const std::string wanted = UpperCase(directory);
    for (std::uint32_t i = 0; i < entries.Count; ++i) {
        const std::optional<std::string> path = ResolveEntryPath(*entries.At<ContentDirEntry>(i));
        // Entries that cannot be resolved are skipped, and of several with the same directory the
        // first wins.
        if (path && UpperCase(*path) == wanted)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

} // namespace

void HOST_CALL SelectCurrentEntry(ControlID, void *userData)
{
    PluginState *state = ActiveState;
    if (!state)
        return;
    const char *content = HostDirectory(*state, HOST_DIR_CONTENT);
    state->CurrentIndex = content ? Guarded(-1, [&] { return FindEntryFor(state->Entries, content); }) : -1;
    const ContentDirEntry *current = EntryAt(state->Entries, state->CurrentIndex);
    SetControlText(*state, state->CurrentContent, current && current->Name ? current->Name.get() : "(none)");
    // userData serves only as a marker here: its address is compared and never read through.
    if (userData == DisplayOnly)
        return;
    // The list's value is set first because RefreshEntryControls takes the selection from it; an
    // index of -1 carries over as no selection.
    SetControlInt(*state, state->AvailableContentDirs, CTL_VALUE, state->CurrentIndex);
    RefreshEntryControls(nullptr, nullptr);
    DrawControl(*state, state->AvailableContentDirs, DRAW_REFRESH);
}
