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
#include <vector>

// A file read before the holder, one that redirects: its path, and the index
// in the catalogue just past its last entry.
struct RedirectingFile {
    std::string Path;
    std::size_t EntriesEnd = 0;
};

struct CatalogueFile {
    // The file that holds the catalogue: the last one the chain reached, the
    // shared file when the settings file redirects.  Holder is what it holds
    // (nothing yet when it is missing, and HolderExists false).
    std::string HolderPath;
    SettingsDocument Holder;
    bool HolderExists = false;
    // Every entry of the files read, in order, and the quick-switch mark read last.
    SettingsDocument Catalogue;
    // The files before the holder, in reading order, and the last mark they give.
    std::vector<RedirectingFile> Redirecting;
    std::optional<std::int32_t> MarkBefore;
    FilesAsRead FilesAsRead;
    // What the reading of the files noticed, one line each: lines read in
    // the code page, texts cut to what an entry keeps.
    std::vector<std::string> ReadingNotes;

    // How many entries the files before the holder keep.
    std::size_t EntriesBefore() const { return Redirecting.empty() ? 0 : Redirecting.back().EntriesEnd; }
};

// Read: for list, resolve and check.  Edit: the file must be there.  Create:
// a missing holder is an empty catalogue that the save creates.
enum class CatalogueUse { Read, Edit, Create };

// Reads the settings file and every file it redirects to.  A file that cannot
// be read, a device in a file's place and a redirection that only Layout can
// follow (see ChainRefusal) throw a ToolFailure with ExitProblem naming the
// file; for an edit the message ends "; nothing was changed".
CatalogueFile LoadCatalogue(const std::string &settingsPath, CatalogueUse use);

// Prints the reading's notes on standard error.
void PrintReadingNotes(const CatalogueFile &file);

// The file that keeps the entry at the index: a redirecting one, or the holder.
const std::string &FileOfEntry(const CatalogueFile &file, std::size_t index);

#endif
