// The commands dirvane offers, as --help lists them.
#ifndef DIRVANE_COMMANDS_H
#define DIRVANE_COMMANDS_H

#include <optional>
#include <string>
#include <vector>

// What the command line asks of a command.
struct Invocation {
    std::string SettingsPath;           // the file --config names or --settings-dir holds
    std::vector<std::string> Arguments; // the command's arguments, in the order of its usage
    bool Json = false;                  // --json, for a command that offers it
    // --content, for a command that offers it: the content directory given,
    // and then no settings file is needed (SettingsPath may be empty).
    std::optional<std::string> ContentDirectory;
};

struct CommandArgument {
    const char *Name;
    const char *Description;
};

struct Command {
    const char *Name;
    const char *Summary;
    std::vector<CommandArgument> Arguments;
    bool OffersJson;
    const char *Details; // more for the command's --help, or null
    int (*Run)(const Invocation &call);
    bool OffersContent = false; // takes --content DIR in place of a settings file
};

const std::vector<Command> &Commands();

#endif
