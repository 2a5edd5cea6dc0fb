// dirvane: Dirvane's catalogue of content directories on the command line.
#include "command_line.h"
#include "tool_failure.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv)
{
    try {
        const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
        if (!parsed.Chosen) {
            std::cout << parsed.Help;
            return ExitSuccess;
        }
        return parsed.Chosen->Run(parsed.Call);
    } catch (const ToolFailure &failure) {
        std::cout.flush();
        std::cerr << "dirvane: " << failure.what() << '\n';
        return failure.Status;
    } catch (const std::exception &error) {
        std::cout.flush();
        std::cerr << "dirvane: " << error.what() << '\n';
        return ExitProblem;
    }
}
