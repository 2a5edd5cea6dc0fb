#include "catalogue_file.h"

#include "tool_failure.h"

#include "core/catalogue/settings_catalogue.h"
#include "core/settings/settings_files.h"

namespace {

// A size in whole megabytes, rounded up: a file over the limit never reads as within it.
std::string Megabytes(std::uint64_t bytes)
{
    constexpr std::uint64_t Megabyte = 1 << 20;
    return std::to_string((bytes + Megabyte - 1) / Megabyte) + " MB";
}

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
    case SettingsFileProblem::RedirectLoop:
        break;
    }
    return "the settings files redirect to each other in a loop";
}

} // namespace

CatalogueFile LoadCatalogue(const std::string &settingsPath, CatalogueUse use)
{
    CatalogueFile file;
    SettingsChain chain = ReadSettingsChain(settingsPath, DefaultSharedSettingsName, file.FilesAsRead);
    const bool creating = use == CatalogueUse::Edit && chain.Problem == SettingsFileProblem::Missing;
    if (chain.Problem && !creating) {
        // With no file named, the problem concerns the file that redirected.
        const std::string &concerned = chain.ProblemPath.empty() ? settingsPath : chain.ProblemPath;
        const std::string why =
            chain.Problem == SettingsFileProblem::CannotOpen ? " (" + FaultReason(chain.ProblemFault) + ")" : "";
        throw ToolFailure(ExitProblem, concerned + ": " + ProblemText(chain) + why +
                                           (use == CatalogueUse::Edit ? "; nothing was changed" : ""));
    }
    file.HolderPath = chain.HolderPath;
    file.Catalogue = CatalogueOfChain(chain.Files);
    if (!creating) {
        file.Holder = std::move(chain.Files.back().Document);
        chain.Files.pop_back();
    }
    const SettingsDocument before = CatalogueOfChain(chain.Files);
    file.EntriesBefore = before.Entries.size();
    file.MarkBefore = before.QuickIndex;
    return file;
}

std::size_t FindEntry(const CatalogueFile &file, std::string_view reference)
{
    if (const std::optional<std::size_t> index = FindSettingsEntry(file.Catalogue, reference))
        return *index;
    throw ToolFailure(ExitWrongUse,
                      file.HolderPath + ": no entry answers to '" + std::string(reference) + "' (see dirvane list)");
}
