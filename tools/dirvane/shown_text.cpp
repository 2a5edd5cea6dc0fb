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

bool IsControl(char c)
{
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
    constexpr const char *Digits = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    shown += "\\x";
    shown += Digits[byte >> 4];
    shown += Digits[byte & 0xf];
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
    for (const char c : text) {
        if (c == '\'' || c == '\\')
            shown += '\\';
        AppendShown(shown, c);
    }
    return shown + "'";
}
