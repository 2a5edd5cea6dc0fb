// Which entry of the stored catalogue holds a scene file, read fresh.
#ifndef DIRVANE_SCENE_HOLDER_H
#define DIRVANE_SCENE_HOLDER_H

#include "core/catalogue/content_dir_entry.h"

#include <memory>
#include <string>

struct PluginState;

struct SceneHolder {
    std::unique_ptr<ContentDirEntry> Entry; // null when no entry holds the file
    std::string Name;                       // the entry's name
    std::string Directory;                  // its directory as it resolves now
};

// Reads the stored catalogue (its failures shown as the manager shows them)
// and finds the entry whose directory holds the scene, the deepest winning;
// none for a path that is not a full path.
SceneHolder FindSceneHolder(PluginState &state, const std::string &scenePath);

#endif
