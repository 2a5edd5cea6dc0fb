#include "core/path/path_text.h"

#include <algorithm>
#include <cstring>

namespace path_text {

std::optional<std::string_view> BufferText(std::span<const char> buffer)
{
    const void *terminator = std::memchr(buffer.data(), '\0', buffer.size());
    if (!terminator)
        return std::nullopt;
    return std::string_view(buffer.data(), static_cast<const char *>(terminator) - buffer.data());
}

bool StoreText(std::span<char> buffer, std::string_view text)
{
    if (text.size() >= buffer.size())
        return false;
    // memmove: the text may be a view into the buffer itself.  An empty
    // view may have no data pointer at all.
    if (!text.empty())
        std::memmove(buffer.data(), text.data(), text.size());
    buffer[text.size()] = '\0';
    return true;
}

}  // namespace path_text
