// Helpers shared by the path utilities' sources; not for the rest of the program.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace path_text {

inline bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A possibly null text as a view; null reads as empty.
inline std::string_view ViewOf(const char *text) { return text ? std::string_view(text) : std::string_view(); }

// The buffer's text up to its terminator; nullopt when the buffer holds none.
std::optional<std::string_view> BufferText(std::span<const char> buffer);

// Copies the text and its terminator into the buffer when they fit; otherwise
// returns false and leaves the buffer unchanged.
bool StoreText(std::span<char> buffer, std::string_view text);

// How many leading characters of the path belong to its drive or
// server-and-share root, a separator right after it included; 0 when none.
std::size_t RootLength(std::string_view path);

// The root as PathRoot gives it: the drive or server and share, then a backslash.
std::string RootOf(std::string_view path);

}  // namespace path_text
