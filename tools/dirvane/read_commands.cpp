/*
 * Each command loads the catalogue for reading, prints the notes from that reading, then works out
 * what the entries resolve to and prints its result. The value returned is the exit status main
 * ends with, and a ToolFailure thrown on the way ends the command early.
 */
#include "read_commands.h"

#include "catalogue_file.h"
#include "entry_reference.h"
#include "entry_status.h"
#include "list_json.h"
#include "list_text.h"
#include "shown_text.h"
#include "tool_failure.h"
#include "tool_output.h"

int RunList(const Invocation &call)
{
    const CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Read);
    PrintReadingNotes(file);
    const std::vector<EntryStatus> statuses = StatusOfEntries(file.Catalogue);
    PrintOut(call.Json ? ListJson(statuses) : ListText(statuses));
    return ExitSuccess;
}

int RunResolve(const Invocation &call)
{
    const CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Read);
    PrintReadingNotes(file);
    const EntryStatus status = StatusOfEntry(file.Catalogue, FindEntry(file, call.Arguments.at(0)));
    // An unusable entry leaves by exception, so no path is printed for it and Resolved is
    // dereferenced below without another test.
    if (const std::optional<std::string> why = Unusable(file.Catalogue, status))
        throw ToolFailure(ExitProblem, Escaped(FileOfEntry(file, status.Index)) + ": " + *why);
    PrintOut(Escaped(*status.Resolved) + '\n');
    return ExitSuccess;
}

int RunCheck(const Invocation &call)
{
    const CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Read);
    PrintReadingNotes(file);
    int status = ExitSuccess;
    for (const EntryStatus &entry : StatusOfEntries(file.Catalogue)) {
        if (const std::optional<std::string> why = Unusable(file.Catalogue, entry)) {
            PrintOut(Escaped(FileOfEntry(file, entry.Index)) + ": " + *why + '\n');
            // One unusable entry decides the status, yet the loop goes on so that the others get
            // their lines too.
            status = ExitProblem;
        }
    }
    return status;
}
