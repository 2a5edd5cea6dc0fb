// The scene watch: after Layout has loaded a scene, asks once whether to
// switch to the catalogue entry that holds it, when that is not Layout's
// content directory, and to load the scene again there.
#ifndef DIRVANE_SCENE_WATCH_H
#define DIRVANE_SCENE_WATCH_H

#include "layout/host_interface.h"

#include <optional>
#include <string>

struct PluginState;

// One watch (a master instance): the host's lookup, and the path of the
// reload it started until that load completes, so that it never asks about
// its own reload, whether Layout loads inside the command or later.
struct SceneWatch {
    HostLookupFunc Lookup = nullptr;
    std::optional<std::string> Reload;
};

// What the watch does when Layout has loaded the scene.
void WatchLoadedScene(SceneWatch &watch, PluginState &state, const std::string &scenePath);

#endif
