/*
 * Models what a catalogue should hold and compares it with the entries read. Apply turns each
 * successful edit into calls of Put and Take, which move names between held_ and taken_.
 * Differences reads both maps without changing them, so it can be called between edits. Names are
 * the keys, so the model holds one path for a name.
 */
#include "concurrency/expected_catalogue.h"

namespace {

std::string Label(const std::string &name, const std::string &path)
{
    return "'" + name + "' (" + path + ")";
}

std::string Label(const SettingsEntry &entry)
{
    return Label(entry.Name.value_or("no name"), entry.Path.value_or(entry.EnvVar.value_or("no path")));
}

} // namespace

void ExpectedCatalogue::Seed(const std::string &name, const std::string &path)
{
    held_[name] = {path, "it was there from the start and no edit that succeeded took it away"};
}

void ExpectedCatalogue::Put(const std::string &name, const std::string &path, const std::string &by)
{
    held_[name] = {path, by + " reported success"};
    // A name added again is no longer taken away; otherwise a later message would name an outdated
    // edit.
    taken_.erase(name);
}

void ExpectedCatalogue::Take(const std::string &name, const std::string &by)
{
    held_.erase(name);
    taken_[name] = by;
}

void ExpectedCatalogue::Apply(const CatalogueEdit &edit, const std::string &by)
{
    switch (edit.Kind) {
    case EditKind::Add:
        Put(edit.Name, edit.Path, by);
        return;
    case EditKind::Rename:
        // Take comes first: were the new name equal to the old, the reverse order would erase the
        // entry just put.
        Take(edit.Name, by);
        Put(edit.NewName, edit.Path, by);
        return;
    case EditKind::Remove:
        Take(edit.Name, by);
        return;
    }
}

std::vector<std::string> ExpectedCatalogue::Differences(const std::vector<SettingsEntry> &entries) const
{
    std::vector<std::string> differences;
    // Matches are struck off this copy, so a second entry of the same name is reported as
    // unexpected and whatever remains at the end is lacking.
    std::map<std::string, Held> missing = held_;
    for (const SettingsEntry &entry : entries) {
        const auto expected = missing.find(entry.Name.value_or(""));
        // A right name with a wrong path gives two lines: one for the entry found, one for the
        // held entry, which stays in missing.
        if (expected != missing.end() && entry.Mode == 0 && entry.Path == expected->second.Path) {
            missing.erase(expected);
            continue;
        }
        const auto taken = taken_.find(entry.Name.value_or(""));
        differences.push_back("the file holds " + Label(entry) + ", though " +
                              (taken != taken_.end() ? taken->second + " reported success in taking it away"
                                                     : std::string("no edit that succeeded put it there")));
    }
    for (const auto &[name, held] : missing)
        differences.push_back("the file lacks " + Label(name, held.Path) + ", though " + held.Why);
    return differences;
}
