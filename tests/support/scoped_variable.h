// Sets (or unsets, with a null value) an environment variable of this process
// for one scope, and puts back what was there before, whatever the test's
// outcome.  Names and values are UTF-8.  One implementation per system:
// scoped_variable_windows.cpp and scoped_variable_posix.cpp.
#pragma once

#include <optional>
#include <string>

class ScopedVariable {
public:
    ScopedVariable(const char *name, const char *value) : name_(name), previous_(Read(name_))
    {
        Set(name_, value ? std::optional<std::string>(value) : std::nullopt);
    }
    ~ScopedVariable() { Set(name_, previous_); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    // The system's own reading and setting (none: not set, or unset).
    static std::optional<std::string> Read(const std::string &name);
    static void Set(const std::string &name, const std::optional<std::string> &value);

    std::string name_;
    std::optional<std::string> previous_;
};
