// Drive and server-and-share roots, and the absolute-path test that rests on them.
#include "core/path/path_text.h"
#include "core/path/path_utils.h"

namespace path_text {
namespace {

std::size_t SkipName(std::string_view path, std::size_t from)
{
    while (from < path.size() && !IsSeparator(path[from]))
        ++from;
    return from;
}

bool IsServerPath(std::string_view path) { return path.starts_with("\\\\"); }

// Where the root ends, its closing separator excluded: just past the first
// colon, or past the share name of \\server\share (past the server name when
// no share follows).  nullopt for a path without a root.
std::optional<std::size_t> RootEnd(std::string_view path)
{
    if (const std::size_t colon = path.find(':'); colon != std::string_view::npos)
        return colon + 1;
    if (!IsServerPath(path))
        return std::nullopt;
    const std::size_t serverEnd = SkipName(path, 2);
    const std::size_t shareEnd = serverEnd < path.size() ? SkipName(path, serverEnd + 1) : serverEnd;
    return shareEnd > serverEnd + 1 ? shareEnd : serverEnd;
}

}  // namespace

std::size_t RootLength(std::string_view path)
{
    const auto end = RootEnd(path);
    if (!end)
        return 0;
    return *end < path.size() && IsSeparator(path[*end]) ? *end + 1 : *end;
}

std::string RootOf(std::string_view path)
{
    const auto end = RootEnd(path);
    if (!end)
        return {};
    return std::string(path.substr(0, *end)) + '\\';
}

}  // namespace path_text

bool PathRoot(std::span<char> destination, const char *path)
{
    return path_text::StoreText(destination, path_text::RootOf(path_text::ViewOf(path)));
}

bool IsAbsolutePath(const char *text)
{
    const std::string_view view = path_text::ViewOf(text);
    return view.find(':') != std::string_view::npos || path_text::IsServerPath(view);
}
