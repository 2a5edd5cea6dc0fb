// Where the catalogue is kept and when it is read and written, and the
// manager panel's run from opening to saving.
#ifndef DIRVANE_SETTINGS_LOCATION_H
#define DIRVANE_SETTINGS_LOCATION_H

#include "core/settings/settings_files.h"
#include "plugin/settings/catalogue_storage.h"
#include "plugin/state/plugin_state.h"

#include <optional>
#include <string>
#include <vector>

// The "Config From" popup's choices: where the catalogue is read and saved.
enum ConfigFromChoice : int { LocalSettingsChoice = 0, SharedSettingsChoice = 1 };

// The local settings file in Layout's settings directory; none when the host
// names no such directory, or when the path would not fit a path buffer.
std::optional<std::string> LocalSettingsPath(const PluginState &state);

// Reads the local settings file, when there is one, into the catalogue and
// the controls, once the main panel is built.
void LoadSettingsAtBuild(PluginState &state);

// The quick switch's reading of the local settings file, when there is one:
// only the catalogue's size and its marked entry.
MarkedEntry ReadStoredMarkedEntry(PluginState &state);

// The stored catalogue's entries, read fresh from the local settings file
// and its redirections, when there is one.
std::vector<SettingsEntry> ReadStoredCatalogueEntries(PluginState &state);

// Opens the main panel modally; when the user has closed it, switches to the
// selected entry and saves the settings where "Config From" says.
void RunManagerPanel(PluginState &state);

// The "Config From" handler: "Shared Config Path" is usable only when the
// catalogue comes from the shared file.
void ApplyConfigFrom(PluginState &state);
// The same as the popup's callback.
void HOST_CALL ApplyConfigFrom(ControlID control, void *userData);

// The "Shared Config Path" handler: an emptied field gets the default name back.
void HOST_CALL RestoreSharedConfigPath(ControlID control, void *userData);

// The "Reload" handler: reads the local or the shared file again, as "Config
// From" says, and reports the outcome on the status line.
void HOST_CALL ReloadSettings(ControlID control, void *userData);

#endif
