// Texts across the plug-in boundary: the system's ANSI code page of the
// older Layouts and UTF-8, converted through UTF-16 as Windows does.
// Inside layoutsim every text is UTF-8.
#ifndef LAYOUTSIM_TEXT_ENCODING_H
#define LAYOUTSIM_TEXT_ENCODING_H

#include <string>
#include <string_view>

namespace layoutsim {

bool isValidUtf8(std::string_view text);
// The UTF-8 text with each byte that is not part of a valid sequence as U+FFFD.
std::string repairedUtf8(std::string_view text);
// Between the system's ANSI code page and UTF-8.  Towards the code page a
// character it cannot carry becomes the system's default character.
std::string ansiToUtf8(std::string_view text);
std::string utf8ToAnsi(std::string_view text);
std::wstring wideOfUtf8(std::string_view text);
// The code points of a UTF-8 text (bad bytes as U+FFFD).
std::u32string codePointsOf(std::string_view text);

}  // namespace layoutsim

#endif
