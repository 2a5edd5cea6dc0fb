#ifndef DIRVANE_MODIFY_MODE_H
#define DIRVANE_MODIFY_MODE_H

#include "layout/host_interface.h"

struct PluginState;

// The "Modify Dirs" handler: lays the main panel out in normal mode (list
// only) or in modify mode (command column and editing block), from scratch.
void ApplyModifyMode(PluginState &state);
// The same as the toggle's callback.
void HOST_CALL ApplyModifyMode(ControlID control, void *userData);

#endif
