// Sets (or unsets, with a null value) an environment variable of this process
// for one scope, and puts back what was there before, whatever the test's outcome.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class ScopedVariable {
public:
    ScopedVariable(const char *name, const char *value) : name_(name), previous_(Read(name))
    {
        SetEnvironmentVariableA(name, value);
    }
    ~ScopedVariable() { SetEnvironmentVariableA(name_.c_str(), previous_ ? previous_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    static std::optional<std::string> Read(const char *name)
    {
        const DWORD length = GetEnvironmentVariableA(name, nullptr, 0);
        if (length == 0)
            return std::nullopt;
        std::string value(length, '\0');
        value.resize(GetEnvironmentVariableA(name, value.data(), length));
        return value;
    }

    std::string name_;
    std::optional<std::string> previous_;
};
