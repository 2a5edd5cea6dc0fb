// The command line of layoutsim.exe.
#ifndef LAYOUTSIM_PROGRAM_OPTIONS_H
#define LAYOUTSIM_PROGRAM_OPTIONS_H

#include <optional>
#include <string>
#include <vector>

#include "layoutsim/host.h"

namespace layoutsim {

struct ProgramOptions {
    HostOptions host;
    std::optional<int> interfaceVersion;  // absent: the era's
    std::optional<std::string> script;  // "-" = standard input
    bool prompt = false;  // the prompt on standard input, even when it is no terminal
    std::string module;
    std::string server;  // "-": none, only the masters
    std::vector<std::string> masters;  // activated before the script runs
};

// What a command line asks for.
enum class Request { Run, Help, WrongUse };

// Reads the arguments (the program's name first): for a run, fills the
// options; for help or a wrong use, puts the usage text in usage and, for a
// wrong use, the one-line message in error.
Request parseOptions(const std::vector<std::string> &arguments, ProgramOptions &options, std::string &usage,
                     std::string &error);

}  // namespace layoutsim

#endif
