// The catalogue a settings file leads to, read as the module reads it, and
// saved into the file that holds it.
#ifndef DIRVANE_CATALOGUE_FILE_H
#define DIRVANE_CATALOGUE_FILE_H

#include "core/settings/settings_document.h"
#include "core/settings/files_as_read.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CatalogueFile {
    // The file that holds the catalogue: the last one the chain reached, the
    // shared file when the settings file redirects.  Holder is what it holds
    // (nothing yet when it is missing).
    std::string HolderPath;
    SettingsDocument Holder;
    // Every entry of the files read, in order, and the quick-switch mark read last.
    SettingsDocument Catalogue;
    // The entries, and the last mark, that the files before the holder give.
    std::size_t EntriesBefore = 0;
    std::optional<std::int32_t> MarkBefore;
    FilesAsRead FilesAsRead;
};

enum class CatalogueUse { Read, Edit };

// Reads the settings file and every file it redirects to.  A file that cannot
// be read throws a ToolFailure with ExitProblem naming it; for an edit, a
// missing holder is an empty catalogue that the save creates.
CatalogueFile LoadCatalogue(const std::string &settingsPath, CatalogueUse use);

// The index of the entry the reference names (see FindSettingsEntry); a
// ToolFailure with ExitWrongUse when there is none.
std::size_t FindEntry(const CatalogueFile &file, std::string_view reference);

#endif
