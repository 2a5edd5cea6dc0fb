/*
 * Reads big-endian fields from a view of bytes, copying none of the strings. The numeric readers
 * go through Unsigned, which checks the room before it moves the cursor, while Take cuts its count
 * to what is left. Together they keep at_ from passing the end, so the subtractions and substr
 * calls here stay in range.
 */
#include "core/scene/big_endian_cursor.h"

std::optional<std::uint32_t> BigEndianCursor::Unsigned(std::size_t width)
{
    if (bytes_.size() - at_ < width)
        return std::nullopt;
    std::uint32_t value = 0;
    // The bytes 01 2C give 1, then 256 + 44 = 300. The cast to unsigned char stops a byte above 7F
    // from being sign-extended over the earlier ones.
    for (std::size_t i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += width;
    return value;
}

std::optional<std::uint8_t> BigEndianCursor::U1()
{
    const auto value = Unsigned(1);
    return value ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*value)) : std::nullopt;
}

std::optional<std::uint16_t> BigEndianCursor::U2()
{
    const auto value = Unsigned(2);
    return value ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*value)) : std::nullopt;
}

std::optional<std::int16_t> BigEndianCursor::I2()
{
    const auto value = U2();
    return value ? std::optional<std::int16_t>(static_cast<std::int16_t>(*value)) : std::nullopt;
}

std::optional<std::uint32_t> BigEndianCursor::U4()
{
    return Unsigned(4);
}

std::optional<std::string_view> BigEndianCursor::Id4()
{
    if (bytes_.size() - at_ < 4)
        return std::nullopt;
    return Take(4);
}

std::optional<std::string_view> BigEndianCursor::S0()
{
    const std::size_t end = bytes_.find('\0', at_);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view text = bytes_.substr(at_, end - at_);
    const std::size_t withNull = text.size() + 1;
    // "ab" takes 3 bytes with its null and 1 more as padding; "abc" takes 4 and needs none.
    Take(withNull + withNull % 2);
    return text;
}

std::string_view BigEndianCursor::Take(std::size_t count)
{
    const std::string_view taken = bytes_.substr(at_, count);
    at_ += taken.size();
    return taken;
}
