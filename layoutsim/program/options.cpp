#include "options.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace layoutsim {

namespace {

// What the parser reads before it becomes host options.
struct ReadValues {
    std::string era;
    std::string hostVersion;
    bool refuseContentCommand = false;
    bool ignoreContentCommand = false;
};

// The options and arguments; the values the host takes as they are go
// straight into the options.
void describe(CLI::App &app, ProgramOptions &options, ReadValues &values)
{
    HostOptions &host = options.host;
    app.add_option("--era", values.era, "the Layout played: 9.6 (the default), 2015, 2018, 2020 or 2025")
        ->type_name("NAME");
    app.add_flag("--answer-older-names", host.answerOlderNames, "a later era also answers the older global names");
    app.add_flag("--step-down", host.stepDown, "on \"bad version\", activate again with each lower version down to 2");
    app.add_option("--settings-dir", host.settingsDir, "Layout's \"Settings\" directory (default: none)")
        ->type_name("DIR");
    app.add_option("--content-dir", host.contentDir, "Layout's \"Content\" directory (default: none)")
        ->type_name("DIR");
    CLI::Option *refuse = app.add_flag("--refuse-content-command", values.refuseContentCommand,
                                       "the ContentDirectory command fails and changes nothing");
    app.add_flag("--ignore-content-command", values.ignoreContentCommand,
                 "the ContentDirectory command succeeds and changes nothing")
        ->excludes(refuse);
    app.add_option("--host-version", values.hostVersion, "the host's version in era 9.6 (default 6.5)")
        ->type_name("X.Y");
    app.add_option("--interface-version", options.interfaceVersion,
                   "the activation's first interface version (default: the era's)")
        ->type_name("N");
    app.add_option("--fail-panel", host.failPanelPrefix, "refuse to create panels whose title starts with TEXT")
        ->type_name("TEXT");
    app.add_option("--add-master", options.masters, "activate the module's master SERVER at the start (repeatable)")
        ->type_name("SERVER")
        // One server a use: the arguments after it stay MODULE and SERVER.
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag("--render-node", host.renderNode,
                 "play a render node: \"System ID\" says so and every command is refused");
    app.add_flag("--load-later", host.loadLater,
                 "a LoadScene command loads once the running event or activation has returned");
    app.add_option("--font", host.fontPath, "the TrueType font to draw with")->type_name("FILE");
    app.add_option("--script", options.script, "the user's actions, one a line (- for standard input)")
        ->type_name("FILE");
    app.add_flag("--prompt", options.prompt,
                 "the interactive prompt on standard input, even when it is no terminal (the default on one)");
    app.add_option("MODULE", options.module, "the plug-in module to load")->type_name("")->required();
    app.add_option("SERVER", options.server, "the server of the module to activate; - for none (only masters)")->type_name("")->required();
}

// False with a message when a value is not one the option takes.
bool takeValues(const CLI::App &app, const ReadValues &values, HostOptions &host, std::string &error)
{
    if (app.count("--era") > 0) {
        std::optional<Era> era = eraNamed(values.era);
        if (!era) {
            error = "--era takes 9.6, 2015, 2018, 2020 or 2025, not " + values.era;
            return false;
        }
        host.era = *era;
    }
    if (app.count("--host-version") > 0) {
        if (!productWordOf(values.hostVersion)) {
            error = "--host-version takes MAJOR.MINOR (e.g. 6.5), not " + values.hostVersion;
            return false;
        }
        host.hostVersion = values.hostVersion;
    }
    if (values.refuseContentCommand)
        host.contentCommand = ContentCommand::Refuse;
    if (values.ignoreContentCommand)
        host.contentCommand = ContentCommand::Ignore;
    return true;
}

// The first argument the parser did not take, in a message.
std::string notTaken(const std::vector<std::string> &remaining)
{
    const auto option = std::find_if(remaining.begin(), remaining.end(),
                                     [](const std::string &argument) { return argument.rfind("--", 0) == 0; });
    if (option != remaining.end())
        return "unknown option " + *option;
    return "unexpected argument " + remaining.front();
}

// The Windows path of a Unix path, through Wine's drive Z: (the Unix root).
std::string throughDriveZ(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
}

}  // namespace

Request parseOptions(const std::vector<std::string> &arguments, ProgramOptions &options, std::string &usage,
                     std::string &error)
{
    CLI::App app("Plays Layout for a plug-in module: loads MODULE, activates its server SERVER and plays the user.",
                 "layoutsim");
    app.allow_extras();  // reported in our own words below
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // the last one given counts
    ReadValues values;
    describe(app, options, values);
    usage = app.help();

    // Paths are Windows paths: a Unix one would be read as something else
    // (an option, to the parser), so it is named for what it is.
    for (std::size_t at = 1; at < arguments.size(); ++at)
        if (arguments[at].size() > 1 && arguments[at][0] == '/') {
            error = arguments[at] + " is a Unix path; layoutsim takes Windows paths, such as " +
                    throughDriveZ(arguments[at]) + " (Wine shows the Unix root as drive Z:)";
            return Request::WrongUse;
        }
    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &) {
        return Request::Help;
    } catch (const CLI::ParseError &failure) {
        error = failure.what();
        std::replace(error.begin(), error.end(), '\n', ' ');
        return Request::WrongUse;
    }
    if (!app.remaining().empty()) {
        error = notTaken(app.remaining());
        return Request::WrongUse;
    }
    return takeValues(app, values, options.host, error) ? Request::Run : Request::WrongUse;
}

}  // namespace layoutsim
