// A caller's 512-byte path buffer, as the tests of the path utilities fill it.
#pragma once

#include "core/path/path_utils.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

using PathBuffer = std::array<char, PathBufferSize>;

// A zeroed buffer holding the text, cut to 511 characters.
inline PathBuffer BufferHolding(std::string_view text)
{
    PathBuffer buffer{};
    std::copy_n(text.data(), std::min(text.size(), buffer.size() - 1), buffer.data());
    return buffer;
}

// Runs MakeDirs on the path in a 512-byte buffer; the buffer's text afterwards.
struct MakeDirsResult {
    bool made;
    std::string text;
};

inline MakeDirsResult RunMakeDirs(const std::string &path)
{
    PathBuffer buffer = BufferHolding(path);
    const bool made = MakeDirs(buffer);
    return {made, buffer.data()};
}
