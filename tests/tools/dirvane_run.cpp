/*
 * Runs the tool to its end and returns its status and both outputs without carriage returns, so
 * tests compare against plain "\n". The overload taking a folder only wraps it in options and
 * calls the other. A child that cannot start fails the running test, yet a result is still
 * returned.
 */
#include "dirvane_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string WithoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

} // namespace

std::vector<std::string> DirvaneRun::ErrLines() const
{
    // "a\nb\n" gives two lines, and empty text gives none.
    std::vector<std::string> lines;
    std::istringstream stream(Err);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

DirvaneRun RunDirvane(const std::vector<std::string> &arguments, const std::string &workingDirectory)
{
    ChildOptions options;
    options.WorkingDirectory = workingDirectory;
    return RunDirvane(arguments, options);
}

DirvaneRun RunDirvane(const std::vector<std::string> &arguments, const ChildOptions &options)
{
    ChildProcess process(DIRVANE_TOOL_PATH, arguments, options);
    const ChildRun &child = process.Wait();
    if (!child.Started)
        ADD_FAILURE() << "cannot start " << DIRVANE_TOOL_PATH << "\n" << child.Err;
    DirvaneRun run;
    run.Status = child.Status;
    run.Out = WithoutCarriageReturns(child.Out);
    run.Err = WithoutCarriageReturns(child.Err);
    return run;
}
