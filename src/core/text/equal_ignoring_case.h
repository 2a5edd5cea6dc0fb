// Comparison of keywords without regard to case, as the file readers and
// the panels' markup compare them (ASCII letters only).
#ifndef DIRVANE_EQUAL_IGNORING_CASE_H
#define DIRVANE_EQUAL_IGNORING_CASE_H

#include <cctype>
#include <string_view>

inline bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

#endif
