/*
 * Produces the edits of pipelines and of the artist, and words them as dirvane arguments or as a
 * layoutsim script. Pipeline and Artist remember the entry they last touched, so each edit depends
 * on the calls before it. They move on when an edit is made up, without learning whether it
 * succeeded. Rounds must therefore be asked for once each, in order from 0.
 */
#include "concurrency/team_edits.h"

#include <algorithm>

namespace {

// The main panel's unlabelled field of the selected entry's directory.
constexpr const char *EntryPathField = "#16";

std::string RoundName(const std::string &who, const std::string &what, int round)
{
    return who + ", " + what + " in round " + std::to_string(round);
}

} // namespace

std::vector<std::string> DirvaneArguments(const CatalogueEdit &edit)
{
    switch (edit.Kind) {
    case EditKind::Add:
        return {"add", edit.Name, edit.Path};
    case EditKind::Rename:
        return {"rename", edit.Name, edit.NewName};
    case EditKind::Remove:
        break;
    }
    return {"remove", edit.Name};
}

std::string DirvaneCommand(const CatalogueEdit &edit)
{
    const std::vector<std::string> arguments = DirvaneArguments(edit);
    std::string command = "dirvane " + arguments.front();
    // Starts after the command word, which is already in the text. The quotes are for reading
    // only; the run itself gets the separate arguments.
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument)
        command += " '" + *argument + "'";
    return command;
}

Pipeline::Pipeline(int number, const ScratchDir &jobs) : number_(number), jobs_(jobs)
{
    // Numbers divisible by 3 add in round 0 and so start without an entry. The others start by
    // renaming (1, 4, 7) or removing (2, 5), which needs one in place.
    if (number_ % 3 != 0) {
        name_ = "Pipeline " + std::to_string(number_) + ", there from the start";
        path_ = jobs_.Inside(name_);
    }
}

std::optional<CatalogueEdit> Pipeline::Seed() const
{
    if (name_.empty())
        return std::nullopt;
    return CatalogueEdit{EditKind::Add, name_, path_, {}};
}

CatalogueEdit Pipeline::Next(int round)
{
    const std::string who = "Pipeline " + std::to_string(number_);
    // Pipeline 1 gets step 1 in round 0 (rename), step 2 in round 1 (remove) and step 0 in round 2
    // (add). Name and path are thus set whenever a rename or removal comes up.
    const int step = (number_ + round) % 3;
    if (step == 0) {
        name_ = RoundName(who, "added", round);
        path_ = jobs_.Inside(name_);
        return {EditKind::Add, name_, path_, {}};
    }
    if (step == 1) {
        // The path goes along although dirvane's rename does not take it: ExpectedCatalogue files
        // the new name under it.
        CatalogueEdit rename{EditKind::Rename, name_, path_, RoundName(who, "renamed", round)};
        name_ = rename.NewName;
        return rename;
    }
    CatalogueEdit remove{EditKind::Remove, name_, path_, {}};
    name_.clear();
    return remove;
}

std::vector<CatalogueEdit> Artist::Edits(int round)
{
    std::vector<CatalogueEdit> edits;
    // Nothing was added before the first call, so round 0 consists of the add alone.
    if (added_) {
        // Round 1 renames the entry of round 0, and round 2 removes that of round 1. A renamed
        // entry is not tracked further and stays in the catalogue.
        if (round % 2 != 0)
            edits.push_back({EditKind::Rename, added_->Name, added_->Path, RoundName(added_->Name, "renamed", round)});
        else
            edits.push_back({EditKind::Remove, added_->Name, added_->Path, {}});
    }
    const std::string name = RoundName("Artist", "added", round);
    added_ = CatalogueEdit{EditKind::Add, name, jobs_.MakeDir(name), {}};
    edits.push_back(*added_);
    return edits;
}

std::optional<std::vector<std::string>> ManagerScript(const std::vector<CatalogueEdit> &edits,
                                                      const std::vector<SettingsEntry> &read)
{
    std::vector<std::string> script = {"click \"Modify Dirs\""};
    for (const CatalogueEdit &edit : edits) {
        if (edit.Kind == EditKind::Add) {
            script.insert(script.end(), {"click \"Add\"", "type \"Comment\" " + edit.Name,
                                         "type " + std::string(EntryPathField) + " " + edit.Path});
            continue;
        }
        // Rows are positions in the catalogue as read and are not adjusted for earlier edits in
        // the list. Artist::Edits fits this: it gives at most one rename or removal, ahead of the
        // add.
        const auto entry = std::find_if(read.begin(), read.end(),
                                        [&](const SettingsEntry &e) { return e.Name == edit.Name; });
        if (entry == read.end())
            return std::nullopt;
        script.push_back("select \"Available Content Dirs\" " + std::to_string(entry - read.begin()));
        script.push_back(edit.Kind == EditKind::Rename ? "type \"Comment\" " + edit.NewName : "click \"Remove\"");
    }
    return script;
}
