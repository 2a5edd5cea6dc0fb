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

// The program's arguments in UTF-8, its name first.  An argument that is not
// valid UTF-16 (half of a character, which no text dirvane keeps can hold)
// throws a ToolFailure with ExitWrongUse naming the first such.
std::vector<std::string> ProgramCommandLine(int argc, char **argv);

// Reads the arguments (UTF-8, the program's name first); every wrong use
// throws a ToolFailure with ExitWrongUse and a one-line message.
ParsedCommandLine ParseCommandLine(const std::vector<std::string> &commandLine);

#endif
