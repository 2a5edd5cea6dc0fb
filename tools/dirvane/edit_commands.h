// The commands that edit the catalogue and save it.
#ifndef DIRVANE_EDIT_COMMANDS_H
#define DIRVANE_EDIT_COMMANDS_H

#include "commands.h"

int RunAdd(const Invocation &call);
int RunAddEnv(const Invocation &call);
int RunRemove(const Invocation &call);
int RunRename(const Invocation &call);
int RunMark(const Invocation &call);
int RunUnmark(const Invocation &call);

#endif
