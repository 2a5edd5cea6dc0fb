#include "core/text/utf8.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::size_t Utf8WholeCharactersWithin(std::string_view bytes, std::size_t most)
{
    if (bytes.size() <= most)
        return bytes.size();
    // The cut splits a character when it falls after the lead byte of a
    // well-formed character that runs on past it; stray bytes are no
    // character and are cut anywhere.
    std::size_t back = 0;
    while (back < 3 && back < most && IsContinuation(static_cast<unsigned char>(bytes[most - back])))
        ++back;
    const std::size_t lead = most - back;
    return back > 0 && Utf8CharacterLength(bytes.substr(lead)) > back ? lead : most;
}

std::size_t Utf8CharacterLength(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    // The lead byte gives the length and the range the second byte must lie
    // in, which rules out overlong forms, surrogates and codes past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(bytes[i])))
            return 0;
    return length;
}

std::uint32_t Utf8CodePoint(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead;
    const unsigned char leadMask = character.size() == 2 ? 0x1F : character.size() == 3 ? 0x0F : 0x07;
    std::uint32_t code = lead & leadMask;
    for (std::size_t i = 1; i < character.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    return code;
}

bool IsUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        // Plain ASCII, eight bytes at a time: most of any file.
        std::uint64_t eight = 0;
        if (bytes.size() >= sizeof eight) {
            std::memcpy(&eight, bytes.data(), sizeof eight);
            if ((eight & 0x8080808080808080u) == 0) {
                bytes.remove_prefix(sizeof eight);
                continue;
            }
        }
        const std::size_t length = Utf8CharacterLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}
