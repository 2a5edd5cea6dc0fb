// Environment variables through the wide calls, which keep every character.
#include "support/scoped_variable.h"

#include "support/wide_text.h"

#include <windows.h>

std::optional<std::string> ScopedVariable::Read(const std::string &name)
{
    const std::wstring wideName = Wide(name);
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (length == 0)
        return std::nullopt;
    // The first call counts the closing null and the second does not: for "abc" they return 4 and
    // 3, so the resize drops the null.
    std::wstring value(length, L'\0');
    value.resize(GetEnvironmentVariableW(wideName.c_str(), value.data(), length));
    return Utf8(value);
}

void ScopedVariable::Set(const std::string &name, const std::optional<std::string> &value)
{
    // A null value removes the variable. The temporary wide strings live until the call returns.
    SetEnvironmentVariableW(Wide(name).c_str(), value ? Wide(*value).c_str() : nullptr);
}
