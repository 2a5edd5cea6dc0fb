// The process environment on Windows, read through the wide calls and
// given in UTF-8.
#include "os/os_services.h"
#include "os/wide_text.h"

#include <windows.h>

std::optional<std::string> EnvironmentValue(const char *name)
{
    const std::optional<std::wstring> wideName = name && *name ? WideFromUtf8(name) : std::nullopt;
    if (!wideName)
        return std::nullopt;
    std::wstring value(64, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length =
            GetEnvironmentVariableW(wideName->c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND)
                return std::nullopt;
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return Utf8FromWide(value);
        }
        value.resize(length);
    }
}

std::string EnvironmentBlock()
{
    wchar_t *block = GetEnvironmentStringsW();
    if (!block)
        return std::string(1, '\0');
    const wchar_t *end = block;
    while (*end)
        end += std::wstring_view(end).size() + 1;
    // The terminators convert as they are, so the block keeps its shape.
    std::string copy = Utf8FromWide(std::wstring_view(block, static_cast<std::size_t>(end - block) + 1));
    FreeEnvironmentStringsW(block);
    return copy;
}
