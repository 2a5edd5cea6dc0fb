// Sets (or unsets, with a null value) an environment variable of this process
// for one scope, and puts back what was there before, whatever the test's
// outcome.  Names and values are UTF-8.
#pragma once

#include "support/wide_text.h"

#include <windows.h>

#include <optional>
#include <string>

class ScopedVariable {
public:
    ScopedVariable(const char *name, const char *value) : name_(Wide(name)), previous_(Read(name_))
    {
        Set(value ? std::optional<std::wstring>(Wide(value)) : std::nullopt);
    }
    ~ScopedVariable() { Set(previous_); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    static std::optional<std::wstring> Read(const std::wstring &name)
    {
        const DWORD length = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
        if (length == 0)
            return std::nullopt;
        std::wstring value(length, L'\0');
        value.resize(GetEnvironmentVariableW(name.c_str(), value.data(), length));
        return value;
    }

    void Set(const std::optional<std::wstring> &value) const
    {
        SetEnvironmentVariableW(name_.c_str(), value ? value->c_str() : nullptr);
    }

    std::wstring name_;
    std::optional<std::wstring> previous_;
};
