// The catalogue a shared settings file should hold after edits made at once
// by several programs: every edit that reported success, and nothing such an
// edit took away, in any order.
#pragma once

#include "core/settings/settings_document.h"

#include <map>
#include <string>
#include <vector>

enum class EditKind { Add, Rename, Remove };

// One edit of one entry, a directory entry named Name (before a rename).
struct CatalogueEdit {
    EditKind Kind = EditKind::Add;
    std::string Name;
    std::string Path;
    std::string NewName; // a rename's new name
};

class ExpectedCatalogue {
public:
    // An entry the file holds before any edit.
    void Seed(const std::string &name, const std::string &path);

    // An edit that reported success; `by` says who made it, for the messages.
    void Apply(const CatalogueEdit &edit, const std::string &by);

    // One line for each difference between the expectation and the entries
    // read: an edit missing from them, or an entry they should not hold.
    std::vector<std::string> Differences(const std::vector<SettingsEntry> &entries) const;

private:
    struct Held {
        std::string Path;
        std::string Why; // why the file should hold it: the edit that put it there, as it is
    };
    void Put(const std::string &name, const std::string &path, const std::string &by);
    void Take(const std::string &name, const std::string &by);

    std::map<std::string, Held> held_;
    std::map<std::string, std::string> taken_; // name -> the edit that took it away
};
