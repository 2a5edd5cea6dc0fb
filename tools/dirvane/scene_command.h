// dirvane scene: every file a scene or object needs, and whether the
// render will find it.
#ifndef DIRVANE_SCENE_COMMAND_H
#define DIRVANE_SCENE_COMMAND_H

#include "commands.h"

int RunScene(const Invocation &call);

#endif
