// Joining a relative text onto a base directory.
//
// Each leading "..\" or "/" of the relative text climbs one directory above
// the base, repeated in any mix.  A climb first drops the base's trailing
// separators, so that C:\LW\Content and C:\LW\Content\ climb alike, then its
// last component, and keeps the separator before it: both give C:\LW\.  A climb
// never enters the root (C:\, \\srv\share\, or a single leading separator); a
// relative base climbs until it is empty.  The rest of the text continues below
// the directory reached.
#include "core/path/path_text.h"
#include "core/path/path_utils.h"

using path_text::IsSeparator;

namespace {

constexpr std::string_view ParentPrefix = "..\\";
constexpr std::string_view SlashPrefix = "/";

// How much of the directory a climb never removes.
std::size_t ClimbFloor(std::string_view directory)
{
    const std::size_t root = path_text::RootLength(directory);
    return root == 0 && !directory.empty() && IsSeparator(directory.front()) ? 1 : root;
}

std::string_view ParentOf(std::string_view directory)
{
    const std::size_t floor = ClimbFloor(directory);
    std::size_t end = directory.size();
    while (end > floor && IsSeparator(directory[end - 1]))
        --end;
    while (end > floor && !IsSeparator(directory[end - 1]))
        --end;
    return directory.substr(0, end);
}

// Removes one leading climb prefix from the text; false when it has none.
bool RemoveClimbPrefix(std::string_view &text)
{
    for (const std::string_view prefix : {ParentPrefix, SlashPrefix}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return true;
        }
    }
    return false;
}

}  // namespace

bool JoinPath(std::span<char> base, const char *relative)
{
    const auto baseText = path_text::BufferText(base);
    if (!baseText)
        return false;
    std::string_view rest = path_text::ViewOf(relative);
    if (IsAbsolutePath(relative))
        return path_text::StoreText(base, rest);
    if (rest.empty())
        return true;

    std::string_view directory = *baseText;
    while (RemoveClimbPrefix(rest))
        directory = ParentOf(directory);

    std::string joined(directory);
    if (!joined.empty() && !IsSeparator(joined.back()))
        joined += '\\';
    joined += rest;
    return path_text::StoreText(base, joined);
}
