/*
 * Adds, copies, removes and reorders catalogue entries from the main panel's buttons. The
 * selected, current and quick-switch entries are kept as positions in the list, with -1 for none,
 * so a command that shifts entries must also correct those positions. Appending leaves the earlier
 * positions alone; Remove and Exchange adjust them before the list is redrawn.
 */
#include "plugin/panels/main/list_commands.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/entry_indexes.h"
#include "core/catalogue/settings_catalogue.h"
#include "plugin/state/added_entry.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/view/selection_refresh.h"
#include "plugin/view/status_line.h"

#include <memory>

namespace {

// Makes the entry at the index the selection, shows it, redraws the list.
void Select(PluginState &state, std::int32_t index)
{
    // The control gets the new index before the refreshes, which show the entry it names. Remove
    // passes -1 here after taking out entry 0.
    SetControlInt(state, state.AvailableContentDirs, CTL_VALUE, index);
    RefreshEntryControls(state);
    RefreshList(state);
}

// Appends the entry and selects it; false when the catalogue could not grow.
bool AppendAndSelect(PluginState &state, std::unique_ptr<ContentDirEntry> entry)
{
    // On failure the selection stays where it was. On success the new entry is the last: a fifth
    // entry gets index 4.
    if (!AppendAddedEntry(state, std::move(entry)))
        return false;
    Select(state, static_cast<std::int32_t>(state.Entries.Count) - 1);
    return true;
}

// A "Specific Dir" copy of the selected entry's name and path.
void Duplicate(PluginState &state)
{
    const ContentDirEntry *selected = EntryAt(state.Entries, state.SelectedIndex);
    if (!selected)
        return;
    // Only the name and path are carried over, and both are read before the append changes the
    // catalogue; the other fields keep a new entry's defaults.
    auto copy = std::make_unique<ContentDirEntry>();
    SetString(copy->Name, selected->Name.View());
    SetString(copy->Path, selected->Path.View());
    AppendAndSelect(state, std::move(copy));
}

void AddCurrent(PluginState &state)
{
    if (state.CurrentIndex == -1) {
        const std::optional<std::string> content = HostDirectory(state, HOST_DIR_CONTENT);
        // Both tests come before an entry is made, so a refusal leaves the catalogue untouched. A
        // path with lost characters would no longer name Layout's directory.
        if (content && LostCharacters(*content)) {
            ShowError(state, "Dirvane Error:  Layout gave its content dir with characters it cannot pass on:",
                      content->c_str());
            SetStatus(state, "Can't add the current content dir", false);
            return;
        }
        // Typed text is cut at this limit, but a cut path would name another directory, so here it
        // is refused.
        if (content && content->size() > EntryTextLimit) {
            ShowError(state,
                      ("Dirvane Error:  Layout's content dir is " + std::to_string(content->size()) +
                       " bytes long; an entry keeps at most " + std::to_string(EntryTextLimit) + ":")
                          .c_str(),
                      content->c_str());
            SetStatus(state, "Can't add the current content dir", false);
            return;
        }
        auto entry = std::make_unique<ContentDirEntry>();
        SetString(entry->Path, content ? content->c_str() : nullptr);
        AppendAndSelect(state, std::move(entry));
    } else {
        Duplicate(state);
    }
    // Looks for the current entry again, as the one just added may now be it.
    SelectCurrentEntry(state, CurrentEntryUse::DisplayOnly);
}

void Remove(PluginState &state)
{
    const std::int32_t removed = state.SelectedIndex;
    if (!EntryAt(state.Entries, removed))
        return;
    // Noted before the removal, after which the same index names the following entry or none.
    const bool wasCurrent = state.CurrentIndex == removed;
    RemoveEntry(state.Entries, removed);
    state.QuickIndex = IndexAfterRemoval(state.QuickIndex, removed);
    // With entry 2 removed, a current index of 4 becomes 3 and one of 1 stays. An index equal to
    // the removed one is left for SelectCurrentEntry below.
    if (state.CurrentIndex > removed)
        --state.CurrentIndex;
    Select(state, removed - 1);
    if (wasCurrent)
        SelectCurrentEntry(state, CurrentEntryUse::DisplayOnly);
}

// Exchanges the entries at first and first + 1; the selection follows the
// entry that was selected, to `selected`.
void Exchange(PluginState &state, std::int32_t first, std::int32_t selected)
{
    // With first at 2, an index of 2 becomes 3, 3 becomes 2 and others stay. The same entry
    // remains selected, so its field controls need no refresh.
    ExchangeWithNext(state.Entries, first);
    state.CurrentIndex = IndexAfterExchange(state.CurrentIndex, first);
    state.QuickIndex = IndexAfterExchange(state.QuickIndex, first);
    state.SelectedIndex = selected;
    SetControlInt(state, state.AvailableContentDirs, CTL_VALUE, selected);
    RefreshList(state);
}

void ShiftUp(PluginState &state)
{
    const std::int32_t s = state.SelectedIndex;
    // Entry 0 has nowhere to go and -1 means no selection, so the index must be at least 1. Entry
    // 3 moves to 2 by exchanging 2 and 3.
    if (s >= 1 && EntryAt(state.Entries, s))
        Exchange(state, s - 1, s - 1);
}

void ShiftDown(PluginState &state)
{
    const std::int32_t s = state.SelectedIndex;
    // The lower bound matters because -1 + 1 is 0, which may be a real entry. The lookup of s + 1
    // stops the last entry from moving further.
    if (s >= 0 && EntryAt(state.Entries, s + 1))
        Exchange(state, s, s + 1);
}

} // namespace

void HOST_CALL AddNewEntry(ControlID, void *)
{
    WithActiveState([](PluginState &state) { AppendAndSelect(state, std::make_unique<ContentDirEntry>()); });
}

void HOST_CALL AddCurrentEntry(ControlID, void *)
{
    WithActiveState(AddCurrent);
}

void HOST_CALL DuplicateEntry(ControlID, void *)
{
    WithActiveState(Duplicate);
}

void HOST_CALL RemoveSelectedEntry(ControlID, void *)
{
    WithActiveState(Remove);
}

void HOST_CALL ShiftEntryUp(ControlID, void *)
{
    WithActiveState(ShiftUp);
}

void HOST_CALL ShiftEntryDown(ControlID, void *)
{
    WithActiveState(ShiftDown);
}
