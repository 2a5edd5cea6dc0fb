// Reading and writing settings files: between the files on disk, their
// documents and the catalogue and controls of the activation.
#ifndef DIRVANE_CATALOGUE_STORAGE_H
#define DIRVANE_CATALOGUE_STORAGE_H

#include "core/catalogue/content_dir_entry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct PluginState;
struct StoredSettings;

// Reads the settings file into the catalogue and the controls that hold the
// stored choices, in place of what they held; true when the file was read to
// its end.  A file that redirects is followed into the shared file, whose
// load is then the result.  Every failure is shown with the file's path as
// the second line.
bool LoadSettings(PluginState &state, const char *path);

// What the quick switch needs of the stored catalogue: how many entries it
// holds, and the entry its quick-switch mark points at (null when the mark
// points at none).
struct MarkedEntry {
    std::size_t CatalogueSize = 0;
    std::unique_ptr<ContentDirEntry> Entry;
};

// Reads the settings file and its redirections as LoadSettings does, showing
// the same failures, but keeps only the marked entry: no list shows the
// catalogue, so no entry goes into it and no entry's directory is tested.
MarkedEntry ReadMarkedEntry(PluginState &state, const char *path);

// Reads the settings file and its redirections as LoadSettings does, showing
// the same failures, and gives the catalogue's entries in the order the
// list shows them; nothing goes into the list and no directory is tested.
std::vector<SettingsEntry> ReadCatalogueEntries(PluginState &state, const char *path);

// Writes the catalogue, the quick-switch mark and the creation choices: into
// the local file, or, with a shared path, into the shared file and then a
// redirection into the local file.  A file is written only when its bytes
// would change; a failed write is reported and leaves the file as it was.
bool SaveSettings(PluginState &state, const char *localPath, const char *sharedPath);

// Tells the user a settings file could not be saved, why, and which file.
void ShowSaveFailure(const PluginState &state, const std::string &why, const std::string &path);

// The catalogue with the stored choices and where it is kept, as the panels
// hold them now: compared with what the last load left, it tells whether
// the user changed anything.
StoredSettings StoredSettingsNow(PluginState &state);

#endif
