#include "plugin/view/divider.h"
#include "plugin/panels/main/main_panel.h"

namespace {

void DividerUnder(PluginState &state, ControlID control)
{
    const int y = GetControlInt(state, control, CTL_Y) + GetControlInt(state, control, CTL_H) + 3;
    DrawDivider(state.MainPanel, Drawing(state), 0, y, GetPanelInt(state, state.MainPanel, PAN_W), 1);
}

} // namespace

void HOST_CALL DrawMainPanel(PanelID, void *, int)
{
    WithActiveState([&](PluginState &state) {
        DividerUnder(state, state.CurrentContent);
        if (GetControlInt(state, state.ModifyDirs, CTL_VALUE) == 1) {
            DividerUnder(state, state.AvailableContentDirs);
            DividerUnder(state, state.EntryPathField);
            DividerUnder(state, state.ConfigFrom);
        }
    });
}
