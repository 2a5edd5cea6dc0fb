// Runs a program as a child process, the way a user or a script starts it,
// and keeps what it printed and its exit status.
#pragma once

#include <string>
#include <vector>

struct ChildRun {
    bool Started = false;
    int Status = -1;
    std::string Out; // standard output, as printed
    std::string Err; // standard error, as printed; why it could not start when it did not
};

// Each argument (UTF-8) goes to the program as it is, on the wide command
// line (quoted for it); standard input is closed; the child starts in
// workingDirectory when one is given.  Waits for the child to end.
ChildRun RunChild(const std::string &program, const std::vector<std::string> &arguments,
                  const std::string &workingDirectory = {});
