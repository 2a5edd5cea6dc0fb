// The least reading of a settings file a switch needs: one pass over its
// lines for the quick-switch mark and each entry's mode, path and variable.
// Nothing is copied; the views point into the bytes.
#ifndef DIRVANE_BENCH_SETTINGS_SCAN_H
#define DIRVANE_BENCH_SETTINGS_SCAN_H

#include "core/environment/environment_values.h"

#include <cstddef>
#include <string>
#include <string_view>

struct ScannedEntry {
    long Mode = 0;
    std::string_view Path;
    std::string_view EnvVar;
};

class SettingsScan {
public:
    explicit SettingsScan(std::string_view bytes) : Bytes(bytes) {}

    // Reads on to the end of the next entry block; false at the end of the file.
    bool NextEntry(ScannedEntry &entry);
    // The "SkiptoEntry" value read so far; -1 before one.
    long Mark() const { return MarkRead; }

private:
    std::string_view NextLine();

    std::string_view Bytes;
    std::size_t Position = 0;
    long MarkRead = -1;
};

// The one whole-file read: CreateFile, its size, and one ReadFile.  Empty
// when the file cannot be read.
std::string ReadWholeFileOnce(const char *path);

// Resolves the entry (its path, or its variable's value: looked up now, or
// in the environment read before when one is given) into `directory` and
// tests the directory once with _access; false when it is missing.
bool EntryDirectoryExists(const ScannedEntry &entry, std::string &directory,
                          const EnvironmentValues *environment = nullptr);

#endif
