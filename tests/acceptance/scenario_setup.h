// A scenario's "setup" file: the Layout a run starts from.  One statement a
// line, placeholders already filled; blank lines and lines starting with "#"
// are ignored:
//
//   server NAME          the server layoutsim activates (required)
//   option NAME VALUE    a layoutsim option, e.g. "option --content-dir %CONTENT%\Jobs"
//   mkdir PATH           a directory made before the run, with its parents
//   copy FILE PATH       a file of the scenario's folder written to PATH, placeholders filled
//   setenv NAME VALUE    a variable of layoutsim's environment
//   unsetenv NAME        a variable layoutsim's environment must not have
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ScenarioSetup {
    struct Copy {
        std::string File; // relative to the scenario's folder
        std::string Path;
    };

    std::string Server;
    std::vector<std::string> Options; // layoutsim's arguments before the module, in order
    std::vector<std::string> Directories;
    std::vector<Copy> Copies;
    std::vector<std::pair<std::string, std::optional<std::string>>> Environment; // unset when none
};

// The setup the text describes; none, with the reason in error, when a line is not understood.
std::optional<ScenarioSetup> ReadScenarioSetup(std::string_view text, std::string &error);
