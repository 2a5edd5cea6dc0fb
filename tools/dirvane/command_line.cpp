/*
 * Turns the program's arguments into a ParsedCommandLine. ProgramCommandLine fetches them and
 * rejects any that are not valid UTF-16; ParseCommandLine then builds a CLI11 parser from the
 * Commands() table, runs it, and copies out the chosen command, its arguments and the settings
 * path. A request for help or the version returns early with its text in Help. Wrong use leaves as
 * a ToolFailure with ExitWrongUse, worded by WrongUse from the parser's state instead of by CLI11.
 */
#include "command_line.h"

#include "shown_text.h"
#include "tool_failure.h"

#include "core/product/product.h"
#include "core/settings/settings_files.h"
#include "os/os_services.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <deque>

namespace {

constexpr const char *Description =
    "Reads and edits Dirvane's catalogue of content directories, the one the Dirvane module keeps for Layout.";

// Wrapped by hand, one literal to a line. It restates rules kept elsewhere, such as the exit
// statuses and the wait for a lock, so a change to those has to be made here too.
constexpr const char *Footer =
    "Exactly one of --settings-dir and --config names the settings file (scene --content\n"
    "needs neither). A file that redirects to a shared file (UseRemotePath) is followed there,\n"
    "as the module does; a redirection without a RemotePath, or to a relative one, is refused\n"
    "(only Layout knows where it leads): give the shared file with --config. The catalogue is\n"
    "every entry of the files read, in order, and edits are saved into the last of them, the\n"
    "one that holds the catalogue. An edit locks that file, reads it as it is now, changes it\n"
    "and replaces it through a temporary file, so edits run at once by several people or\n"
    "scripts all arrive; it waits as long as the lock changes hands, up to 20 seconds for any\n"
    "one save that holds it. A redirecting file is left as it is. Only add and add-env create\n"
    "a missing settings file.\n"
    "\n"
    "An argument that begins with - (an entry named -old) goes after --, which ends the\n"
    "options: dirvane --config FILE rename -- -old new.\n"
    "\n"
    "Messages name entries in single quotes ('it\\'s' is it's, 'a\\\\b' is a\\b) and show\n"
    "control characters in any text as \\n, \\r, \\t or \\xHH (\\x00 for a NUL), in list and\n"
    "resolve too; list --json gives texts as JSON strings.\n"
    "\n"
    "Exit status: 0 done; 1 a settings file cannot be read or saved (nothing is changed),\n"
    "an entry does not resolve to an existing directory (resolve, check), no entry holds the\n"
    "path (which), an object or image is missing, outside or not answering (scene), or the\n"
    "output cannot be written (an edit says whether it was made); 2 wrong use: an unknown\n"
    "command, option or entry, #N that is an index and another entry's name, a missing or\n"
    "extra argument, a text too long, a new name of # and digits alone, an argument that is\n"
    "not valid UTF-16; 3 scene: the file cannot be read or is neither a scene nor an object.\n"
    "Run \"dirvane COMMAND --help\" for a command's help.";

// Used both when the option ends the command line without a value and when its value is empty, so
// the two mistakes read alike.
constexpr const char *NoFileGiven = "--config names no file";
constexpr const char *NoDirectoryGiven = "--settings-dir names no directory";

// A single - is an ordinary argument, and -- is the mark that ends the options.
bool LooksLikeAnOption(const std::string &argument)
{
    return argument.size() > 1 && argument.front() == '-' && argument != "--";
}

// The argument the parser could not place: the first it left over.
std::optional<std::string> Stray(const CLI::App &app)
{
    // A -- left among the rest is just the separator, so it is passed over.
    for (const std::string &argument : app.remaining())
        if (argument != "--")
            return argument;
    return std::nullopt;
}

// The command's usage words: "NAME and PATH".
std::string ArgumentNames(const Command &command)
{
    std::string names;
    // Three names A, B and C come out as "A, B and C": nothing before the first, a comma before
    // the second, "and" before the last. A single name stands alone.
    for (std::size_t i = 0; i < command.Arguments.size(); ++i)
        names += (i == 0 ? "" : i + 1 == command.Arguments.size() ? " and " : ", ") +
                 std::string(command.Arguments[i].Name);
    return names;
}

// A wrong use in one sentence of the tool's own, told from what the parser
// kept: which command it chose, which options it filled, what it left over.
std::string WrongUse(const CLI::App &app, const CLI::ParseError &error, const Command *chosen,
                     const std::vector<std::string> &commandLine)
{
    const std::string help =
        chosen ? std::string(" (see dirvane ") + chosen->Name + " --help)" : std::string(" (see dirvane --help)");
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&error)) {
        // CLI11 raises the same error for an option given twice as for one without its value; the
        // count tells them apart.
        for (const char *option : {"--settings-dir", "--config"})
            if (app.get_option(option)->count() > 1)
                return std::string("give ") + option + " once (see dirvane --help)";
        return commandLine.back() == "--settings-dir" ? NoDirectoryGiven : NoFileGiven;
    }
    const std::vector<std::string> &rest = app.remaining();
    // Tested before the stray argument, so that a misplaced -- is named as the cause and not
    // whatever followed it.
    if (chosen && std::find(rest.begin(), rest.end(), "--") != rest.end())
        return std::string("put -- after the command, before its arguments") + help;
    const std::optional<std::string> stray = Stray(app);
    // Just the words before the first -- can be meant as options. "list --yaml" is told that
    // --yaml is not an option here, while "list -- --yaml" goes on to the unexpected argument
    // below.
    const auto mark = std::find(commandLine.begin(), commandLine.end(), "--");
    if (stray && LooksLikeAnOption(*stray) && std::find(commandLine.begin(), mark, *stray) != mark)
        return Quoted(*stray) + " is not an option here; to give it as an argument, put -- before it" + help;
    if (dynamic_cast<const CLI::ExtrasError *>(&error) && stray)
        return "unexpected argument " + Quoted(*stray) + (chosen ? std::string(" after ") + chosen->Name : "") + help;
    // The parser raises this error for a missing argument and for a missing command alike.
    // "resolve" alone has a chosen command and needs ENTRY, "frob" is left over as an unknown
    // command, and an empty command line has neither.
    if (dynamic_cast<const CLI::RequiredError *>(&error)) {
        if (chosen && !chosen->Arguments.empty())
            return std::string(chosen->Name) + " needs " + ArgumentNames(*chosen) + help;
        if (stray)
            return "unknown command " + Quoted(*stray) + help;
        return "no command given" + help;
    }
    return "the command line cannot be read" + help;
}

std::string SettingsPath(const std::string &directory, const std::string &file, bool directoryGiven, bool fileGiven)
{
    // Equal flags mean both options or neither. The flags are passed beside the texts because an
    // option given as "" is still given, and gets its own message below.
    if (directoryGiven == fileGiven)
        throw ToolFailure(ExitWrongUse, "give exactly one of --settings-dir and --config (see dirvane --help)");
    if (fileGiven) {
        if (file.empty())
            throw ToolFailure(ExitWrongUse, NoFileGiven);
        return file;
    }
    if (directory.empty())
        throw ToolFailure(ExitWrongUse, NoDirectoryGiven);
    const std::optional<std::string> path = LocalSettingsPathIn(directory.c_str());
    if (!path)
        throw ToolFailure(ExitWrongUse, Escaped(directory) + ": the settings directory's path is too long");
    return *path;
}

} // namespace

std::vector<std::string> ProgramCommandLine(int argc, char **argv)
{
    std::vector<ArgumentNotUtf16> notUtf16;
    std::vector<std::string> commandLine = ProgramArguments(argc, argv, &notUtf16);
    // Just the first bad argument is named, which keeps the failure to one message.
    if (!notUtf16.empty())
        throw ToolFailure(ExitWrongUse, "argument " + std::to_string(notUtf16.front().Position) + ", " +
                                            QuotedUtf16(notUtf16.front().Units) +
                                            ", is not valid UTF-16: it holds half of a character, without its "
                                            "other half (shown as \\u and four hex digits)");
    return commandLine;
}

// The first element must be the program's name, as in argv, because CLI11 does not read it as an
// argument. The parser fills the local variables declared here through references, so they have to
// stay in place until parse has returned.
ParsedCommandLine ParseCommandLine(const std::vector<std::string> &commandLine)
{
    CLI::App app(Description, "dirvane");
    app.footer(Footer);
    // Exactly one command; without it the parser raises the RequiredError that WrongUse explains.
    app.require_subcommand(1);
    app.fallthrough(); // the options may come after the command too
    app.get_formatter()->label("SUBCOMMAND", "COMMAND");
    app.set_version_flag("--version", std::string("dirvane ") + ProductVersion, "print dirvane's version and exit");
    std::string directory;
    std::string file;
    // Kept to ask for the count after the parse, since an empty string cannot tell an option left
    // out from one given as "".
    const CLI::Option *directoryOption =
        app.add_option("--settings-dir", directory, "Layout's settings directory; its Dirvane.cfg is used")
            ->type_name("DIR");
    const CLI::Option *fileOption = app.add_option("--config", file, "the settings file")->type_name("FILE");

    // One string serves the --content of every command that offers it, as a single command is
    // chosen.
    std::string content;
    ParsedCommandLine parsed;
    std::deque<std::vector<std::string>> arguments; // stable places for the parser to fill
    std::vector<std::pair<CLI::App *, const Command *>> subcommands;
    for (const Command &command : Commands()) {
        CLI::App *sub = app.add_subcommand(command.Name, command.Summary)->group("Commands");
        if (command.Details)
            sub->footer(command.Details);
        // Sized at once because the parser keeps a reference to each string; a vector that grew
        // afterwards would move them. The position in arguments matches the one in subcommands,
        // which the loop after the parse relies on.
        std::vector<std::string> &values = arguments.emplace_back(command.Arguments.size());
        for (std::size_t i = 0; i < command.Arguments.size(); ++i)
            sub->add_option(command.Arguments[i].Name, values[i], command.Arguments[i].Description)->required();
        // A command that does not offer JSON never learns the flag, so --json after it is left
        // over and reported as not an option here.
        if (command.OffersJson)
            sub->add_flag("--json", parsed.Call.Json, "print JSON instead of the aligned text");
        if (command.OffersContent)
            sub->add_option("--content", content, "the content directory; then no settings file is read")
                ->type_name("DIR");
        // This address ends up in parsed.Chosen, so the table that Commands() gives has to outlive
        // the result.
        subcommands.emplace_back(sub, &command);
    }

    std::vector<const char *> argv;
    for (const std::string &argument : commandLine)
        argv.push_back(argument.c_str());
    // CLI11 signals help and version with exceptions derived from ParseError, so their handlers
    // must stand before the general one.
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &) {
        // After a command, help() hands over to that command, so this one call serves "--help" and
        // "list --help".
        parsed.Help = app.help();
        return parsed;
    } catch (const CLI::CallForVersion &) {
        parsed.Help = app.version() + "\n";
        return parsed;
    } catch (const CLI::ParseError &error) {
        // A command counts as parsed even when its arguments then fail, which lets the message
        // point to that command's help.
        const auto chosen = std::find_if(subcommands.begin(), subcommands.end(),
                                         [](const auto &sub) { return sub.first->parsed(); });
        throw ToolFailure(ExitWrongUse,
                          WrongUse(app, error, chosen == subcommands.end() ? nullptr : chosen->second, commandLine));
    }

    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        if (subcommands[i].first->parsed()) {
            parsed.Chosen = subcommands[i].second;
            parsed.Call.Arguments = arguments[i];
            // The lookup gives null for a command that does not offer --content, hence the test
            // before the count.
            if (const CLI::Option *given = subcommands[i].first->get_option_no_throw("--content");
                given && given->count() > 0) {
                if (content.empty())
                    throw ToolFailure(ExitWrongUse, "--content names no directory");
                parsed.Call.ContentDirectory = content;
            }
        }
    }
    // A content directory given stands in for the catalogue: no settings file is needed.
    const bool settingsGiven = directoryOption->count() > 0 || fileOption->count() > 0;
    // With --content alone the settings path is left unset. If a settings option is given as well
    // it is still checked, so --content does not excuse giving both --settings-dir and --config.
    if (!parsed.Call.ContentDirectory || settingsGiven)
        parsed.Call.SettingsPath =
            SettingsPath(directory, file, directoryOption->count() > 0, fileOption->count() > 0);
    return parsed;
}
