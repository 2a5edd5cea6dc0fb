/*
 * Finds the catalogue entry whose directory holds a file, both for RunWhich and for GatherScene,
 * which takes its content directory from it. The entries are resolved at the time of the call,
 * FindHoldingEntry picks among the directories, and RunWhich prints the outcome as text or JSON.
 * Its exit status says whether an entry was found, whichever form is printed.
 */
#include "which_command.h"

#include "entry_status.h"
#include "json_output.h"
#include "shown_text.h"
#include "tool_failure.h"
#include "tool_output.h"

#include "core/catalogue/content_dir_entry.h"
#include "os/os_services.h"

namespace {

std::string WhichJson(const SettingsDocument &catalogue, const HoldingEntry &holding)
{
    Json unresolved = Json::array();
    for (const std::size_t index : holding.Unresolved)
        unresolved.push_back(catalogue.Entries.at(index).Name.value_or(""));
    // The keys are there from the start with null values, so the object has the same shape when no
    // entry holds the file.
    Json found = {{"index", nullptr}, {"name", nullptr}, {"directory", nullptr}, {"unresolved", unresolved}};
    if (holding.Index) {
        found["index"] = *holding.Index;
        found["name"] = catalogue.Entries.at(*holding.Index).Name.value_or("");
        found["directory"] = holding.Directory;
    }
    return JsonText(found);
}

} // namespace

HoldingEntry FindEntryHolding(const CatalogueFile &file, const std::string &path)
{
    std::vector<std::optional<std::string>> directories;
    // An entry that does not resolve still takes its place in the list, which keeps a position in
    // directories equal to the entry's index in the catalogue.
    for (const SettingsEntry &entry : file.Catalogue.Entries)
        directories.push_back(ResolveEntryPath(entry));
    const HoldingEntry holding = FindHoldingEntry(directories, path);
    for (const std::size_t index : holding.Unresolved)
        PrintErr("dirvane: passed over " + EntryLabel(file.Catalogue, index) + ": it resolves to no full path\n");
    return holding;
}

// The file's path is made full from the current folder; each entry's
// directory is the one it stands for now, as resolve gives it.
int RunWhich(const Invocation &call)
{
    const std::string &given = call.Arguments.at(0);
    const std::optional<std::string> path = FullPath(given.c_str());
    if (!path)
        throw ToolFailure(ExitWrongUse, Escaped(given) + ": not a path");
    const CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Read);
    PrintReadingNotes(file);
    const HoldingEntry holding = FindEntryHolding(file, *path);
    // In JSON, finding no entry is still an answer on standard output; the text form leaves that
    // to standard error.
    if (call.Json) {
        PrintOut(WhichJson(file.Catalogue, holding));
    } else if (holding.Index) {
        PrintOut(EntryLabel(file.Catalogue, *holding.Index) + " holds it: " + Escaped(holding.Directory) + '\n');
    } else {
        PrintErr("dirvane: " + Escaped(*path) + ": no entry of the catalogue holds it\n");
    }
    return holding.Index ? ExitSuccess : ExitProblem;
}
