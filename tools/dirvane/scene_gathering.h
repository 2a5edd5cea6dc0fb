// dirvane scene's work: the file read, its references and those of the
// objects it loads resolved against the content directory, each distinct
// file tested once; every call on the file system on workers, started
// together and waited for at most AnswerWaitMilliseconds a round, so that
// a server that does not answer gives "no answer", never a hang.
#ifndef DIRVANE_SCENE_GATHERING_H
#define DIRVANE_SCENE_GATHERING_H

#include "commands.h"
#include "scene_check.h"

// Throws a ToolFailure: ExitUnreadable when the file cannot be read or is
// neither a scene nor an object, ExitWrongUse for a path that is none, and
// as reading the catalogue does.
SceneCheck GatherScene(const Invocation &call);

#endif
