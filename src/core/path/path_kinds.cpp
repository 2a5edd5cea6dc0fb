#include "core/path/path_kinds.h"

#include "core/text/equal_ignoring_case.h"

#include <array>
#include <string_view>

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool IsReservedName(std::string_view name)
{
    static constexpr std::array<std::string_view, 6> Names = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const std::string_view reserved : Names)
        if (EqualIgnoringCase(name, reserved))
            return true;
    // COM1 to COM9 and LPT1 to LPT9.
    if (name.size() != 4 || name[3] < '1' || name[3] > '9')
        return false;
    return EqualIgnoringCase(name.substr(0, 3), "COM") || EqualIgnoringCase(name.substr(0, 3), "LPT");
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when the path begins with a drive and its root: C:\.
bool BeginsWithDriveRoot(std::string_view path)
{
    return path.size() >= 3 && IsLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]);
}

// True when the path begins in the device space (\\.\) or in the long form
// (\\?\), with either separator.
bool IsPrefixedForDevices(std::string_view path)
{
    return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && (path[2] == '.' || path[2] == '?') &&
           IsSeparator(path[3]);
}

} // namespace

bool IsDevicePath(std::string_view path)
{
    // \\.\C:\... and \\?\C:\... name a file on the drive, whose own name may
    // still be reserved; anything else in the device space (\\.\COM1,
    // \\.\pipe\x, \\.\PhysicalDrive0, \\.\C: the volume) is a device.
    if (IsPrefixedForDevices(path) && BeginsWithDriveRoot(path.substr(4)))
        path.remove_prefix(7);
    else if (IsPrefixedForDevices(path) && path[2] == '.')
        return true;
    // "NUL:", "NUL.txt" and "NUL " are the device too.
    if (!path.empty() && path.back() == ':')
        path.remove_suffix(1);
    const std::size_t lastSeparator = path.find_last_of("\\/:");
    return IsDeviceName(path.substr(lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1));
}

bool IsDeviceName(std::string_view part)
{
    std::string_view name = part.substr(0, part.find('.'));
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    return IsReservedName(name);
}

bool IsFullPath(std::string_view path)
{
    // A share (\\server\share) and the device and long forms (\\.\C:\, \\?\C:\) alike begin with two separators.
    const bool share = path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
    return BeginsWithDriveRoot(path) || share;
}
