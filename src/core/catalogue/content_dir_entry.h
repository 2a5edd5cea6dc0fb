// One catalogue entry: a content directory named directly or through an
// environment variable whose value is the directory.
#ifndef DIRVANE_CONTENT_DIR_ENTRY_H
#define DIRVANE_CONTENT_DIR_ENTRY_H

#include "core/settings/settings_document.h"
#include "core/text/owned_text.h"
#include "os/os_services.h"

#include <chrono>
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
    // The test of the directory while it has not answered (Exists is false
    // meanwhile); its answer is taken at a later look.
    std::optional<PendingAnswer<bool>> ExistsTest;
};

// How long the tests nobody asked for one by one (the list's opening, an
// edit of an entry) are waited for, all at once: short enough that the panel
// never waits on a server that is slow or gone, long enough for every
// directory on a disk or a server that answers; a later answer shows when
// the list is next drawn.
inline constexpr unsigned ListAnswerWaitMilliseconds = 300;

class EnvironmentValues;

// The directory the entry stands for, read now: its Path, or the current
// value of its variable; none when that is missing.  The texts are taken
// whole: a path with a NUL inside names no directory (the tests of one find
// nothing), and no variable's name holds one.  The plug-in's entries and the
// settings file's entries resolve alike.
std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry);
std::optional<std::string> ResolveEntryPath(const SettingsEntry &entry);

// The same, the variable's value taken from the environment as read before.
std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry, const EnvironmentValues &environment);

// Records the answer of the entry's test in Exists when it comes by the
// deadline; false while the test is still out.
bool CollectExists(ContentDirEntry &entry, std::chrono::steady_clock::time_point deadline);

// Tests whether the entry's directory exists, at once (not in line behind
// the list's tests), waiting at most the milliseconds; records and returns
// the result, none while the test is still out.
std::optional<bool> UpdateExists(ContentDirEntry &entry, unsigned milliseconds);

#endif
