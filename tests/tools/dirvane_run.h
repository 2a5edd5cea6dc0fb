// Runs the built dirvane.exe as a child process, the way a script would, and
// keeps what it printed and its exit status.
#pragma once

#include "support/child_process.h"

#include <string>
#include <vector>

struct DirvaneRun {
    int Status = -1;
    std::string Out; // standard output, line ends as "\n"
    std::string Err; // standard error, likewise

    std::vector<std::string> ErrLines() const;
};

// The arguments go to the program as they are (quoted for the command line);
// the child starts in workingDirectory when one is given.
DirvaneRun RunDirvane(const std::vector<std::string> &arguments, const std::string &workingDirectory = {});

// The same with the child's options: where it starts, where its output goes.
DirvaneRun RunDirvane(const std::vector<std::string> &arguments, const ChildOptions &options);
