/*
 * Makes text fit for one line of output by writing control characters out as escapes. The public
 * functions walk the text and append to a string: AppendShown holds the rules for control
 * characters, and AppendQuoted adds the backslashes of quoted text before passing the character on
 * to it. QuotedUtf16 turns its units into UTF-8 first, so the same byte rules serve it.
 */
#include "shown_text.h"

namespace {

// The escape for a control character; none for any other.
std::string_view NamedEscape(char c)
{
    switch (c) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return {};
    }
}

constexpr const char *HexDigits = "0123456789abcdef";

bool IsControl(char c)
{
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
    // character below 0x20 without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

void AppendShown(std::string &shown, char c)
{
    if (!IsControl(c)) {
        shown += c;
        return;
    }
    if (const std::string_view named = NamedEscape(c); !named.empty()) {
        shown += named;
        return;
    }
    const auto byte = static_cast<unsigned char>(c);
    shown += "\\x";
    shown += HexDigits[byte >> 4];
    shown += HexDigits[byte & 0xf];
}

// A character of the quoted text: a quote or a backslash with a backslash before it.
void AppendQuoted(std::string &shown, char c)
{
    // Doubling the backslash keeps a name holding a backslash and an n distinct from one holding a
    // line break.
    if (c == '\'' || c == '\\')
        shown += '\\';
    AppendShown(shown, c);
}

// The UTF-8 bytes of a code point.
std::string Utf8Of(char32_t code)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80)
        return {byte(code)};
    if (code < 0x800)
        return {byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F))};
    // U+20AC takes this branch: 0x20AC >> 12 is 2, giving E2, the middle six bits give 82 and the
    // low six give AC.
    if (code < 0x10000)
        return {byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F))};
    return {byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F)), byte(0x80 | ((code >> 6) & 0x3F)),
            byte(0x80 | (code & 0x3F))};
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string Escaped(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text)
        AppendShown(shown, c);
    return shown;
}

std::string Quoted(std::string_view text)
{
    std::string shown = "'";
    for (const char c : text)
        AppendQuoted(shown, c);
    return shown + "'";
}

std::string QuotedUtf16(std::u16string_view units)
{
    std::string shown = "'";
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as unpaired.
        const bool paired = IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]);
        if (!paired && (IsHighSurrogate(unit) || IsLowSurrogate(unit))) {
            shown += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += HexDigits[(unit >> shift) & 0xf];
            continue;
        }
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i consumes the low half,
        // which would otherwise be met again as a lone surrogate.
        const char32_t code = paired ? 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[++i]} - 0xDC00)
                                     : char32_t{unit};
        for (const char c : Utf8Of(code))
            AppendQuoted(shown, c);
    }
    return shown + "'";
}
