// dirvane: Dirvane's catalogue of content directories on the command line.
#include "command_line.h"
#include "tool_failure.h"
#include "tool_output.h"

#include "os/os_services.h"

#include <exception>
#include <string>

namespace {

// The message for a failure, on standard error; the status to exit with
// (whether or not the message could be written: there is nowhere else to say it).
int Failed(int status, const std::string &message)
{
    WriteStandardStream(StandardStream::Error, "dirvane: " + message + '\n');
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const ParsedCommandLine parsed = ParseCommandLine(ProgramCommandLine(argc, argv));
        if (!parsed.Chosen) {
            PrintOut(parsed.Help);
            return ExitSuccess;
        }
        return parsed.Chosen->Run(parsed.Call);
    } catch (const ToolFailure &failure) {
        return Failed(failure.Status, failure.what());
    } catch (const std::exception &error) {
        return Failed(ExitProblem, error.what());
    }
}
