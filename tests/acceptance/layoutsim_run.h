// Runs the built layoutsim.exe as a child process, the way a user starts it,
// and keeps its transcript and exit status.
#pragma once

#include <string>
#include <vector>

struct LayoutsimRun {
    bool Started = false;
    int Status = -1;
    std::string Transcript; // standard output, as printed
    std::string Errors;     // standard error
};

// The arguments go to the program as they are (quoted for the command line).
LayoutsimRun RunLayoutsim(const std::vector<std::string> &arguments);
