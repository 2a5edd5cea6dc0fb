// The white space that the readers of Dirvane's files trim: blanks, tabs,
// carriage returns and line feeds (vertical tabs and form feeds stay).
#ifndef DIRVANE_WHITE_SPACE_H
#define DIRVANE_WHITE_SPACE_H

#include <string_view>

inline constexpr std::string_view TrimmedWhiteSpace = " \t\r\n";

// The text without the white space at either end.
inline std::string_view TrimmedOfWhite(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(TrimmedWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(TrimmedWhiteSpace) - first + 1);
}

#endif
