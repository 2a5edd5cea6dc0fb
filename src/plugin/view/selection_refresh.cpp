/*
 * Brings the editing controls in line with the list's selection. RefreshEntryControls stores the
 * list's value as the selected index, fills the controls from that entry, swaps the path field and
 * the variable pair by mode, and last draws or ghosts the rest when modify mode is on. The order
 * matters, because filling reads the stored index and the final ghosting must follow the drawing
 * done by the swap.
 */
#include "plugin/view/selection_refresh.h"

#include "core/catalogue/catalogue.h"
#include "plugin/state/plugin_state.h"

namespace {

void FillFromEntry(PluginState &state, const ContentDirEntry *entry)
{
    SetControlInt(state, state.EntryModePopup, CTL_VALUE, entry ? entry->Mode : SpecificDir);
    // The entry test keeps the box clear when nothing is selected, even if the two indexes happen
    // to be equal.
    SetControlInt(state, state.MarkAsSkipto, CTL_VALUE, entry && state.QuickIndex == state.SelectedIndex ? 1 : 0);
    SetControlText(state, state.Comment, entry ? TextOrEmpty(entry->Name) : "");
    SetControlText(state, state.EntryPathField, entry ? TextOrEmpty(entry->Path) : "");
    SetControlText(state, state.EnvVarField, entry ? TextOrEmpty(entry->EnvVar) : "");
    // The popup is reset only when there is no entry; otherwise it keeps its value, and the
    // variable's name shows in the text field.
    if (!entry)
        SetControlInt(state, state.EnvVarPopup, CTL_VALUE, 0);
}

void DrawModeFields(PluginState &state, bool specificDir)
{
    if (specificDir) {
        DrawControl(state, state.EntryPathField, DRAW_RENDER);
    } else {
        DrawControl(state, state.EnvVarField, DRAW_RENDER);
        DrawControl(state, state.EnvVarPopup, DRAW_RENDER);
    }
}

// The path field and the variable pair share one place: hide the pair the
// mode does not use and draw the other.
void ShowModeFields(PluginState &state, bool specificDir)
{
    if (specificDir) {
        DrawControl(state, state.EnvVarField, DRAW_GHOST);
        DrawControl(state, state.EnvVarPopup, DRAW_GHOST);
        DrawControl(state, state.EnvVarField, DRAW_ERASE);
        DrawControl(state, state.EnvVarPopup, DRAW_ERASE);
    } else {
        DrawControl(state, state.EntryPathField, DRAW_GHOST);
        DrawControl(state, state.EntryPathField, DRAW_ERASE);
    }
    // Drawing comes last because the fields share a place: erasing the unused ones afterwards
    // could wipe out what was just drawn.
    DrawModeFields(state, specificDir);
}

void DrawSelectionControls(PluginState &state, int mode)
{
    for (ControlID control : {state.Duplicate, state.Remove, state.EntryModePopup, state.Comment,
                              state.MarkAsSkipto, state.TestPath})
        DrawControl(state, control, mode);
}

} // namespace

void RefreshEntryControls(PluginState &state)
{
    state.SelectedIndex = GetControlInt(state, state.AvailableContentDirs, CTL_VALUE);
    const ContentDirEntry *entry = EntryAt(state.Entries, state.SelectedIndex);
    FillFromEntry(state, entry);
    // No entry counts as directory mode, in step with the mode FillFromEntry puts in the popup.
    const bool specificDir = !entry || entry->Mode == SpecificDir;
    ShowModeFields(state, specificDir);

    // Outside modify mode the values and the mode's fields are already up to date, and the
    // remaining controls keep the look they had.
    if (GetControlInt(state, state.ModifyDirs, CTL_VALUE) == 0)
        return;
    if (entry) {
        DrawSelectionControls(state, DRAW_RENDER);
        DrawModeFields(state, specificDir);
    } else {
        DrawSelectionControls(state, DRAW_GHOST);
        // ShowModeFields has just rendered the path field, so it is ghosted again here. The
        // variable pair is already hidden, as no entry means directory mode.
        DrawControl(state, state.EntryPathField, DRAW_GHOST);
    }
}

void HOST_CALL RefreshEntryControls(ControlID, void *)
{
    WithActiveState([](PluginState &state) { RefreshEntryControls(state); });
}

void RefreshList(PluginState &state)
{
    DrawControl(state, state.AvailableContentDirs, DRAW_REFRESH);
}
