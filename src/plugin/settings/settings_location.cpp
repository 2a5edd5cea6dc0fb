/*
 * Decides which file the settings come from and when they are read and written around a run of the
 * manager panel. Building the panel loads the local file if it exists; closing it switches to the
 * selected entry and then saves, locally or through the shared file, as the "Config From" popup
 * says at that moment. The quick switch starts from the same local path but asks only for the
 * marked entry. The control callbacks reach the state through WithActiveState, so they do nothing
 * without an activation in progress.
 */
#include "plugin/settings/settings_location.h"

#include "os/os_services.h"
#include "plugin/host/callback_guard.h"
#include "plugin/settings/catalogue_storage.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/switching/switch_to_selected.h"
#include "plugin/view/status_line.h"

namespace {

void ReportNoSettingsPath(const PluginState &state)
{
    ShowError(state, "Dirvane Error:  Settings path invalid; unable to load config",
              "Any changes to content directory entries will not be saved.");
}

bool SharedMode(const PluginState &state)
{
    return GetControlInt(state, state.ConfigFrom, CTL_VALUE) == SharedSettingsChoice;
}

// Writes the settings unless the user changed nothing since they were read;
// then no file is touched, and one that could not be read whole stays as it
// is, which the user is told.
void SaveAfterClose(PluginState &state, const std::string &localPath)
{
    // LoadedSettings is empty until a file has been loaded, so a user without a settings file gets
    // one at the first close even with nothing changed.
    if (state.LoadedSettings && *state.LoadedSettings == StoredSettingsNow(state)) {
        // Reached only when nothing changed; with changes the save goes ahead, and
        // WriteSettingsFile keeps the unreadable file as a backup first.
        if (!state.UnreadSettingsPath.empty())
            ShowError(state, "Dirvane:  Nothing was saved, as the config could not be read whole",
                      state.UnreadSettingsPath.c_str());
        return;
    }
    if (SharedMode(state)) {
        const std::string shared = GetControlText(state, state.SharedConfigPath);
        SaveSettings(state, localPath.c_str(), shared.c_str());
    } else {
        SaveSettings(state, localPath.c_str(), nullptr);
    }
}

void Reload(PluginState &state)
{
    // Remembered before the load, because loading can move the popup itself.
    const int configFrom = GetControlInt(state, state.ConfigFrom, CTL_VALUE);
    std::optional<std::string> path;
    if (configFrom == SharedSettingsChoice) {
        path = GetControlText(state, state.SharedConfigPath);
    } else {
        path = LocalSettingsPath(state);
        // Returns before the load, so the catalogue in the panel stays as it is.
        if (!path) {
            ReportNoSettingsPath(state);
            SetStatus(state, "Error loading settings", false);
            return;
        }
    }
    const bool loaded = LoadSettings(state, path->c_str());
    SetStatus(state, loaded ? "Settings Loaded Successfully" : "Error loading settings", loaded);
    // Puts the user's choice back: a shared file that redirects nowhere would otherwise leave the
    // popup at local after a reload with choice 1, and closing would save to the wrong place.
    SetControlInt(state, state.ConfigFrom, CTL_VALUE, configFrom);
    // Must follow the restored choice, since it reads the popup to decide whether the path field
    // is ghosted.
    ApplyConfigFrom(state);
}

} // namespace

std::optional<std::string> LocalSettingsPath(const PluginState &state)
{
    const std::optional<std::string> directory = HostDirectory(state, HOST_DIR_SETTINGS);
    if (!directory)
        return std::nullopt;
    return LocalSettingsPathIn(directory->c_str());
}

namespace {

// The local settings file when it exists; none otherwise.
std::optional<std::string> StoredSettingsPath(const PluginState &state)
{
    std::optional<std::string> path = LocalSettingsPath(state);
    // A missing file is normal, for instance on a first run, so it becomes no path here instead of
    // reaching the load, which would show it as an error.
    if (path && !PathExists(path->c_str()))
        path.reset();
    return path;
}

} // namespace

void LoadSettingsAtBuild(PluginState &state)
{
    // A load that reads a file to its end looks up the current entry; without
    // one, the lookup runs here, so that it runs once at every opening.
    const std::optional<std::string> path = StoredSettingsPath(state);
    if (!path || !LoadSettings(state, path->c_str()))
        SelectCurrentEntry(state, CurrentEntryUse::SelectInList);
}

MarkedEntry ReadStoredMarkedEntry(PluginState &state)
{
    const std::optional<std::string> path = StoredSettingsPath(state);
    // Without a file the result is a size of zero and a null entry.
    return path ? ReadMarkedEntry(state, path->c_str()) : MarkedEntry{};
}

std::vector<SettingsEntry> ReadStoredCatalogueEntries(PluginState &state)
{
    const std::optional<std::string> path = StoredSettingsPath(state);
    return path ? ReadCatalogueEntries(state, path->c_str()) : std::vector<SettingsEntry>{};
}

void RunManagerPanel(PluginState &state)
{
    // Looked up before the panel opens, so the user learns that changes will not be kept before
    // making them.
    const std::optional<std::string> localPath = LocalSettingsPath(state);
    if (!localPath)
        ReportNoSettingsPath(state);
    RunPanelModally(state, state.MainPanel, state.MainPanelOpen);
    // Runs whether or not there is a path to save to, as the switch does not depend on the
    // settings file.
    SwitchToSelected(state);
    // Without a local path even the shared choice saves nothing, because the local file has to
    // hold the redirection.
    if (localPath) {
        GuardedReporting([&] { SaveAfterClose(state, *localPath); },
                         [&](const char *why) { ShowSaveFailure(state, why, *localPath); });
    }
}

void ApplyConfigFrom(PluginState &state)
{
    const bool local = GetControlInt(state, state.ConfigFrom, CTL_VALUE) == LocalSettingsChoice;
    DrawControl(state, state.SharedConfigPath, local ? DRAW_GHOST : DRAW_RENDER);
}

void HOST_CALL ApplyConfigFrom(ControlID, void *)
{
    WithActiveState([](PluginState &state) { ApplyConfigFrom(state); });
}

void HOST_CALL RestoreSharedConfigPath(ControlID, void *)
{
    WithActiveState([](PluginState &state) {
        if (GetControlText(state, state.SharedConfigPath).empty())
            SetControlText(state, state.SharedConfigPath, DefaultSharedSettingsName);
    });
}

void HOST_CALL ReloadSettings(ControlID, void *)
{
    WithActiveState(Reload);
}
