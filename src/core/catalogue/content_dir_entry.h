// One catalogue entry: a content directory named directly or through an
// environment variable whose value is the directory.
#ifndef DIRVANE_CONTENT_DIR_ENTRY_H
#define DIRVANE_CONTENT_DIR_ENTRY_H

#include "core/text/owned_text.h"

#include <cstdint>
#include <optional>
#include <string>

// Only SpecificDir is ever tested for: any other value acts as EnvVariable.
enum EntryMode : std::int32_t {
    SpecificDir = 0,
    EnvVariable = 1,
};

struct ContentDirEntry {
    OwnedText Name;
    std::int32_t Mode = SpecificDir;
    OwnedText Path;
    OwnedText EnvVar;
    bool Exists = false;
};

class EnvironmentValues;

// The directory the entry stands for, read now: its Path, or the current
// value of its variable; none when that is missing.
std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry);

// The same, the variable's value taken from the environment as read before.
std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry, const EnvironmentValues &environment);

// Tests whether the entry's directory exists, records and returns the result.
bool UpdateExists(ContentDirEntry &entry);
bool UpdateExists(ContentDirEntry &entry, const EnvironmentValues &environment);

#endif
