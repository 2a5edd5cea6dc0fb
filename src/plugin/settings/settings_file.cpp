/*
 * Moves the settings between files on disk and the catalogue and controls of ActiveState. A load
 * turns a file's bytes into a SettingsDocument, empties the old catalogue, applies the document
 * and, if it redirects, repeats the reading for the shared file before the panels are refreshed. A
 * save goes the other way, from the panels into a document and then into bytes for
 * WriteSettingsFile. The two meet in FilesRead: the load records there what it found in each file,
 * and the writing code consults that record before it replaces one.
 */
#include "plugin/settings/settings_file.h"

#include "core/catalogue/catalogue.h"
#include "core/settings/settings_document.h"
#include "os/os_services.h"
#include "plugin/settings/settings_location.h"
#include "plugin/settings/settings_write.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/view/base_choice.h"
#include "plugin/view/selection_refresh.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *FailureMessage(SettingsReadFailure failure)
{
    switch (failure) {
    case SettingsReadFailure::NotASettingsFile:
        return "Dirvane Error:  File is not a Dirvane config";
    case SettingsReadFailure::UnsupportedVersion:
        return "Dirvane Error:  Unsupported config file version";
    case SettingsReadFailure::ReadError:
        // A read error shares the general message below, which also serves a value outside the
        // enum.
        break;
    }
    return "Dirvane Error:  File I/O error occured while reading config";
}

void EmptyForLoad(PluginState &state)
{
    // Both indices point into the catalogue that is about to go, so they become -1, meaning no
    // entry.
    state.SelectedIndex = -1;
    state.CurrentIndex = -1;
    EmptyCatalogue(state.Entries);
    state.Entries.Reset(PtrArray::InitialCapacity);
    SetControlInt(state, state.AvailableContentDirs, CTL_VALUE, -1);
    SetControlInt(state, state.ConfigFrom, CTL_VALUE, 0);
}

std::unique_ptr<ContentDirEntry> EntryFrom(const SettingsEntry &read)
{
    auto entry = std::make_unique<ContentDirEntry>();
    // A null text stays apart from an empty one; CatalogueDocument keeps the same distinction on
    // the way back to the file.
    SetString(entry->Name, read.Name ? read.Name->c_str() : nullptr);
    entry->Mode = read.Mode;
    SetString(entry->Path, read.Path ? read.Path->c_str() : nullptr);
    SetString(entry->EnvVar, read.EnvVar ? read.EnvVar->c_str() : nullptr);
    // Runs last, when the entry already has its mode, path and variable.
    UpdateExists(*entry);
    return entry;
}

// Puts the values the file held into the catalogue and the controls.
void Apply(PluginState &state, const SettingsDocument &document)
{
    // A value the document lacks leaves the control or field alone, so a shared file without a
    // template does not wipe one that the redirecting file gave.
    if (document.RemotePath)
        SetControlText(state, state.SharedConfigPath, document.RemotePath->c_str());
    if (document.QuickIndex)
        state.QuickIndex = *document.QuickIndex;
    if (document.CreateBase)
        SetControlInt(state, state.Base, CTL_VALUE, *document.CreateBase);
    if (document.CreateTemplate)
        SetControlText(state, state.Template, document.CreateTemplate->c_str());
    // Appending keeps the file's order, which matters because QuickIndex is a position in the
    // catalogue.
    for (const SettingsEntry &entry : document.Entries)
        AppendEntry(state.Entries, EntryFrom(entry));
}

// After a complete load: the panels show what was read.
void ShowLoaded(PluginState &state)
{
    RefreshEntryControls(nullptr, nullptr);
    ApplyConfigFrom(nullptr, nullptr);
    SelectCurrentEntry(state.Select, nullptr);
    ApplyBaseChoice(state.Base, nullptr);
}

// The files being read, outermost first: a redirection back into one of
// them would never end.
using ReadChain = std::vector<std::string>;

// Calls itself once for each redirection. Nested is true for a file reached from another, and
// chain holds the keys of the files already passed through.
bool Load(PluginState &state, const char *path, bool nested, ReadChain &chain)
{
    if (!path || !*path)
        return false;
    // Upper case makes two spellings of one path that differ only in case the same key, both in
    // the chain and in FilesRead.
    const std::string key = UpperCase(path);
    // If A redirects to B and B back to A, the third call finds A's key in the chain {A, B} and
    // stops there.
    if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
        ShowError(state, "Dirvane Error:  Config files redirect to each other in a loop", path);
        return false;
    }
    if (!PathExists(path)) {
        ShowError(state, "Dirvane Error:  Config file doesn't exist", path);
        return false;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        // Recorded as failed and without bytes, so that a later save to this path does not take
        // the file as known and replace it without a backup.
        state.FilesRead[key] = {std::nullopt, true};
        ShowError(state, "Dirvane Error:  Unable to open config file", path);
        return false;
    }
    const SettingsDocument document = ReadSettingsDocument(*bytes);
    state.FilesRead[key] = {bytes, document.Failure.has_value()};
    // These two failures return before anything is emptied or applied, so an outermost file that
    // is no usable config costs the user nothing of the present catalogue.
    if (document.Failure == SettingsReadFailure::NotASettingsFile ||
        document.Failure == SettingsReadFailure::UnsupportedVersion) {
        ShowError(state, FailureMessage(*document.Failure), path);
        return false;
    }
    // Only the outermost file empties the catalogue; emptying again for a shared file would throw
    // away what the redirecting file has just supplied.
    if (!nested)
        EmptyForLoad(state);
    // Comes before the second look at Failure: after a read error, whatever the document holds up
    // to that point is still applied, though the load then counts as failed and ShowLoaded does
    // not run.
    Apply(state, document);
    if (document.Failure) {
        ShowError(state, FailureMessage(*document.Failure), path);
        return false;
    }
    if (document.UseRemotePath) {
        // EmptyForLoad has set the popup to 0, so a redirection must set it to 1, the shared
        // choice.
        SetControlInt(state, state.ConfigFrom, CTL_VALUE, 1);
        // Taken from the control, where Apply has just put the document's RemotePath if it had
        // one.
        const std::string shared = GetControlText(state, state.SharedConfigPath);
        chain.push_back(key);
        // ShowLoaded is left to the last file of the chain, so the panels are refreshed once, with
        // the final catalogue.
        return Load(state, shared.c_str(), true, chain);
    }
    ShowLoaded(state);
    return true;
}

// The document of the catalogue and the stored choices, as the panels hold them now.
SettingsDocument CatalogueDocument(PluginState &state)
{
    SettingsDocument document;
    // No mark is left out of the document rather than stored as -1.
    if (state.QuickIndex != -1)
        document.QuickIndex = state.QuickIndex;
    document.CreateBase = GetControlInt(state, state.Base, CTL_VALUE);
    const std::string templatePath = GetControlText(state, state.Template);
    if (!templatePath.empty())
        document.CreateTemplate = templatePath;
    for (std::uint32_t i = 0; i < state.Entries.Count; ++i) {
        const ContentDirEntry &entry = *state.Entries.At<ContentDirEntry>(i);
        auto text = [](const OwnedText &owned) {
            return owned ? std::optional<std::string>(owned.get()) : std::nullopt;
        };
        document.Entries.push_back({text(entry.Name), entry.Mode, text(entry.Path), text(entry.EnvVar)});
    }
    return document;
}

} // namespace

bool LoadSettings(const char *path, bool nested)
{
    PluginState *state = ActiveState;
    if (!state)
        return false;
    ReadChain chain;
    return Load(*state, path, nested, chain);
}

bool SaveSettings(const char *localPath, const char *sharedPath)
{
    PluginState *state = ActiveState;
    if (!state)
        return false;
    const std::string catalogue = WriteSettingsDocument(CatalogueDocument(*state));
    if (!sharedPath)
        return WriteSettingsFile(*state, localPath, catalogue);
    // The shared file first: the local file turns into a redirection only
    // once the catalogue is safe where it points.
    if (!WriteSettingsFile(*state, sharedPath, catalogue))
        return false;
    // Holds just the path and the flag, no entries, so the next load takes its catalogue from the
    // shared file instead of appending two copies.
    SettingsDocument redirection;
    redirection.RemotePath = sharedPath;
    redirection.UseRemotePath = true;
    return WriteSettingsFile(*state, localPath, WriteSettingsDocument(redirection));
}
