#include "plugin/host/host_text.h"

#include "core/text/utf8.h"
#include "os/os_services.h"

#include <cstdio>

namespace {

std::string Escaped(const char *format, unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

std::optional<std::string> HostTextFor(HostEncoding encoding, std::string_view text)
{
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
        const std::size_t length = Utf8CharacterLength(text);
        if (length == 0) {
            shown += Escaped("<0x%02X>", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const std::string_view character = text.substr(0, length);
        if (const std::optional<std::string> carried = HostTextFor(encoding, character))
            shown += *carried;
        else
            shown += Escaped("<U+%04X>", Utf8CodePoint(character));
        text.remove_prefix(length);
    }
    return shown;
}

bool LostCharacters(std::string_view hostPath)
{
    constexpr std::string_view LongPathPrefix = "\\\\?\\";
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
