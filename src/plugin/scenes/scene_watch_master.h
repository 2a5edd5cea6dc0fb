// "KX-V_SceneWatch": the scene watch as a Layout master, which survives
// scene clears, stays out of saved scenes and hears when a scene is loaded.
#ifndef DIRVANE_SCENE_WATCH_MASTER_H
#define DIRVANE_SCENE_WATCH_MASTER_H

#include "layout/host_interface.h"

// Fills the master record: a Layout master asking for notifications, whose
// instances each watch the scenes Layout loads.
int HOST_CALL SceneWatchActivate(int version, HostLookupFunc lookup, void *local, void *serverData);

#endif
