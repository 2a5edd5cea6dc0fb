// The path text functions on any texts in the program's 512-byte buffers:
// they must never write past a buffer or lose its terminator, and a result
// that does not fit must leave the buffer as it was.
#include "core/path/path_utils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using Buffer = std::array<char, PathBufferSize>;

// The text cut to 511 characters, terminated, in a buffer.
Buffer Holding(const std::string &text)
{
    Buffer buffer{};
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
    return buffer;
}

void RequireTerminated(const Buffer &buffer)
{
    if (!std::memchr(buffer.data(), '\0', buffer.size()))
        std::abort();
}

// A buffer operation either succeeds or leaves the buffer unchanged.
template <class Operation> void Checked(Buffer buffer, Operation operation)
{
    const Buffer before = buffer;
    const bool done = operation(buffer);
    RequireTerminated(buffer);
    if (!done && buffer != before)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Two texts: the bytes up to the first null character, and the rest.
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::size_t split = std::min(bytes.find('\0'), bytes.size());
    const std::string first(bytes.substr(0, split));
    const std::string second(bytes.substr(std::min(split + 1, bytes.size())));
    const Buffer base = Holding(first);

    Checked(base, [&](Buffer &b) { return JoinPath(b, second.c_str()); });
    Checked(base, [&](Buffer &b) { return PathRoot(b, second.c_str()); });
    Checked(base, [](Buffer &b) { return EnsureTrailingBackslash(b); });
    Checked(base, [](Buffer &b) { StripTrailingBackslash(b); return true; });
    Checked(base, [](Buffer &b) { TrimWhite(b); return true; });
    Checked(base, [](Buffer &b) { TrimLeading(b); return true; });
    Checked(base, [](Buffer &b) { TrimTrailing(b); return true; });

    // The walks over the parts of a path stay inside it and end.
    const char *end = base.data() + std::strlen(base.data());
    for (const char *previous = base.data(), *part = NextPathPart(previous); part;
         previous = part, part = NextPathPart(part)) {
        if (part <= previous || part > end)
            std::abort();
    }
    if (const char *last = LastPathPart(base.data()); last && (last < base.data() || last >= end))
        std::abort();
    EndsWithSeparator(base.data());
    IsAbsolutePath(base.data());

    // A buffer without a terminator is refused, never read past.
    Buffer unterminated;
    unterminated.fill('x');
    if (JoinPath(unterminated, second.c_str()) || EnsureTrailingBackslash(unterminated))
        std::abort();
    return 0;
}
