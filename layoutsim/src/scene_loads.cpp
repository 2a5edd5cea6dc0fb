// Layout's Load Scene, by the user or by a LoadScene command: the masters
// hear the old scene's clear and the new one's load.  The file is not read:
// the scene is its path.
#include <utility>

#include "era.h"
#include "host_state.h"

namespace layoutsim {

namespace {

// A master that loads a scene whenever one loads would never end.
constexpr int kMaxNestedLoads = 16;

// The file's name without its folder and extension.
std::string sceneNameOf(const std::string &path)
{
    const std::size_t folder = path.find_last_of("\\/");
    std::string name = folder == std::string::npos ? path : path.substr(folder + 1);
    const std::size_t extension = name.rfind('.');
    return extension == std::string::npos || extension == 0 ? name : name.substr(0, extension);
}

}  // namespace

void HostState::loadScene(const std::string &path)
{
    if (nestedLoads >= kMaxNestedLoads) {
        transcript.error("scene loads nest " + std::to_string(kMaxNestedLoads) + " deep; not loaded: " + path);
        return;
    }
    ++nestedLoads;
    const std::string old = scene.value_or("");
    sendEvent(EVENT_NOTIFY_SCENE_CLEAR_STARTING, old);
    destroyMasters(true);
    sendEvent(EVENT_NOTIFY_SCENE_CLEAR_COMPLETE, old);
    sendEvent(EVENT_NOTIFY_SCENE_LOAD_STARTING, path);
    scene = path;
    sceneInfo();
    transcript.add("scene: " + path);
    sendEvent(EVENT_NOTIFY_SCENE_LOAD_COMPLETE, path);
    --nestedLoads;
}

void HostState::askForScene(const std::string &path)
{
    if (options.loadLater && pluginCalls > 0)
        laterScenes.push_back(path);
    else
        loadScene(path);
}

void HostState::loadLaterScenes()
{
    // The loads count as a call, so that what they ask for waits its turn.
    for (int loads = 0; !laterScenes.empty(); ++loads) {
        const std::string path = laterScenes.front();
        laterScenes.pop_front();
        if (loads >= kMaxNestedLoads) {
            transcript.error("scene loads follow each other " + std::to_string(kMaxNestedLoads) +
                             " times; not loaded: " + path);
            laterScenes.clear();
            return;
        }
        ++pluginCalls;
        loadScene(path);
        --pluginCalls;
    }
}

SceneInfo *HostState::sceneInfo()
{
    const std::size_t doubles = (traitsOf(options.era).sceneInfoSize + sizeof(double) - 1) / sizeof(double);
    if (sceneInfoRecord.size() != doubles)
        sceneInfoRecord.assign(doubles, 0.0);
    auto *record = reinterpret_cast<SceneInfo *>(sceneInfoRecord.data());
    if (!scene) {
        *record = {nullptr, nullptr};
        return record;
    }
    sceneInfoName = toPlugin(sceneNameOf(*scene));
    sceneInfoFile = toPlugin(*scene);
    *record = {sceneInfoName.c_str(), sceneInfoFile.c_str()};
    return record;
}

void Host::loadScene(const std::string &path)
{
    HostState &host = *state_;
    host.ui.run([&] {
        host.guarded("load scene", [&] {
            // The user's load is a turn of its own, even while an activation
            // waits for the user: what its events ask for later waits for it
            // alone, and what the activation asked for still waits for that.
            const int activation = std::exchange(host.pluginCalls, 0);
            std::deque<std::string> activationScenes = std::exchange(host.laterScenes, {});
            host.asPluginCall([&] { host.loadScene(path); });
            host.pluginCalls = activation;
            host.laterScenes = std::move(activationScenes);
        });
    });
}

}  // namespace layoutsim
