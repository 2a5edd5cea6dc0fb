/*
 * Reads the popup's value anew on each call, so the template control follows the host and no copy
 * can go stale.
 */
#include "plugin/view/base_choice.h"

#include "plugin/state/plugin_state.h"

void ApplyBaseChoice(PluginState &state)
{
    const bool defaultBase = GetControlInt(state, state.Base, CTL_VALUE) == BaseDefault;
    DrawControl(state, state.Template, defaultBase ? DRAW_GHOST : DRAW_RENDER);
}

void HOST_CALL ApplyBaseChoice(ControlID, void *)
{
    WithActiveState([](PluginState &state) { ApplyBaseChoice(state); });
}
