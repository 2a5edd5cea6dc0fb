// What dirvane prints: UTF-8 text on its standard output and error.
#ifndef DIRVANE_TOOL_OUTPUT_H
#define DIRVANE_TOOL_OUTPUT_H

#include <string_view>

// Each throws a ToolFailure with ExitProblem when the text cannot be written.
void PrintOut(std::string_view text);
void PrintErr(std::string_view text);

#endif
