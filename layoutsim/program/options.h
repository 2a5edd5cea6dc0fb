// The command line of layoutsim.exe.
#ifndef LAYOUTSIM_PROGRAM_OPTIONS_H
#define LAYOUTSIM_PROGRAM_OPTIONS_H

#include <optional>
#include <string>

#include "layoutsim/host.h"

namespace layoutsim {

struct ProgramOptions {
    HostOptions host;
    std::optional<int> interfaceVersion;  // absent: the era's
    std::optional<std::string> script;  // "-" = standard input
    std::string module;
    std::string server;
};

extern const char *const kUsage;

// False with a message when the command line is wrong.
bool parseOptions(int argc, char **argv, ProgramOptions &options, std::string &error);

}  // namespace layoutsim

#endif
