// The pieces of a scene line: values are separated by single blanks (a
// space, or a tab in a file edited by hand).
#ifndef DIRVANE_SCENE_TOKENS_H
#define DIRVANE_SCENE_TOKENS_H

#include <cstddef>
#include <string_view>

constexpr bool IsSceneBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline std::string_view WithoutLeadingBlanks(std::string_view text)
{
    std::size_t first = 0;
    while (first < text.size() && IsSceneBlank(text[first]))
        ++first;
    return text.substr(first);
}

inline std::string_view WithoutTrailingBlanks(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && IsSceneBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

// The leading token, up to the next blank.
inline std::string_view LeadingToken(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && !IsSceneBlank(text[end]))
        ++end;
    return text.substr(0, end);
}

// The text after the one blank that separates it from what precedes; any
// further blank belongs to it.  Empty when no blank separates it.
inline std::string_view AfterSeparator(std::string_view text)
{
    return !text.empty() && IsSceneBlank(text.front()) ? text.substr(1) : std::string_view();
}

#endif
