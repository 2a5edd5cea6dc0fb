// The operating system as the rest of the program sees it: existence tests,
// directory creation, the process environment, case folding for comparisons,
// and whole-file reads and safe replacement.  Everything else in the program
// is written against this header only; one implementation per system.
#ifndef DIRVANE_OS_SERVICES_H
#define DIRVANE_OS_SERVICES_H

#include <optional>
#include <string>
#include <string_view>

// True when the file or directory exists (the system's access test in existence mode).
bool PathExists(const char *path);

// True exactly when the system created the directory; false for null, an
// existing directory or any failure.
bool MakeDir(const char *path);

// The current value of an environment variable of this process; none when it
// is not set (an empty name is never set).
std::optional<std::string> EnvironmentValue(const char *name);

// The process's environment block: "name=value" strings, each ended by a
// terminator, the block ended by an empty string.
std::string EnvironmentBlock();

// The text in upper case as the system folds it, for comparisons that ignore case.
std::string UpperCase(std::string text);

// The text, held in the system's code page as file contents, paths and
// command-line arguments are, in UTF-8; unchanged when it cannot be converted.
std::string Utf8FromSystemText(std::string text);

// The text in the system's code page; none when the text is not UTF-8 or
// holds a character the code page cannot carry exactly (never a "?" and
// never a look-alike).
std::optional<std::string> SystemTextFromUtf8(std::string_view utf8);

// The whole file as bytes, read in one go; none when it cannot be read.
std::optional<std::string> ReadWholeFile(const char *path);

// The steps of a safe replacement, for telling where one failed.
enum class ReplaceFault { None, CreateTemporary, Write, Replace };

// Writes the bytes to a temporary file beside the target, flushes it, then
// puts it in the target's place in one step (an existing target keeps its
// attributes and access rights).  On any failure the target is as it was, no
// temporary file is left, and failedAt (when given) names the step.
bool ReplaceFileContents(const char *path, std::string_view bytes, ReplaceFault *failedAt = nullptr);

// A step at which ReplaceFileContents fails on purpose: a variable so that
// tests can show what the callers do when a save fails there.
extern ReplaceFault InjectedReplaceFault;

#endif
