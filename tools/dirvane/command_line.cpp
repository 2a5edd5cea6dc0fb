#include "command_line.h"

#include "tool_failure.h"

#include "core/settings/settings_files.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <deque>

namespace {

constexpr const char *Description =
    "Reads and edits Dirvane's catalogue of content directories, the one the Dirvane module keeps for Layout.";

constexpr const char *Footer =
    "Exactly one of --settings-dir and --config names the settings file. A file that redirects\n"
    "to a shared file (UseRemotePath) is followed there, as the module does; the catalogue is\n"
    "every entry of the files read, in order, and edits are saved into the last of them, the\n"
    "one that holds the catalogue. An edit locks that file, reads it as it is now, changes it\n"
    "and replaces it through a temporary file, so edits run at once by several people or\n"
    "scripts all arrive; while another save holds the lock, it waits up to 5 seconds. A\n"
    "redirecting file is left as it is.\n"
    "\n"
    "Exit status: 0 done; 1 a settings file cannot be read or saved (nothing is changed),\n"
    "or an entry does not resolve to an existing directory (resolve, check); 2 wrong use:\n"
    "an unknown command or entry, a missing or extra argument, a text too long.\n"
    "Run \"dirvane COMMAND --help\" for a command's help.";

// Messages are one line, whatever the parser's text.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A wrong use in one line: the parser's message, or, when what is missing is
// the command, the word that stood in its place.
std::string WrongUse(const CLI::App &app, const CLI::ParseError &error)
{
    if (dynamic_cast<const CLI::RequiredError *>(&error) && app.get_subcommands().empty()) {
        const std::vector<std::string> rest = app.remaining();
        return rest.empty() ? "no command given" : "unknown command '" + rest.front() + "'";
    }
    return OneLine(error.what());
}

std::string SettingsPath(const std::string &directory, const std::string &file, bool directoryGiven, bool fileGiven)
{
    if (directoryGiven == fileGiven)
        throw ToolFailure(ExitWrongUse, "give exactly one of --settings-dir and --config (see dirvane --help)");
    if (fileGiven) {
        if (file.empty())
            throw ToolFailure(ExitWrongUse, "--config names no file");
        return file;
    }
    if (directory.empty())
        throw ToolFailure(ExitWrongUse, "--settings-dir names no directory");
    const std::optional<std::string> path = LocalSettingsPathIn(directory.c_str());
    if (!path)
        throw ToolFailure(ExitWrongUse, directory + ": the settings directory's path is too long");
    return *path;
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string> &commandLine)
{
    CLI::App app(Description, "dirvane");
    app.footer(Footer);
    app.require_subcommand(1);
    app.fallthrough(); // the options may come after the command too
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    std::string directory;
    std::string file;
    const CLI::Option *directoryOption =
        app.add_option("--settings-dir", directory, "Layout's settings directory; its Dirvane.cfg is used")
            ->type_name("DIR");
    const CLI::Option *fileOption = app.add_option("--config", file, "the settings file")->type_name("FILE");

    ParsedCommandLine parsed;
    std::deque<std::vector<std::string>> arguments; // stable places for the parser to fill
    std::vector<std::pair<CLI::App *, const Command *>> subcommands;
    for (const Command &command : Commands()) {
        CLI::App *sub = app.add_subcommand(command.Name, command.Summary)->group("Commands");
        if (command.Details)
            sub->footer(command.Details);
        std::vector<std::string> &values = arguments.emplace_back(command.Arguments.size());
        for (std::size_t i = 0; i < command.Arguments.size(); ++i)
            sub->add_option(command.Arguments[i].Name, values[i], command.Arguments[i].Description)->required();
        if (command.OffersJson)
            sub->add_flag("--json", parsed.Call.Json, "print JSON instead of the aligned text");
        subcommands.emplace_back(sub, &command);
    }

    std::vector<const char *> argv;
    for (const std::string &argument : commandLine)
        argv.push_back(argument.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &) {
        parsed.Help = app.help();
        return parsed;
    } catch (const CLI::ParseError &error) {
        throw ToolFailure(ExitWrongUse, WrongUse(app, error) + " (see dirvane --help)");
    }

    parsed.Call.SettingsPath = SettingsPath(directory, file, directoryOption->count() > 0, fileOption->count() > 0);
    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        if (subcommands[i].first->parsed()) {
            parsed.Chosen = subcommands[i].second;
            parsed.Call.Arguments = arguments[i];
        }
    }
    return parsed;
}
