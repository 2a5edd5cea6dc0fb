// Texts from files, arguments and the environment as dirvane shows them, so
// that every message and every list line stays one line and reads one way.
#ifndef DIRVANE_SHOWN_TEXT_H
#define DIRVANE_SHOWN_TEXT_H

#include <string>
#include <string_view>

// The text with each control character written out: \n, \r, \t, and \xHH
// for the others (\x00 for a NUL, \x7f for DEL).  Everything else, the
// backslashes of a path included, stays as it is.
std::string Escaped(std::string_view text);

// A name or an argument in single quotes: control characters as Escaped
// writes them, and a quote or a backslash inside with a backslash before it,
// so 'it\'s' is the name it's and 'a\\b' the name a\b.
std::string Quoted(std::string_view text);

// UTF-16 units in single quotes as Quoted shows their text, with each
// surrogate that stands without its pair written out as \u and four
// hexadecimal digits in lower case (\ud800), as \xHH is.
std::string QuotedUtf16(std::u16string_view units);

#endif
