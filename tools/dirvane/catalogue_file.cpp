/*
 * Turns the chain of settings files that one path leads to into a single CatalogueFile.
 * LoadCatalogue reads the chain, throws a ToolFailure when the chain is refused or has a problem,
 * and then separates the last file, the holder, from those that redirect to it. The entry ends it
 * records on the way let FileOfEntry trace a catalogue index back to its file. The notes it
 * gathers are kept in the result until PrintReadingNotes writes them out.
 */
#include "catalogue_file.h"

#include "chain_refusal.h"
#include "shown_text.h"
#include "tool_failure.h"
#include "tool_output.h"

#include "core/catalogue/settings_catalogue.h"
#include "core/path/path_kinds.h"
#include "core/settings/settings_files.h"
#include "core/text/line_numbers.h"
#include "core/text/megabytes.h"
#include "os/os_services.h"

namespace {

// chain.Problem must be set, since it is dereferenced unchecked; LoadCatalogue gets here only
// after testing it.
std::string ProblemText(const SettingsChain &chain)
{
    switch (*chain.Problem) {
    case SettingsFileProblem::NoPath:
        return "redirects to a shared settings file without naming one";
    case SettingsFileProblem::Missing:
        return "no such settings file";
    case SettingsFileProblem::CannotOpen:
        return "the settings file cannot be opened";
    case SettingsFileProblem::NotASettingsFile:
        return "not a Dirvane settings file";
    case SettingsFileProblem::UnsupportedVersion:
        return "the settings file's version is not one Dirvane reads";
    case SettingsFileProblem::ReadError:
        return "the settings file cannot be read to its end";
    case SettingsFileProblem::TooLarge:
        // TooLarge stands for two limits. A size above the byte limit means the file itself is too
        // big; otherwise it was the number of entries that went over.
        if (chain.ProblemSize > SettingsFileByteLimit)
            return "the settings file is " + Megabytes(chain.ProblemSize) + ", larger than any catalogue (at most " +
                   Megabytes(SettingsFileByteLimit) + ")";
        return "the settings file holds more than " + std::to_string(SettingsEntryLimit) +
               " entries, more than any catalogue";
    case SettingsFileProblem::NoAnswer:
        return FaultReason(FileFault::NoAnswer);
    case SettingsFileProblem::Device:
        return "is a device, not a settings file";
    case SettingsFileProblem::RedirectLoop:
        break;
    }
    return "the settings files redirect to each other in a loop";
}

// What is wrong with the file the chain's problem concerns.
std::string ProblemWith(const SettingsChain &chain)
{
    if (chain.Problem != SettingsFileProblem::CannotOpen)
        return ProblemText(chain);
    // Asked before the system's reason is given, because a folder in the file's place also shows
    // up as a file that cannot be opened.
    if (DirectoryExists(chain.ProblemPath.c_str()))
        return "is a folder, not a settings file";
    return ProblemText(chain) + " (" + FaultReason(chain.ProblemFault) + ")";
}

// "line 3 is" or "lines 3, 7 are".
std::string LinesAre(const std::vector<std::size_t> &lines)
{
    return LineList(lines) + (lines.size() == 1 ? " is" : " are");
}

std::vector<std::string> ReadingNotesOf(const SettingsChain &chain)
{
    std::vector<std::string> notes;
    for (const SettingsChainFile &file : chain.Files) {
        if (!file.CodePageLines.empty())
            notes.push_back(Escaped(file.Path) + ": " + LinesAre(file.CodePageLines) +
                            " not UTF-8, read in the system's code page");
        if (!file.CutLines.empty())
            notes.push_back(Escaped(file.Path) + ": " + LinesAre(file.CutLines) + " longer than " +
                            std::to_string(EntryTextLimit) + " bytes, cut after the last whole character within them");
    }
    return notes;
}

} // namespace

void PrintReadingNotes(const CatalogueFile &file)
{
    for (const std::string &note : file.ReadingNotes)
        PrintErr("dirvane: " + note + '\n');
}

CatalogueFile LoadCatalogue(const std::string &settingsPath, CatalogueUse use)
{
    CatalogueFile file;
    // No default shared file: a redirection without one is refused below.
    SettingsChain chain = ReadSettingsChain(settingsPath, "", file.FilesAsRead);
    const std::string unchanged = use == CatalogueUse::Read ? "" : "; nothing was changed";
    // Comes ahead of the chain's own problem, so a redirection to an empty or relative path is
    // told with its line and the advice to use --config. It also keeps Create from accepting a
    // missing relative target as a file to be made.
    if (const std::optional<std::string> refused = ChainRefusal(chain, file.FilesAsRead))
        throw ToolFailure(ExitProblem, *refused + unchanged);
    const bool creating = use == CatalogueUse::Create && chain.Problem == SettingsFileProblem::Missing;
    if (chain.Problem && !creating)
        throw ToolFailure(ExitProblem, Escaped(chain.ProblemPath) + ": " + ProblemWith(chain) + unchanged);
    file.HolderPath = chain.HolderPath;
    file.HolderExists = !creating;
    file.ReadingNotes = ReadingNotesOf(chain);
    // Has to be built before the holder's document is moved out of the chain below.
    file.Catalogue = CatalogueOfChain(chain.Files);
    // When creating, the missing holder was never read and chain.Files has just the redirecting
    // files, so there is nothing to take off.
    if (!creating) {
        file.Holder = std::move(chain.Files.back().Document);
        chain.Files.pop_back();
    }
    std::size_t entries = 0;
    for (const SettingsChainFile &before : chain.Files) {
        // A running total: files with 2 and 3 entries get the ends 2 and 5.
        entries += before.Document.Entries.size();
        file.Redirecting.push_back({before.Path, entries});
    }
    // The holder is off the chain by now, so this is the mark as the redirecting files alone leave
    // it.
    file.MarkBefore = CatalogueOfChain(chain.Files).QuickIndex;
    return file;
}

const std::string &FileOfEntry(const CatalogueFile &file, std::size_t index)
{
    // With ends 2 and 5, index 4 is in the second file and index 5 in the holder. A file without
    // entries repeats the end before it and is never picked. The index is not checked against the
    // catalogue's size, and the reference returned lives as long as the CatalogueFile.
    for (const RedirectingFile &before : file.Redirecting)
        if (index < before.EntriesEnd)
            return before.Path;
    return file.HolderPath;
}
