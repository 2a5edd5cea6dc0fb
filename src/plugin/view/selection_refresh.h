#ifndef DIRVANE_SELECTION_REFRESH_H
#define DIRVANE_SELECTION_REFRESH_H

#include "layout/host_interface.h"
#include "plugin/state/plugin_state.h"

// The list's selection handler: makes the list's value the selection, shows
// the selected entry in the editing controls and draws or ghosts them by the
// selection, the entry's mode and modify mode.
void RefreshEntryControls(PluginState &state);
// The same as the list's callback.
void HOST_CALL RefreshEntryControls(ControlID control, void *userData);

// Redraws the catalogue list with what the catalogue holds now.
void RefreshList(PluginState &state);

#endif
