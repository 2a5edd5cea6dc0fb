/*
 * Turns a setup text into a ScenarioSetup. ReadScenarioSetup walks the lines, SplitWord cuts them
 * at blanks and Apply stores each statement in its field. Reading stops at the first line Apply
 * refuses, and the server is checked only after the last.
 */
#include "scenario_setup.h"

#include <sstream>

namespace {

// The first word of the text and the rest after one blank.
std::pair<std::string, std::string> SplitWord(const std::string &text)
{
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return {text, ""};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// Applies one statement; false when it is not one.
bool Apply(ScenarioSetup &setup, const std::string &line)
{
    const auto [keyword, rest] = SplitWord(line);
    // Only the first blank splits, so "copy a.cfg C:\My Jobs\a.cfg" gives first "a.cfg" and second
    // "C:\My Jobs\a.cfg".
    const auto [first, second] = SplitWord(rest);
    // A later server line replaces an earlier one, while the other statements accumulate in order.
    // "setenv NAME" without a value stores an empty string, distinct from the nullopt of unsetenv.
    if (keyword == "server" && !rest.empty() && second.empty())
        setup.Server = rest;
    else if (keyword == "option" && !first.empty() && !second.empty())
        setup.Options.insert(setup.Options.end(), {first, second});
    else if (keyword == "mkdir" && !rest.empty())
        setup.Directories.push_back(rest);
    else if (keyword == "copy" && !first.empty() && !second.empty())
        setup.Copies.push_back({first, second});
    else if (keyword == "setenv" && !first.empty())
        setup.Environment.emplace_back(first, second);
    else if (keyword == "unsetenv" && !rest.empty() && second.empty())
        setup.Environment.emplace_back(rest, std::nullopt);
    else
        return false;
    return true;
}

} // namespace

std::optional<ScenarioSetup> ReadScenarioSetup(std::string_view text, std::string &error)
{
    ScenarioSetup setup;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // getline drops only the line feed, so a CRLF file would leave a carriage return on each
        // value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        if (!Apply(setup, line)) {
            error = "setup: not understood: " + line;
            return std::nullopt;
        }
    }
    if (setup.Server.empty()) {
        error = "setup: no server";
        return std::nullopt;
    }
    return setup;
}
