// The creation panel: where a new content directory tree goes, what goes
// under it, and whether it joins the catalogue.
#ifndef DIRVANE_CREATE_PANEL_H
#define DIRVANE_CREATE_PANEL_H

#include "plugin/state/plugin_state.h"

// Builds the creation panel, unopened; a panel the host refuses is reported
// and left absent, and the main panel's build goes on.
void BuildCreatePanel(PluginState &state);

// The "Create" handler: resets the creation status and opens the panel
// modally; returns when the user has closed it.
void HOST_CALL OpenCreatePanel(ControlID control, void *userData);

// The panel's user-open callback: centres it over the main panel.
void HOST_CALL CentreCreatePanel(PanelID panel, void *userData);

// The panel's user-draw callback: a groove under the "Template" row.
void HOST_CALL DrawCreatePanel(PanelID panel, void *userData, int drawMode);

#endif
