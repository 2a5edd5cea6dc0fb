/*
 * Converts texts between UTF-8 and the host's encoding in two strengths. HostTextFor is all or
 * nothing, while HostDisplayText tries it on the whole text and then character by character,
 * writing an escape wherever it fails.
 */
#include "plugin/host/host_text.h"

#include "core/text/utf8.h"
#include "os/os_services.h"

#include <cctype>
#include <charconv>

namespace {

// "<" PREFIX, the value in upper-case hexadecimal of at least DIGITS digits, ">".
std::string Escaped(const char *prefix, unsigned value, std::size_t digits)
{
    // Eight digits hold any 32-bit value, so the conversion cannot run out of room.
    char hex[8];
    const std::string written(hex, std::to_chars(hex, hex + sizeof hex, value, 16).ptr);
    // The sizes are unsigned, so the subtraction is made only when padding is needed. The value E9
    // with four digits becomes "<U+00E9>".
    std::string shown = std::string("<") + prefix + std::string(digits > written.size() ? digits - written.size() : 0, '0');
    for (const char digit : written)
        shown += static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    return shown + ">";
}

} // namespace

std::optional<std::string> HostTextFor(HostEncoding encoding, std::string_view text)
{
    // No conversion is needed here, but malformed UTF-8 is still refused.
    if (encoding == HostEncoding::Utf8)
        return IsUtf8(text) ? std::optional<std::string>(text) : std::nullopt;
    return SystemTextFromUtf8(text);
}

std::string HostDisplayText(HostEncoding encoding, std::string_view text)
{
    if (std::optional<std::string> whole = HostTextFor(encoding, text))
        return std::move(*whole);
    std::string shown;
    while (!text.empty()) {
        // A length of 0 means no valid character starts here. One byte is then escaped and
        // removed, so the loop always advances and picks up again at the next valid character.
        const std::size_t length = Utf8CharacterLength(text);
        if (length == 0) {
            shown += Escaped("0x", static_cast<unsigned char>(text[0]), 2);
            text.remove_prefix(1);
            continue;
        }
        const std::string_view character = text.substr(0, length);
        if (const std::optional<std::string> carried = HostTextFor(encoding, character))
            shown += *carried;
        else
            shown += Escaped("U+", Utf8CodePoint(character), 4);
        text.remove_prefix(length);
    }
    return shown;
}

bool LostCharacters(std::string_view hostPath)
{
    constexpr std::string_view LongPathPrefix = "\\\\?\\";
    // The prefix has a "?" of its own, which would otherwise mark every such path as damaged.
    if (hostPath.substr(0, LongPathPrefix.size()) == LongPathPrefix)
        hostPath.remove_prefix(LongPathPrefix.size());
    return hostPath.find('?') != std::string_view::npos;
}

std::string TextFromHost(HostEncoding encoding, const char *text)
{
    if (!text)
        return {};
    if (encoding == HostEncoding::Utf8)
        return text;
    return Utf8FromSystemText(text);
}
