/*
 * Compares a loaded scene's own directory with Layout's and, if the user agrees, switches and
 * loads it again.
 */
#include "plugin/scenes/scene_watch.h"

#include "os/os_services.h"
#include "plugin/scenes/scene_holder.h"
#include "plugin/scenes/scene_loading.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/switch_to_selected.h"

void WatchLoadedScene(SceneWatch &watch, PluginState &state, const std::string &scenePath)
{
    // The mark serves one load event and is cleared whichever scene arrives, so a different scene
    // is still asked about. The paths are compared without regard to case.
    if (watch.Reload) {
        const bool ownReload = UpperCase(*watch.Reload) == UpperCase(scenePath);
        watch.Reload.reset();
        if (ownReload)
            return;
    }
    const SceneHolder holder = FindSceneHolder(state, scenePath);
    if (!holder.Entry || NamesDirectory(HostDirectory(state, HOST_DIR_CONTENT), holder.Directory))
        return;
    const std::string question =
        "This scene belongs to the content dir \"" + holder.Name + "\". Switch to it and load the scene again?";
    if (!AskOkCancel(state, "Dirvane", question.c_str(), scenePath.c_str()) ||
        !SwitchToEntry(state, holder.Entry.get()))
        return;
    // Set before the command, since the load may complete inside it; a failed load clears it, as
    // no event would.
    watch.Reload = scenePath;
    if (!LoadScene(state, scenePath))
        watch.Reload.reset();
}
