// The one way a settings file is written: only when it would change, never
// destroying a file that could not be read or that someone else changed
// since it was read, and never leaving a cut file behind.
#ifndef DIRVANE_SETTINGS_WRITE_H
#define DIRVANE_SETTINGS_WRITE_H

#include "plugin/state/plugin_state.h"

#include <string>
#include <string_view>

// Writes the bytes into the file unless they are what this activation read
// from it.  A file whose read failed, or that changed on disk after it was
// read, is first kept under a free backup name, which a message names.  A
// failure is shown ("Unable to save config" with the path) and leaves the
// file as it was.
bool WriteSettingsFile(PluginState &state, const char *path, std::string_view bytes);

// The first of path.bak, path.1.bak, path.2.bak, ... that does not exist.
std::string FreeBackupName(const std::string &path);

#endif
