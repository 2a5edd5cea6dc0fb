#include "core/text/line_numbers.h"

#include <algorithm>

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
