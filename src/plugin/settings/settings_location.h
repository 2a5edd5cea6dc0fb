// Where the catalogue is kept and when it is read, and the manager panel's run.
#ifndef DIRVANE_SETTINGS_LOCATION_H
#define DIRVANE_SETTINGS_LOCATION_H

#include "plugin/state/plugin_state.h"

// The shared settings file's name until the user gives another.
constexpr const char *DefaultSharedConfigName = "Dirvane-Shared.cfg";

// Reads the local settings file while the main panel is built.
void LoadSettingsAtBuild(PluginState &state);

// Opens the main panel modally and returns when the user has closed it.
void RunManagerPanel(PluginState &state);

// The "Config From" handler: "Shared Config Path" is usable only when the
// catalogue comes from the shared file.
void HOST_CALL ApplyConfigFrom(ControlID control, void *userData);

#endif
