// The settings files one activation has read, and what each held then.
#ifndef DIRVANE_FILES_AS_READ_H
#define DIRVANE_FILES_AS_READ_H

#include <map>
#include <optional>
#include <string>

struct FileAsRead {
    std::optional<std::string> Bytes; // as on disk; none when the file could not be opened
    std::string Text;                 // the bytes as UTF-8, as the reader read them
    bool ReadFailed = false;          // the file is not a settings file Dirvane can read to its end
    bool NoAnswer = false;            // its server did not answer: nothing is saved over it
};

// Keyed by the file's path folded to upper case, as the system compares paths.
using FilesAsRead = std::map<std::string, FileAsRead>;

#endif
