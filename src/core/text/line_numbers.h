// Lines of a text as an editor counts them, from 1, a line ending with CR
// LF, LF or a CR alone; and how a message names them.
#ifndef DIRVANE_LINE_NUMBERS_H
#define DIRVANE_LINE_NUMBERS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where the line the position is on ends: the first carriage return or
// line feed at or after it, or the text's end.
std::size_t LineEndFrom(std::string_view text, std::size_t position);

// The line the position in the text is on.
std::size_t LineNumberAt(std::string_view text, std::size_t position);

// "line 4" or "lines 4, 8".
std::string LineList(const std::vector<std::size_t> &lines);

#endif
