// How dirvane ends: its exit statuses, and the failure that ends a command
// early with a message.
#ifndef DIRVANE_TOOL_FAILURE_H
#define DIRVANE_TOOL_FAILURE_H

#include <stdexcept>
#include <string>

enum ExitStatus : int {
    ExitSuccess = 0,
    ExitProblem = 1,  // a file cannot be read or written, an entry does not resolve
    ExitWrongUse = 2, // the command line asks for something that is not there
    ExitUnreadable = 3, // scene: the file cannot be read, or is neither a scene nor an object
};

// Thrown by a command to end it: main writes "dirvane: " and the message, one
// line, on standard error, and exits with the status.
class ToolFailure : public std::runtime_error {
public:
    ToolFailure(ExitStatus status, const std::string &message) : std::runtime_error(message), Status(status) {}
    ExitStatus Status;
};

#endif
