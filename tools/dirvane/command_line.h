// The command line: which settings file, which command, its arguments.
#ifndef DIRVANE_COMMAND_LINE_H
#define DIRVANE_COMMAND_LINE_H

#include "commands.h"

#include <string>
#include <vector>

struct ParsedCommandLine {
    const Command *Chosen = nullptr; // none when help was asked for
    Invocation Call;
    std::string Help; // the help or the version asked for
};

// Reads the arguments (UTF-8, the program's name first); every wrong use
// throws a ToolFailure with ExitWrongUse and a one-line message.
ParsedCommandLine ParseCommandLine(const std::vector<std::string> &commandLine);

#endif
