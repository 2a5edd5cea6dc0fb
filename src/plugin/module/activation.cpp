#include "plugin/module/activation.h"

#include "plugin/settings/settings_location.h"
#include "plugin/state/plugin_state.h"
#include "plugin/panels/main/main_panel.h"
#include "plugin/scenes/scene_loading.h"
#include "plugin/switching/switch_to_selected.h"

#include <optional>

namespace {

// Runs one activation's work on a fresh state.  Nothing may escape into the
// host: a failure inside ends the activation with a message saying why,
// when the host's messages were found.
template <class Work>
int RunActivation(int version, HostLookupFunc lookup, void *local, MainPanelUse use, Work work)
{
    // Every version from Layout 6's to 2025's starts with the six fields read here.
    if (version < GENERIC_VERSION_OLDEST || version > GENERIC_VERSION_NEWEST)
        return ACTIVATE_BAD_VERSION;
    std::optional<PluginState> state;
    GuardedReporting(
        [&] {
            state.emplace(lookup, static_cast<LayoutGeneric *>(local), use);
            if (!state->HasHostServices())
                ShowError(*state, "Dirvane Error:  Layout does not offer the services Dirvane needs");
            else if (BuildMainPanel(*state))
                work(*state);
        },
        [&](const char *why) {
            if (state)
                ShowError(*state, "Dirvane Error:  Dirvane stopped because of a failure", why);
        });
    return ACTIVATE_OK;
}

} // namespace

int HOST_CALL ManagerActivate(int version, HostLookupFunc lookup, void *local, void *)
{
    return RunActivation(version, lookup, local, MainPanelUse::Shown, [](PluginState &state) {
        LoadSettingsAtBuild(state);
        RunManagerPanel(state);
    });
}

// The quick switch shows no list: of the stored catalogue it takes only the
// marked entry, and tests only that entry's directory.
int HOST_CALL QuickSwitchActivate(int version, HostLookupFunc lookup, void *local, void *)
{
    return RunActivation(version, lookup, local, MainPanelUse::Unseen, [](PluginState &state) {
        const MarkedEntry marked = ReadStoredMarkedEntry(state);
        if (marked.CatalogueSize > 0)
            SwitchToEntry(state, marked.Entry.get());
    });
}

// A render node runs no commands and shows no requester: there it does nothing.
int HOST_CALL SceneLoadActivate(int version, HostLookupFunc lookup, void *local, void *)
{
    return RunActivation(version, lookup, local, MainPanelUse::Unseen, [](PluginState &state) {
        if (!OnRenderNode(state.HostLookup))
            LoadSceneInItsContentDir(state);
    });
}
