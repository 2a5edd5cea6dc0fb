/*
 * Matches the host's content directory against the catalogue, keeps the result in CurrentIndex and
 * shows the entry's name. CurrentIndex and the name are updated for either use; only SelectInList
 * goes on to the list and the entry controls.
 */
#include "plugin/switching/select_current_entry.h"

#include "core/catalogue/catalogue.h"
#include "plugin/host/callback_guard.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/selection_refresh.h"

void SelectCurrentEntry(PluginState &state, CurrentEntryUse use)
{
    const std::optional<std::string> content = HostDirectory(state, HOST_DIR_CONTENT);
    state.CurrentIndex =
        content ? Guarded(-1, [&] { return FindEntryFor(state.Entries, content->c_str()); }) : -1;
    const ContentDirEntry *current = EntryAt(state.Entries, state.CurrentIndex);
    SetControlText(state, state.CurrentContent, current && current->Name ? current->Name.get() : "(none)");
    if (use == CurrentEntryUse::DisplayOnly)
        return;
    // With -1 this clears the list's selection.
    SetControlInt(state, state.AvailableContentDirs, CTL_VALUE, state.CurrentIndex);
    RefreshEntryControls(state);
    DrawControl(state, state.AvailableContentDirs, DRAW_REFRESH);
}

void HOST_CALL SelectCurrentEntry(ControlID, void *)
{
    WithActiveState([](PluginState &state) { SelectCurrentEntry(state, CurrentEntryUse::SelectInList); });
}
