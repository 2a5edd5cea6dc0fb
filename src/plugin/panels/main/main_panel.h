#ifndef DIRVANE_MAIN_PANEL_H
#define DIRVANE_MAIN_PANEL_H

#include "plugin/state/plugin_state.h"

// Builds the manager panel with all its controls, lays it out in normal mode
// and builds the creation panel.  False when the host gave no panel.
bool BuildMainPanel(PluginState &state);

// The panel's user-draw callback: the dividers between its rows.
void HOST_CALL DrawMainPanel(PanelID panel, void *userData, int drawMode);

#endif
