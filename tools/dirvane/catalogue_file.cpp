#include "catalogue_file.h"

#include "chain_refusal.h"
#include "shown_text.h"
#include "tool_failure.h"

#include "core/catalogue/settings_catalogue.h"
#include "core/path/path_kinds.h"
#include "core/settings/settings_files.h"
#include "core/text/megabytes.h"
#include "os/os_services.h"

namespace {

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
        if (chain.ProblemSize > SettingsFileByteLimit)
            return "the settings file is " + Megabytes(chain.ProblemSize) + ", larger than any catalogue (at most " +
                   Megabytes(SettingsFileByteLimit) + ")";
        return "the settings file holds more than " + std::to_string(SettingsEntryLimit) +
               " entries, more than any catalogue";
    case SettingsFileProblem::NoAnswer:
        return FaultReason(FileFault::NoAnswer);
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
    if (DirectoryExists(chain.ProblemPath.c_str()))
        return "is a folder, not a settings file";
    return ProblemText(chain) + " (" + FaultReason(chain.ProblemFault) + ")";
}

} // namespace

CatalogueFile LoadCatalogue(const std::string &settingsPath, CatalogueUse use)
{
    CatalogueFile file;
    // No default shared file: a redirection without one is refused below.
    SettingsChain chain = ReadSettingsChain(settingsPath, "", file.FilesAsRead);
    const std::string unchanged = use == CatalogueUse::Read ? "" : "; nothing was changed";
    if (const std::optional<std::string> refused = ChainRefusal(chain, file.FilesAsRead))
        throw ToolFailure(ExitProblem, *refused + unchanged);
    const bool creating = use == CatalogueUse::Create && chain.Problem == SettingsFileProblem::Missing;
    if (chain.Problem && !creating)
        throw ToolFailure(ExitProblem, Escaped(chain.ProblemPath) + ": " + ProblemWith(chain) + unchanged);
    file.HolderPath = chain.HolderPath;
    file.HolderExists = !creating;
    file.Catalogue = CatalogueOfChain(chain.Files);
    if (!creating) {
        file.Holder = std::move(chain.Files.back().Document);
        chain.Files.pop_back();
    }
    std::size_t entries = 0;
    for (const SettingsChainFile &before : chain.Files) {
        entries += before.Document.Entries.size();
        file.Redirecting.push_back({before.Path, entries});
    }
    file.MarkBefore = CatalogueOfChain(chain.Files).QuickIndex;
    return file;
}

std::size_t FindEntry(const CatalogueFile &file, std::string_view reference)
{
    if (const std::optional<std::size_t> index = FindSettingsEntry(file.Catalogue, reference))
        return *index;
    throw ToolFailure(ExitWrongUse,
                      Escaped(file.HolderPath) + ": no entry answers to " + Quoted(reference) + " (see dirvane list)");
}

const std::string &FileOfEntry(const CatalogueFile &file, std::size_t index)
{
    for (const RedirectingFile &before : file.Redirecting)
        if (index < before.EntriesEnd)
            return before.Path;
    return file.HolderPath;
}
