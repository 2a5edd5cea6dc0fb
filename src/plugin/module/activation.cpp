#include "plugin/module/activation.h"

#include "plugin/settings/settings_location.h"
#include "plugin/state/plugin_state.h"
#include "plugin/panels/main/main_panel.h"
#include "plugin/switching/switch_to_selected.h"

namespace {

// Runs one activation's work on a fresh state.  Nothing may escape into the
// host, so a failure inside ends the activation quietly.
template <class Work>
int RunActivation(int version, HostLookupFunc lookup, void *local, MainPanelUse use, Work work)
{
    // Every version from Layout 6's to 2025's starts with the six fields read here.
    if (version < GENERIC_VERSION_OLDEST || version > GENERIC_VERSION_NEWEST)
        return ACTIVATE_BAD_VERSION;
    try {
        PluginState state(lookup, static_cast<LayoutGeneric *>(local), use);
        if (!state.HasHostServices()) {
            ShowError(state, "Dirvane Error:  Layout does not offer the services Dirvane needs");
            return ACTIVATE_OK;
        }
        if (BuildMainPanel(state))
            work(state);
    } catch (...) {
    }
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
