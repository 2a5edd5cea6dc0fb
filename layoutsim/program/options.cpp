#include "options.h"

#include <vector>

namespace layoutsim {

const char *const kUsage =
    "usage: layoutsim [options] MODULE SERVER\n"
    "  --era NAME               the Layout played: 9.6 (the default), 2015, 2018, 2020 or 2025\n"
    "  --answer-older-names     a later era also answers the older global names\n"
    "  --step-down              on \"bad version\", activate again with each lower version down to 2\n"
    "  --settings-dir DIR       Layout's \"Settings\" directory (default: none)\n"
    "  --content-dir DIR        Layout's \"Content\" directory (default: none)\n"
    "  --refuse-content-command the ContentDirectory command fails and changes nothing\n"
    "  --ignore-content-command the ContentDirectory command succeeds and changes nothing\n"
    "  --host-version X.Y       the host's version in era 9.6 (default 6.5)\n"
    "  --interface-version N    the activation's first interface version (default: the era's)\n"
    "  --fail-panel TEXT        refuse to create panels whose title starts with TEXT\n"
    "  --font FILE              the TrueType font to draw with\n"
    "  --script FILE            the user's actions, one a line (- for standard input)\n";

namespace {

// The options without a value; false for any other argument.
bool setFlag(const std::string &argument, HostOptions &host)
{
    if (argument == "--answer-older-names")
        host.answerOlderNames = true;
    else if (argument == "--step-down")
        host.stepDown = true;
    else if (argument == "--refuse-content-command")
        host.contentCommand = ContentCommand::Refuse;
    else if (argument == "--ignore-content-command")
        host.contentCommand = ContentCommand::Ignore;
    else
        return false;
    return true;
}

}  // namespace

bool parseOptions(int argc, char **argv, ProgramOptions &options, std::string &error)
{
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument.rfind("--", 0) != 0) {
            positional.push_back(argument);
            continue;
        }
        if (setFlag(argument, options.host))
            continue;
        if (i + 1 >= argc) {
            error = argument + " needs a value";
            return false;
        }
        std::string value = argv[++i];
        if (argument == "--era") {
            std::optional<Era> era = eraNamed(value);
            if (!era) {
                error = "--era takes 9.6, 2015, 2018, 2020 or 2025, not " + value;
                return false;
            }
            options.host.era = *era;
        } else if (argument == "--settings-dir") {
            options.host.settingsDir = value;
        } else if (argument == "--content-dir") {
            options.host.contentDir = value;
        } else if (argument == "--host-version") {
            if (!productWordOf(value)) {
                error = "--host-version takes MAJOR.MINOR (e.g. 6.5), not " + value;
                return false;
            }
            options.host.hostVersion = value;
        } else if (argument == "--interface-version") {
            try {
                options.interfaceVersion = std::stoi(value);
            } catch (const std::exception &) {
                error = "--interface-version takes a number, not " + value;
                return false;
            }
        } else if (argument == "--fail-panel") {
            options.host.failPanelPrefix = value;
        } else if (argument == "--font") {
            options.host.fontPath = value;
        } else if (argument == "--script") {
            options.script = value;
        } else {
            error = "unknown option " + argument;
            return false;
        }
    }
    if (positional.size() != 2) {
        error = "expected MODULE and SERVER";
        return false;
    }
    options.module = positional[0];
    options.server = positional[1];
    return true;
}

}  // namespace layoutsim
