// Loading a scene in the content directory that holds it: what the
// "Load Scene in its Content Dir" command and the scene watch share.
#ifndef DIRVANE_SCENE_LOADING_H
#define DIRVANE_SCENE_LOADING_H

#include <string>

struct PluginState;

// Has Layout evaluate "LoadScene <path>"; true when Layout took it.  A
// refusal, or a path Layout's encoding cannot carry, is shown.
bool LoadScene(PluginState &state, const std::string &scenePath);

// Asks for a scene in Layout's file requester, starting in the content
// directory; switches to the catalogue entry that holds it, as the manager
// switches (or, when none does and it lies in a "Scenes" folder, to the
// folder above that, if the user says so), then loads it.  A failed switch
// loads nothing; a cancelled requester or question does nothing.
void LoadSceneInItsContentDir(PluginState &state);

#endif
