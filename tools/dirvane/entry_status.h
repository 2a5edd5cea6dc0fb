// What an entry stands for now: the directory it resolves to and whether
// that exists, as list, resolve and check report it.
#ifndef DIRVANE_ENTRY_STATUS_H
#define DIRVANE_ENTRY_STATUS_H

#include "core/settings/settings_document.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct EntryStatus {
    std::size_t Index = 0;
    bool Quick = false; // marked for the quick switch
    SettingsEntry Entry;
    bool NamesDirectory = true; // a "dir" entry; otherwise "env"
    std::optional<std::string> Resolved; // empty: the entry's variable is set to nothing
    bool Exists = false;
};

// "#N 'name'" (the name as Quoted shows it), or "#N (no name)".
std::string EntryLabel(const SettingsDocument &catalogue, std::size_t index);

EntryStatus StatusOfEntry(const SettingsDocument &catalogue, std::size_t index);
std::vector<EntryStatus> StatusOfEntries(const SettingsDocument &catalogue);

// Why the entry cannot be switched to, after its label ("#1 'Job' resolves
// to nothing: ..."); none when its directory exists.
std::optional<std::string> Unusable(const SettingsDocument &catalogue, const EntryStatus &status);

#endif
