#include "plugin/module/activation.h"

#include "plugin/settings/settings_location.h"
#include "plugin/state/plugin_state.h"
#include "plugin/panels/main/main_panel.h"
#include "plugin/switching/switch_to_selected.h"
#include "plugin/view/selection_refresh.h"

namespace {

// Runs one activation's work on a fresh state.  Nothing may escape into the
// host, so a failure inside ends the activation quietly.
template <class Work> int RunActivation(int version, HostLookupFunc lookup, void *local, Work work)
{
    if (version != GENERIC_INTERFACE_VERSION)
        return 1;
    try {
        PluginState state(lookup, static_cast<LayoutGeneric *>(local));
        if (!state.HasHostServices()) {
            ShowError(state, "Dirvane Error:  Layout does not offer the services Dirvane needs");
            return 0;
        }
        if (BuildMainPanel(state))
            work(state);
    } catch (...) {
    }
    return 0;
}

} // namespace

int HOST_CALL ManagerActivate(int version, HostLookupFunc lookup, void *local, void *)
{
    return RunActivation(version, lookup, local, [](PluginState &state) { RunManagerPanel(state); });
}

int HOST_CALL QuickSwitchActivate(int version, HostLookupFunc lookup, void *local, void *)
{
    return RunActivation(version, lookup, local, [](PluginState &state) {
        SetControlInt(state, state.AvailableContentDirs, CTL_VALUE, state.QuickIndex);
        RefreshEntryControls(nullptr, nullptr);
        SwitchToSelected(nullptr, nullptr);
    });
}
