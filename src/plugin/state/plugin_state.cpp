/*
 * Sets up and takes down the state of one activation. The active states form a stack linked by
 * PreviousActiveState: a nested activation takes over ActiveState and hands it back when it ends,
 * so states must be destroyed in reverse order of their creation.
 */
#include "plugin/state/plugin_state.h"

#include "core/catalogue/catalogue.h"
#include "plugin/state/check_mark.h"
#include "core/environment/environment_names.h"

PluginState *ActiveState = nullptr;

PluginState::PluginState(HostLookupFunc lookup, LayoutGeneric *genericCommand, MainPanelUse use)
{
    static_cast<HostServices &>(*this) = AcquireHostServices(lookup, genericCommand);
    // This lookup returns a number in the pointer itself, so it is converted, not dereferenced.
    const auto productWord = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(lookup(HOST_PRODUCT_GLOBAL, LOOKUP_TRANSIENT)));
    CheckMarkText = ChooseCheckMarkText(productWord);
    if (use == MainPanelUse::Shown)
        TakeEnvVarNames(EnvVarNames);
    // Only a state built whole becomes the active one.
    PreviousActiveState = ActiveState;
    ActiveState = this;
}

PluginState::~PluginState()
{
    // The panels go first, while ActiveState and the texts that callbacks may draw are still in
    // place.
    if (PanelServices) {
        if (MainPanel)
            PanelServices->destroy(MainPanel);
        if (CreatePanel)
            PanelServices->destroy(CreatePanel);
    }
    EmptyCatalogue(Entries);
    FreeEnvVarNames(EnvVarNames);
    StatusText.reset();
    CreateStatusText.reset();
    ActiveState = PreviousActiveState;
    Entries.Release();
    EnvVarNames.Release();
}

bool PluginState::HasHostServices() const
{
    return Messages && DirectoryInfo && PanelServices && PanelServices->drawFuncs;
}
