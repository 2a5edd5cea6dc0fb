/*
 * Works out what a catalogue entry stands for at the moment of the call and puts into words why it
 * cannot be used. StatusOfEntry resolves the entry and tests the disk; Unusable turns that status
 * into a message, touching the disk again only to tell a missing path from one that is no
 * directory.
 */
#include "entry_status.h"

#include "shown_text.h"

#include "core/catalogue/content_dir_entry.h"
#include "os/os_services.h"

namespace {

bool HoldsNul(const std::string &text)
{
    // A C string ends at its first NUL, so without this test the disk would be asked about a
    // shorter path than the entry holds.
    return text.find('\0') != std::string::npos;
}

} // namespace

std::string EntryLabel(const SettingsDocument &catalogue, std::size_t index)
{
    // An index past the last entry throws std::out_of_range.
    const std::optional<std::string> &name = catalogue.Entries.at(index).Name;
    return "#" + std::to_string(index) + (name ? " " + Quoted(*name) : " (no name)");
}

EntryStatus StatusOfEntry(const SettingsDocument &catalogue, std::size_t index)
{
    EntryStatus status;
    status.Index = index;
    // The sign is tested before the cast, as -1 would turn into a huge index.
    status.Quick = catalogue.QuickIndex && *catalogue.QuickIndex >= 0 &&
                   static_cast<std::size_t>(*catalogue.QuickIndex) == index;
    status.Entry = catalogue.Entries.at(index);
    status.NamesDirectory = status.Entry.Mode == SpecificDir;
    status.Resolved = ResolveEntryPath(status.Entry);
    status.Exists = status.Resolved && !HoldsNul(*status.Resolved) && DirectoryExists(status.Resolved->c_str());
    return status;
}

std::vector<EntryStatus> StatusOfEntries(const SettingsDocument &catalogue)
{
    std::vector<EntryStatus> statuses;
    for (std::size_t i = 0; i < catalogue.Entries.size(); ++i)
        statuses.push_back(StatusOfEntry(catalogue, i));
    return statuses;
}

// The status must come from this same catalogue, since the label is looked up by its index.
std::optional<std::string> Unusable(const SettingsDocument &catalogue, const EntryStatus &status)
{
    if (status.Exists)
        return std::nullopt;
    const std::string label = EntryLabel(catalogue, status.Index);
    // An empty text goes on to the reasons below, like no text at all.
    if (status.Resolved && !status.Resolved->empty()) {
        const bool somethingElse = !HoldsNul(*status.Resolved) && PathExists(status.Resolved->c_str());
        return label + " resolves to " + Escaped(*status.Resolved) +
               (somethingElse ? ", which is not a directory" : ", which does not exist");
    }
    if (status.NamesDirectory)
        return label + " resolves to nothing: it names no directory";
    if (!status.Entry.EnvVar)
        return label + " resolves to nothing: it names no variable";
    // A variable set to nothing leaves Resolved holding "", one that is not set leaves it without
    // a value.
    return label + " resolves to nothing: the variable " + Escaped(*status.Entry.EnvVar) +
           (status.Resolved ? " is empty" : " is not set");
}
