// The values of the process's environment variables, read at once from its
// environment block, for resolving many catalogue entries without searching
// the whole environment for each one.
#ifndef DIRVANE_ENVIRONMENT_VALUES_H
#define DIRVANE_ENVIRONMENT_VALUES_H

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class EnvironmentValues {
public:
    // The process's environment as it is now.
    static EnvironmentValues Current();

    // The variables of one environment block: "name=value" strings, each
    // ended by a null character, the block by an empty string.
    static EnvironmentValues FromBlock(std::string_view block);

    // The variable's value, its name compared without regard to case as the
    // system compares names; none when it is not set (an empty name never is).
    std::optional<std::string_view> Find(const char *name) const;

private:
    std::unordered_map<std::string, std::string> ByFoldedName;
};

#endif
