// Comparison of keywords without regard to case, as the file readers and
// the panels' markup compare them (ASCII letters only).
#ifndef DIRVANE_EQUAL_IGNORING_CASE_H
#define DIRVANE_EQUAL_IGNORING_CASE_H

#include <string_view>

// The ASCII letter in lower case; any other byte as it is, whatever the
// locale the host has set.
constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

#endif
