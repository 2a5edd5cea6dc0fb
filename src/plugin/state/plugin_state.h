// Everything one server activation works with.  It lives on the activation's
// stack; the host's callbacks carry no pointer to it, so ActiveState points
// at the state of the activation in progress.
#ifndef DIRVANE_PLUGIN_STATE_H
#define DIRVANE_PLUGIN_STATE_H

#include "core/settings/files_as_read.h"
#include "core/settings/settings_document.h"
#include "plugin/host/callback_guard.h"
#include "plugin/host/host_services.h"
#include "core/text/owned_text.h"
#include "core/text/ptr_array.h"

#include <cstdint>
#include <optional>
#include <string>

// What the settings files hold, as the panels show it: the catalogue with the
// stored choices, and where it is kept.
struct StoredSettings {
    SettingsDocument Catalogue;
    int ConfigFrom = 0;
    std::string SharedConfigPath;

    friend bool operator==(const StoredSettings &, const StoredSettings &) = default;
};

// Whether the activation shows the main panel (the manager) or builds it
// unseen (the quick switch), which needs nothing that only the panel shows.
enum class MainPanelUse { Shown, Unseen };

struct PluginState : HostServices {
    PanelID MainPanel = nullptr;
    bool MainPanelOpen = false;
    ControlID CurrentContent = nullptr;
    ControlID ContentPathInfo = nullptr;
    ControlID Select = nullptr;
    ControlID AvailableContentDirs = nullptr;
    ControlID Add = nullptr;
    ControlID AddCurrent = nullptr;
    ControlID Duplicate = nullptr;
    ControlID Remove = nullptr;
    ControlID Create = nullptr;
    ControlID ShiftUp = nullptr;
    ControlID ShiftDown = nullptr;
    ControlID ModifyDirs = nullptr;
    ControlID About = nullptr;
    ControlID EntryPathField = nullptr;
    ControlID MarkAsSkipto = nullptr;
    ControlID Comment = nullptr;
    ControlID TestPath = nullptr;
    ControlID EntryModePopup = nullptr;
    ControlID EnvVarField = nullptr;
    ControlID EnvVarPopup = nullptr;
    ControlID ConfigFrom = nullptr;
    ControlID SharedConfigPath = nullptr;
    ControlID Reload = nullptr;
    ControlID StatusLine = nullptr;
    ControlID SetContentDirectory = nullptr;

    PanelID CreatePanel = nullptr;
    bool CreatePanelOpen = false;
    ControlID Base = nullptr;
    ControlID Template = nullptr;
    ControlID SaveExample = nullptr;
    ControlID AddToList = nullptr;
    ControlID ContentRoot = nullptr;
    ControlID CreateStatusLine = nullptr;
    ControlID CreateDirs = nullptr;

    const char *CheckMarkText = nullptr;
    PtrArray Entries;
    std::int32_t SelectedIndex = -1;
    std::int32_t CurrentIndex = -1;
    std::int32_t QuickIndex = -1;
    OwnedText StatusText;
    bool StatusOk = true;
    OwnedText CreateStatusText;
    float CreateProgress = 1.0f;
    PtrArray EnvVarNames;
    // What this activation read from each settings file: a save writes a
    // file only when it would change it, and keeps a backup of a file that
    // could not be read or that someone else changed in the meantime.
    FilesAsRead FilesAsRead;
    // The settings as the last load of a file left them: closing writes
    // nothing while they are unchanged.  None until a file was loaded.
    std::optional<StoredSettings> LoadedSettings;
    // The file the last load could not read whole; empty after a load that
    // read every file.
    std::string UnreadSettingsPath;
    // The state that was active before this one, active again once this
    // one is gone.
    PluginState *PreviousActiveState = nullptr;

    // Acquires the host services, chooses the check-mark text, becomes the
    // ActiveState and, for a panel that is shown, takes the names of the
    // process's environment variables for its variable popup.
    PluginState(HostLookupFunc lookup, LayoutGeneric *genericCommand, MainPanelUse use);
    // Destroys the panels, frees the catalogue and every text, and makes the
    // state active before this one active again.
    ~PluginState();
    PluginState(const PluginState &) = delete;
    PluginState &operator=(const PluginState &) = delete;

    // True when the host gave every table the plug-in needs.
    bool HasHostServices() const;
};

extern PluginState *ActiveState;

// The one way from a host callback to the state: runs the callback's work on
// the state of the activation in progress, if any; nothing it throws
// reaches the host.  Everything below a callback is given the state.
template <class Work> void WithActiveState(Work work) noexcept
{
    if (PluginState *state = ActiveState)
        Guarded([&] { work(*state); });
}

// The same for a callback that returns a value: the fallback without an
// activation in progress or when the work throws.
template <class Result, class Work> Result FromActiveState(Result fallback, Work work) noexcept
{
    PluginState *state = ActiveState;
    return state ? Guarded(fallback, [&] { return work(*state); }) : fallback;
}

#endif
