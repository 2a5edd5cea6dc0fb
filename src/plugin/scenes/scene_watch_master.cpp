/*
 * Connects the scene watch to Layout as a master plug-in. SceneWatchActivate stores the host's
 * lookup as the record's private pointer, CreateWatch receives it back and keeps it in a new
 * SceneWatch, and WatchEvent builds a short-lived PluginState from it for each completed scene
 * load. The host holds the instance from CreateWatch until DestroyWatch deletes it; the reload
 * mark is what it carries from one event to the next.
 */
#include "plugin/scenes/scene_watch_master.h"

#include "plugin/host/callback_guard.h"
#include "plugin/panels/main/main_panel.h"
#include "plugin/scenes/scene_watch.h"
#include "plugin/state/plugin_state.h"

#include <new>

namespace {

SceneWatch *Watch(MasterInstance instance)
{
    return static_cast<SceneWatch *>(instance);
}

MasterInstance HOST_CALL CreateWatch(void *priv, void *, HostError *error)
{
    // The non-throwing form turns lack of memory into a null instance and a message, so no
    // exception leaves this callback.
    auto *watch = new (std::nothrow) SceneWatch;
    if (!watch) {
        if (error)
            *error = "Dirvane: not enough memory for the scene watch";
        return nullptr;
    }
    watch->Lookup = reinterpret_cast<HostLookupFunc>(priv);
    return watch;
}

void HOST_CALL DestroyWatch(MasterInstance instance)
{
    delete Watch(instance);
}

// A copy watches on its own: it starts with no reload of its own.
HostError HOST_CALL CopyWatch(MasterInstance, MasterInstance)
{
    return nullptr;
}

// The watch keeps nothing in scenes.
HostError HOST_CALL LoadWatch(MasterInstance, const LoadState *)
{
    return nullptr;
}

const char *HOST_CALL DescribeWatch(MasterInstance)
{
    return "Dirvane SceneWatch";
}

unsigned int HOST_CALL WatchFlags(MasterInstance)
{
    return MASTER_FLAG_LAYOUT | MASTER_FLAG_NOTIFICATIONS;
}

// After a load: the watch works with a state of its own, its commands going
// through the event's access record; on a render node it does nothing.
double HOST_CALL WatchEvent(MasterInstance instance, const MasterAccess *access)
{
    // The event data is taken for a scene path further down, which holds only for this event code;
    // other events end here.
    if (!instance || !access || access->eventCode != EVENT_NOTIFY_SCENE_LOAD_COMPLETE || !access->eventData)
        return 0;
    SceneWatch &watch = *Watch(instance);
    if (!watch.Lookup || OnRenderNode(watch.Lookup))
        return 0;
    // The state gets a pointer to this record, so it is declared first and outlives the state.
    LayoutGeneric commands{nullptr, nullptr, access->data, access->lookup, access->execute, access->evaluate};
    // Kept outside the guarded work so that the failure report can still use it; if building the
    // state itself fails, there is nothing to report through.
    std::optional<PluginState> state;
    GuardedReporting(
        [&] {
            state.emplace(watch.Lookup, &commands, MainPanelUse::Unseen);
            // The panel is built although it stays unseen, because reading the settings takes the
            // shared path from one of its controls.
            if (state->HasHostServices() && BuildMainPanel(*state))
                WatchLoadedScene(watch, *state, TextFromHost(state->Encoding, static_cast<const char *>(access->eventData)));
        },
        [&](const char *why) {
            if (state)
                ShowError(*state, "Dirvane Error:  Dirvane stopped because of a failure", why);
        });
    return 0;
}

} // namespace

int HOST_CALL SceneWatchActivate(int version, HostLookupFunc lookup, void *local, void *)
{
    // Both bounds are accepted versions. The record is written only after this check and the
    // pointer check have passed.
    if (version < MASTER_VERSION_LAYOUT_6 || version > MASTER_VERSION_LAYOUT_2020)
        return ACTIVATE_BAD_VERSION;
    auto *master = static_cast<MasterHandler *>(local);
    if (!master || !master->inst || !lookup)
        return ACTIVATE_BAD_LOCAL;
    *master->inst = {reinterpret_cast<void *>(lookup), CreateWatch, DestroyWatch, CopyWatch, LoadWatch, nullptr,
                     DescribeWatch};
    // The item record is optional, unlike the instance record checked above.
    if (master->item)
        *master->item = {nullptr, nullptr, nullptr};
    master->type = MASTER_TYPE_LAYOUT;
    master->event = WatchEvent;
    master->flags = WatchFlags;
    return ACTIVATE_OK;
}
