// UTF-8, the encoding of every text inside Dirvane: checking bytes and
// walking them character by character.
#ifndef DIRVANE_UTF8_H
#define DIRVANE_UTF8_H

#include <cstddef>
#include <cstdint>
#include <string_view>

// The byte-order mark some editors (Notepad) put before UTF-8 text; it is
// no part of the text.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The length in bytes (1 to 4) of the well-formed character the bytes start
// with; 0 when they are empty or start with no well-formed character (a stray
// continuation byte, an overlong form, a surrogate, a code past U+10FFFF, a
// sequence cut short).
std::size_t Utf8CharacterLength(std::string_view bytes);

// The code point of a well-formed character of the given length.
std::uint32_t Utf8CodePoint(std::string_view character);

// The length of the longest start of the bytes, at most MOST bytes long, that
// ends between two characters: a text cut there never ends in half a character.
std::size_t Utf8WholeCharactersWithin(std::string_view bytes, std::size_t most);

// True when the bytes are well-formed UTF-8 throughout.
bool IsUtf8(std::string_view bytes);

#endif
