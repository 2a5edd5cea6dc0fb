#include "core/text/line_numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

std::size_t LineEndFrom(std::string_view text, std::size_t position)
{
    // Eight bytes at a time while none is a line end: a byte equal to the
    // one sought leaves a zero byte after the exclusive or, which the
    // subtraction of ones turns into a borrow into its high bit.
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    std::size_t at = position;
    for (std::uint64_t eight = 0; at + sizeof eight <= text.size(); at += sizeof eight) {
        std::memcpy(&eight, text.data() + at, sizeof eight);
        const std::uint64_t lineFeeds = eight ^ (Ones * '\n');
        const std::uint64_t returns = eight ^ (Ones * '\r');
        if ((((lineFeeds - Ones) & ~lineFeeds) | ((returns - Ones) & ~returns)) & Highs)
            break;
    }
    while (at < text.size() && text[at] != '\n' && text[at] != '\r')
        ++at;
    return std::min(at, text.size());
}

std::size_t LineNumberAt(std::string_view text, std::size_t position)
{
    std::size_t line = 1;
    for (std::size_t at = 0; at < std::min(position, text.size()); ++at)
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
            ++line;
    return line;
}

std::string LineList(const std::vector<std::size_t> &lines)
{
    std::string list = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size(); ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    return list;
}
