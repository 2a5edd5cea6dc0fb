#ifndef DIRVANE_DIVIDER_H
#define DIRVANE_DIVIDER_H

#include "layout/host_interface.h"
#include "plugin/state/plugin_state.h"

// A horizontal groove: dark grey, black and light grey lines, each a third
// of the height thick (at least one pixel).
void DrawDivider(PanelID panel, const DrawServices *drawing, int x, int y, int width, int height);

// A one-pixel groove across the whole panel, 3 pixels below the control.
void DrawDividerUnder(PluginState &state, PanelID panel, ControlID control);

#endif
