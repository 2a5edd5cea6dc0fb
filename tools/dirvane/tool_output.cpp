/*
 * Writes to the standard streams and turns a failed write into a ToolFailure, so that callers have
 * no result to test.
 */
#include "tool_output.h"

#include "tool_failure.h"

#include "os/os_services.h"

void PrintOut(std::string_view text)
{
    if (!WriteStandardStream(StandardStream::Output, text))
        throw ToolFailure(ExitProblem, "the standard output cannot be written");
}

void PrintErr(std::string_view text)
{
    if (!WriteStandardStream(StandardStream::Error, text))
        throw ToolFailure(ExitProblem, "the standard error cannot be written");
}
