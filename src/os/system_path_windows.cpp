// Full and long forms of paths for the wide calls.
#include "os/system_path.h"

#include "os/wide_text.h"

#include <windows.h>

#include <string_view>

namespace {

// The longest full path the ordinary form takes for every call: a new
// directory's path must leave room for a short file name below it.
constexpr std::size_t OrdinaryLimit = MAX_PATH - 12;

constexpr std::wstring_view LongPrefix = L"\\\\?\\";
constexpr std::wstring_view DevicePrefix = L"\\\\.\\";
constexpr std::wstring_view LongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view UncPrefix = L"\\\\";

} // namespace

std::optional<std::wstring> FullPathOf(const std::wstring &path)
{
    DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    while (size != 0) {
        std::wstring full(size, L'\0');
        const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
        if (length < size) {
            full.resize(length);
            return length == 0 ? std::nullopt : std::optional<std::wstring>(full);
        }
        size = length;
    }
    return std::nullopt;
}

std::wstring OrdinaryForm(std::wstring path)
{
    if (path.starts_with(LongUncPrefix))
        return path.replace(0, LongUncPrefix.size(), UncPrefix);
    if (path.starts_with(LongPrefix))
        path.erase(0, LongPrefix.size());
    return path;
}

namespace {

// The long form of a full path; one in the long or device form already is kept.
std::wstring LongForm(const std::wstring &full)
{
    const std::wstring_view path = full;
    if (path.starts_with(LongPrefix) || path.starts_with(DevicePrefix))
        return full;
    if (path.starts_with(UncPrefix))
        return std::wstring(LongUncPrefix).append(path.substr(UncPrefix.size()));
    return std::wstring(LongPrefix).append(path);
}

} // namespace

std::optional<std::wstring> SystemPath(const char *path)
{
    if (!path)
        return std::nullopt;
    std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide)
        return std::nullopt;
    // A path the system cannot complete goes as given, for the call to refuse.
    const std::optional<std::wstring> fullPath = FullPathOf(*wide);
    if (!fullPath)
        return wide;
    if (fullPath->size() >= OrdinaryLimit)
        return LongForm(*fullPath);
    return wide;
}
