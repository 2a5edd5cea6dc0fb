// The commands that only read the catalogue.
#ifndef DIRVANE_READ_COMMANDS_H
#define DIRVANE_READ_COMMANDS_H

#include "commands.h"

int RunList(const Invocation &call);
int RunResolve(const Invocation &call);
int RunCheck(const Invocation &call);

#endif
