/*
 * Turns path texts into one normal full form by working on the text alone, so that two paths can
 * be compared as strings. ResolveWrittenPath joins a relative text to the content directory and
 * leaves the rest to NormalFullPath, which settles the root first and then rebuilds what follows
 * from the parts PartsOf keeps. PathIsInside relies on that form: it resolves neither slashes nor
 * "..", so both its arguments must be normalised beforehand.
 */
#include "core/path/written_path.h"

#include "os/os_services.h"

#include <vector>

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool StartsWithDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

bool StartsWithServer(std::string_view path)
{
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// The first part of the text, up to its first separator, taken off it
// with that separator.
std::string_view TakePart(std::string_view &text)
{
    std::size_t end = 0;
    while (end < text.size() && !IsSeparator(text[end]))
        ++end;
    const std::string_view part = text.substr(0, end);
    text.remove_prefix(end < text.size() ? end + 1 : end);
    return part;
}

// The parts of the path after its root, "." dropped and ".." applied.
std::vector<std::string_view> PartsOf(std::string_view rest)
{
    // The parts are views into the caller's text, which must outlive them; Joined copies them into
    // the result.
    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        const std::string_view part = TakePart(rest);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // With no folder left to take back, ".." is simply dropped, so "..\..\a" yields only
            // "a".
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    return parts;
}

std::string Joined(std::string root, const std::vector<std::string_view> &parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            root += '\\';
        root += parts[i];
    }
    return root;
}

} // namespace

std::optional<std::string> NormalFullPath(std::string_view path)
{
    if (path.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Only the letter and colon are cut off, so "C:LW\..\a" and "C:/a" both become "C:\a".
    if (StartsWithDrive(path))
        return Joined(std::string(path.substr(0, 2)) + '\\', PartsOf(path.substr(2)));
    if (!StartsWithServer(path))
        return std::nullopt;
    // The server and the share are the root: ".." never climbs above them.
    std::string_view rest = path.substr(2);
    std::string root = "\\\\";
    for (int name = 0; name < 2; ++name) {
        const std::string_view part = TakePart(rest);
        if (part.empty())
            return std::nullopt;
        root += std::string(part) + '\\';
    }
    const std::vector<std::string_view> parts = PartsOf(rest);
    std::string joined = Joined(root, parts);
    // The root was built with a closing backslash; without parts it goes, giving "\\srv\share",
    // whereas a bare drive stays "C:\".
    if (parts.empty())
        joined.pop_back();
    return joined;
}

std::optional<std::string> ResolveWrittenPath(std::string_view contentDirectory, std::string_view written)
{
    if (written.empty() || written.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (StartsWithDrive(written) || StartsWithServer(written))
        return NormalFullPath(written);
    // A colon anywhere else names a device of a form not known here.
    if (written.find(':') != std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string> content = NormalFullPath(contentDirectory);
    if (!content)
        return std::nullopt;
    // Normalising again applies any ".." across the join: "D:\Content" with "..\a.iff" gives
    // "D:\a.iff". A doubled separator, as after "D:\" or before "/a.iff", only makes an empty
    // part, which is dropped.
    return NormalFullPath(*content + '\\' + std::string(written));
}

bool PathIsInside(std::string_view path, std::string_view directory)
{
    const std::string folded = UpperCase(std::string(path));
    std::string folder = UpperCase(std::string(directory));
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    // The character after the folder must be a backslash, or "C:\LWX" would count as inside
    // "C:\LW".
    return folded.starts_with(folder) && (folded.size() == folder.size() || folded[folder.size()] == '\\');
}
