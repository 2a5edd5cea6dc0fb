// Texts crossing the host boundary.  Inside Dirvane every text is UTF-8; a
// Layout of 2020 or later takes and gives UTF-8 too, older ones the system's
// code page.  A text the host's code page cannot carry is never sent with
// "?" or a look-alike in its place: what acts on it is refused, and what
// only shows it names the characters instead.
#ifndef DIRVANE_HOST_TEXT_H
#define DIRVANE_HOST_TEXT_H

#include <optional>
#include <string>
#include <string_view>

enum class HostEncoding { SystemCodePage, Utf8 };

// The text exactly as the host takes it; none when its encoding cannot
// carry every character.
std::optional<std::string> HostTextFor(HostEncoding encoding, std::string_view text);

// The text for the host to show: every character it can carry as it is,
// each other one by its code point in hex, as "<U+65E5>" (a byte that is not
// UTF-8 as "<0xF6>").
std::string HostDisplayText(HostEncoding encoding, std::string_view text);

// A text from the host in UTF-8; a null text is empty.
std::string TextFromHost(HostEncoding encoding, const char *text);

// True when a path the host gave holds "?" (past a leading "\\?\"): no path
// can, so a host whose code page could not carry some character of it put
// the "?" there, and the path is not the one the host means.
bool LostCharacters(std::string_view hostPath);

#endif
