/*
 * Draws the divider under the content row in both modes, and three more while "Modify Dirs" is on.
 */
#include "plugin/view/divider.h"
#include "plugin/panels/main/main_panel.h"

void HOST_CALL DrawMainPanel(PanelID, void *, int)
{
    WithActiveState([&](PluginState &state) {
        DrawDividerUnder(state, state.MainPanel, state.CurrentContent);
        // In normal mode two of these anchors are parked above the panel, so dividers under them
        // would have no row to separate.
        if (GetControlInt(state, state.ModifyDirs, CTL_VALUE) == 1) {
            DrawDividerUnder(state, state.MainPanel, state.AvailableContentDirs);
            DrawDividerUnder(state, state.MainPanel, state.EntryPathField);
            DrawDividerUnder(state, state.MainPanel, state.ConfigFrom);
        }
    });
}
