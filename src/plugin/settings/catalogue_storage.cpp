#include "plugin/settings/catalogue_storage.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/settings_catalogue.h"
#include "core/environment/environment_values.h"
#include "core/settings/settings_files.h"
#include "core/text/line_numbers.h"
#include "os/os_services.h"
#include "plugin/settings/settings_location.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/view/base_choice.h"
#include "plugin/view/no_answer_messages.h"
#include "plugin/view/selection_refresh.h"

#include <memory>
#include <string>

namespace {

constexpr const char *CutTextsMessage =
    "Dirvane:  Texts of the config file longer than 510 bytes were cut after the last whole character";
static_assert(EntryTextLimit == 510, "the message names the limit");

const char *ProblemMessage(SettingsFileProblem problem)
{
    switch (problem) {
    case SettingsFileProblem::NoPath:
        return nullptr;
    case SettingsFileProblem::Missing:
        return "Dirvane Error:  Config file doesn't exist";
    case SettingsFileProblem::CannotOpen:
        return "Dirvane Error:  Unable to open config file";
    case SettingsFileProblem::NotASettingsFile:
        return "Dirvane Error:  File is not a Dirvane config";
    case SettingsFileProblem::UnsupportedVersion:
        return "Dirvane Error:  Unsupported config file version";
    case SettingsFileProblem::ReadError:
        return "Dirvane Error:  File I/O error occured while reading config";
    case SettingsFileProblem::TooLarge:
        return "Dirvane Error:  Config file is too large";
    case SettingsFileProblem::NoAnswer:
        return SettingsNoAnswerMessage;
    case SettingsFileProblem::Device:
        return "Dirvane Error:  Config file is a device, not a file";
    case SettingsFileProblem::RedirectLoop:
        break;
    }
    return "Dirvane Error:  Config files redirect to each other in a loop";
}

void EmptyForLoad(PluginState &state)
{
    state.SelectedIndex = -1;
    state.CurrentIndex = -1;
    EmptyCatalogue(state.Entries);
    state.Entries.Reset(PtrArray::InitialCapacity);
    SetControlInt(state, state.AvailableContentDirs, CTL_VALUE, -1);
    SetControlInt(state, state.ConfigFrom, CTL_VALUE, LocalSettingsChoice);
}

// Puts the values one file held into the catalogue and the controls; false
// when an entry could not be kept (memory ran out), which cuts the reading.
bool Apply(PluginState &state, const SettingsDocument &document)
{
    if (document.RemotePath)
        SetControlText(state, state.SharedConfigPath, document.RemotePath->c_str());
    if (document.QuickIndex)
        state.QuickIndex = *document.QuickIndex;
    if (document.CreateBase)
        SetControlInt(state, state.Base, CTL_VALUE, *document.CreateBase);
    if (document.CreateTemplate)
        SetControlText(state, state.Template, document.CreateTemplate->c_str());
    for (const SettingsEntry &entry : document.Entries) {
        if (!AppendEntry(state.Entries, CatalogueEntryFrom(entry)))
            return false;
    }
    if (document.UseRemotePath)
        SetControlInt(state, state.ConfigFrom, CTL_VALUE, SharedSettingsChoice);
    return true;
}

// Every file of a reading that stopped short counts as unread: a save keeps
// it before replacing it, since its catalogue was never seen whole.
void MarkUnread(PluginState &state, const SettingsChain &chain)
{
    for (const SettingsChainFile &file : chain.Files)
        state.FilesAsRead[UpperCase(file.Path)].ReadFailed = true;
}

// After a complete load: the panels show what was read.
void ShowLoaded(PluginState &state)
{
    RefreshEntryControls(state);
    ApplyConfigFrom(state);
    SelectCurrentEntry(state, CurrentEntryUse::SelectInList);
    ApplyBaseChoice(state);
}

// The document of the catalogue and the stored choices, as the panels hold them now.
SettingsDocument CatalogueDocument(PluginState &state)
{
    SettingsDocument document;
    if (state.QuickIndex != -1)
        document.QuickIndex = state.QuickIndex;
    document.CreateBase = GetControlInt(state, state.Base, CTL_VALUE);
    const std::string templatePath = GetControlText(state, state.Template);
    if (!templatePath.empty())
        document.CreateTemplate = templatePath;
    document.Entries.reserve(state.Entries.Count);
    for (std::uint32_t i = 0; i < state.Entries.Count; ++i)
        document.Entries.push_back(SettingsEntryFrom(*state.Entries.At<ContentDirEntry>(i)));
    return document;
}

const char *BackupMessage(SettingsBackupReason reason)
{
    switch (reason) {
    case SettingsBackupReason::Unreadable:
        return "Dirvane:  The config file could not be read; it was kept as a backup";
    case SettingsBackupReason::ChangedSinceRead:
        return "Dirvane:  The config file was changed by someone else; their version was kept as a backup";
    case SettingsBackupReason::NotRead:
        break;
    }
    return "Dirvane:  The config file held a catalogue Dirvane had not read; it was kept as a backup";
}

// Writes one file, telling the user of a backup it needed, of entries kept
// in two versions, or of a failure and why.
bool Save(PluginState &state, const std::string &path, const SettingsDocument &document)
{
    const SettingsSave save = SaveSettingsFile(path, document, state.FilesAsRead);
    if (save.BackupPath)
        ShowError(state, BackupMessage(save.BackupReason), save.BackupPath->c_str());
    if (save.BothVersionsKept > 0)
        ShowError(state, "Dirvane:  Someone else changed the same entries meanwhile; both versions were kept",
                  path.c_str());
    if (!save.Saved)
        ShowSaveFailure(state, FaultReason(save.Fault, path, save.LockHolder), path);
    return save.Saved;
}

// Reads the file and the files it redirects to; a redirection without a
// path of its own goes where "Shared Config Path" says.
SettingsChain ReadChain(PluginState &state, const char *path, ChainEntries entries = ChainEntries::Kept)
{
    return ReadSettingsChain(path ? path : "", GetControlText(state, state.SharedConfigPath), state.FilesAsRead, entries);
}

// Tells the user of texts a file held that were too long for an entry and
// were cut: the file's path and the lines.
void ReportCutTexts(PluginState &state, const SettingsChain &chain)
{
    for (const SettingsChainFile &file : chain.Files) {
        if (file.CutLines.empty())
            continue;
        ShowError(state, CutTextsMessage, (file.Path + ", " + LineList(file.CutLines)).c_str());
    }
}

// Shows why the chain could not be read to its end, with the file's path.
void ReportProblem(PluginState &state, const SettingsChain &chain)
{
    if (const char *message = chain.Problem ? ProblemMessage(*chain.Problem) : nullptr)
        ShowError(state, message, chain.ProblemPath.c_str());
}

// Whether the two paths name one file, as far as the file's server tells
// within the wait; one that does not answer is taken for another file.
bool NamesTheSameFile(const std::string &a, const std::string &b)
{
    return AnswerWithin<bool>(AnswerWaitMilliseconds, [a, b] { return FileKey(a.c_str()) == FileKey(b.c_str()); })
        .value_or(false);
}

} // namespace

void ShowSaveFailure(const PluginState &state, const std::string &why, const std::string &path)
{
    ShowError(state, ("Dirvane Error:  Unable to save config (" + why + ")").c_str(), path.c_str());
}

StoredSettings StoredSettingsNow(PluginState &state)
{
    return {CatalogueDocument(state), GetControlInt(state, state.ConfigFrom, CTL_VALUE),
            GetControlText(state, state.SharedConfigPath)};
}

bool LoadSettings(PluginState &state, const char *path)
{
    const SettingsChain chain = ReadChain(state, path);
    if (!chain.Files.empty())
        EmptyForLoad(state);
    ReportCutTexts(state, chain);
    // One reading of the environment serves every variable entry of the load.
    const EnvironmentValues environment = EnvironmentValues::Current();
    const SettingsChainFile *cut = nullptr; // the file whose entries could not all be kept
    for (const SettingsChainFile &file : chain.Files) {
        if (!Apply(state, file.Document)) {
            cut = &file;
            break;
        }
    }
    StartExistsTests(state.Entries, environment);
    CollectExistsTests(state.Entries,
                       std::chrono::steady_clock::now() + std::chrono::milliseconds(ListAnswerWaitMilliseconds));
    if (chain.Problem || cut)
        MarkUnread(state, chain);
    // What closing compares with: the settings as this load left them.  A
    // load that read no file changed nothing, so an earlier load's stand;
    // without one (the file the panel opened with is unreadable), what the
    // panel holds now does.
    if (!chain.Files.empty() || (!state.LoadedSettings && !chain.ProblemPath.empty()))
        state.LoadedSettings = StoredSettingsNow(state);
    if (chain.Problem) {
        ReportProblem(state, chain);
        state.UnreadSettingsPath = chain.ProblemPath;
        return false;
    }
    if (cut) {
        ShowError(state, ProblemMessage(SettingsFileProblem::ReadError), cut->Path.c_str());
        state.UnreadSettingsPath = cut->Path;
        return false;
    }
    state.UnreadSettingsPath.clear();
    ShowLoaded(state);
    return true;
}

MarkedEntry ReadMarkedEntry(PluginState &state, const char *path)
{
    const SettingsChain chain = ReadChain(state, path, ChainEntries::Counted);
    ReportProblem(state, chain);
    const ChainMark mark = MarkOfChain(chain, state.FilesAsRead);
    return {mark.EntryCount, mark.Marked ? CatalogueEntryFrom(*mark.Marked) : nullptr};
}

std::vector<SettingsEntry> ReadCatalogueEntries(PluginState &state, const char *path)
{
    const SettingsChain chain = ReadChain(state, path);
    ReportProblem(state, chain);
    std::vector<SettingsEntry> entries;
    for (const SettingsChainFile &file : chain.Files)
        entries.insert(entries.end(), file.Document.Entries.begin(), file.Document.Entries.end());
    return entries;
}

bool SaveSettings(PluginState &state, const char *localPath, const char *sharedPath)
{
    const std::string local = localPath ? localPath : "";
    const SettingsDocument catalogue = CatalogueDocument(state);
    // A local file that redirected to itself would hold no catalogue at all:
    // the catalogue stays in it, however the shared path spells it.
    if (!sharedPath || NamesTheSameFile(sharedPath, local))
        return Save(state, local, catalogue);
    // The shared file first: the local file turns into a redirection only
    // once the catalogue is safe where it points.
    if (!Save(state, sharedPath, catalogue))
        return false;
    SettingsDocument redirection;
    redirection.RemotePath = sharedPath;
    redirection.UseRemotePath = true;
    return Save(state, local, redirection);
}
