#include "plugin/settings/settings_location.h"

void LoadSettingsAtBuild(PluginState &)
{
    // The catalogue starts empty until the settings reader exists.
}

void RunManagerPanel(PluginState &state)
{
    state.PanelServices->open(state.MainPanel, PANEL_OPEN_BLOCKING);
}

void HOST_CALL ApplyConfigFrom(ControlID, void *)
{
    PluginState *state = ActiveState;
    if (!state)
        return;
    const bool local = GetControlInt(*state, state->ConfigFrom, CTL_VALUE) == 0;
    DrawControl(*state, state->SharedConfigPath, local ? DRAW_GHOST : DRAW_RENDER);
}
