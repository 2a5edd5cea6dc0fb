#include "catalogue_file.h"

#include "tool_failure.h"

#include "core/catalogue/settings_catalogue.h"
#include "core/settings/settings_files.h"

namespace {

std::string ProblemText(SettingsFileProblem problem)
{
    switch (problem) {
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
        throw ToolFailure(ExitProblem, concerned + ": " + ProblemText(*chain.Problem) + why +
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
