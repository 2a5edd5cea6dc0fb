// Positions of path components, and the edits of a trailing separator.
#include "core/path/path_text.h"
#include "core/path/path_utils.h"

#include <cstring>

using path_text::BufferText;
using path_text::IsSeparator;

// The colon is looked for before any separator, so stepping through "C:\LW\Scenes" gives
// "LW\Scenes", then "Scenes", then null.
const char *NextPathPart(const char *position)
{
    if (!position)
        return nullptr;
    if (const char *colon = std::strchr(position, ':'))
        return colon[1] == '\\' ? colon + 2 : colon + 1;
    const char *separator = std::strpbrk(position, "\\/");
    return separator ? separator + 1 : nullptr;
}

bool EndsWithSeparator(const char *path)
{
    const std::string_view view = path_text::ViewOf(path);
    return !view.empty() && (view.back() == ':' || IsSeparator(view.back()));
}

const char *LastPathPart(const char *path)
{
    const std::string_view view = path_text::ViewOf(path);
    // "C:" also counts as ending in a separator, so the pointer returned below has at least one
    // character after it.
    if (view.empty() || EndsWithSeparator(path))
        return nullptr;
    const std::size_t lastSeparator = view.find_last_of(":\\/");
    return lastSeparator == std::string_view::npos ? path : path + lastSeparator + 1;
}

bool EnsureTrailingBackslash(std::span<char> path)
{
    const auto text = BufferText(path);
    if (!text)
        return false;
    if (text->ends_with('\\'))
        return true;
    // The longer text is built in a string of its own before the buffer is written; "C:\LW" needs
    // seven characters of room, terminator included.
    return path_text::StoreText(path, std::string(*text) + '\\');
}

void StripTrailingBackslash(std::span<char> path)
{
    const auto text = BufferText(path);
    // "C:\" is kept because "C:" alone would mean the current folder on that drive.
    if (!text || !text->ends_with('\\') || text->ends_with(":\\"))
        return;
    path[text->size() - 1] = '\0';
}
