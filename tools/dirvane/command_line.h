// The command line: which settings file, which command, its arguments.
#ifndef DIRVANE_COMMAND_LINE_H
#define DIRVANE_COMMAND_LINE_H

#include "commands.h"

#include <string>

struct ParsedCommandLine {
    const Command *Chosen = nullptr; // none when help was asked for
    Invocation Call;
    std::string Help; // the help asked for
};

// Reads the arguments; every wrong use throws a ToolFailure with ExitWrongUse
// and a one-line message.
ParsedCommandLine ParseCommandLine(int argc, const char *const *argv);

#endif
