// dirvane which: the catalogue entry whose directory holds a file.
#ifndef DIRVANE_WHICH_COMMAND_H
#define DIRVANE_WHICH_COMMAND_H

#include "commands.h"

int RunWhich(const Invocation &call);

#endif
