#ifndef DIRVANE_CREATE_PANEL_H
#define DIRVANE_CREATE_PANEL_H

#include "plugin/state/plugin_state.h"

// Builds the creation panel, unopened.
void BuildCreatePanel(PluginState &state);

#endif
