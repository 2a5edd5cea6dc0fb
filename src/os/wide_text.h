// Texts between UTF-8, the program's encoding, and UTF-16, the encoding of
// the system's wide calls.  Private to the operating-system layer on Windows.
#ifndef DIRVANE_OS_WIDE_TEXT_H
#define DIRVANE_OS_WIDE_TEXT_H

#include <optional>
#include <string>
#include <string_view>

// The bytes of the code page in UTF-16.  Strictly: none when any byte
// sequence is not a character of the code page; otherwise such sequences
// become the code page's stand-in character.  An empty text gives an empty text.
std::optional<std::wstring> WideFromBytes(std::string_view bytes, unsigned codePage, bool strictly);

// The UTF-8 text in UTF-16; none when it is not valid UTF-8.
std::optional<std::wstring> WideFromUtf8(std::string_view utf8);

// True when every surrogate of the text stands in a pair: the text holds
// whole characters only.
bool IsUtf16(std::wstring_view wide);

// The UTF-16 text in UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

#endif
