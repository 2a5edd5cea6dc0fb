// Reads the fields of an IFF file one after another, most significant byte
// first; a field that does not fit in what is left is not read and leaves
// the cursor where it was.
#ifndef DIRVANE_BIG_ENDIAN_CURSOR_H
#define DIRVANE_BIG_ENDIAN_CURSOR_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

class BigEndianCursor {
public:
    explicit BigEndianCursor(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> U1();
    std::optional<std::uint16_t> U2();
    std::optional<std::int16_t> I2();
    std::optional<std::uint32_t> U4();
    // Four bytes as they are: a chunk's or a form's identifier.
    std::optional<std::string_view> Id4();
    // A string ended by a null byte, then a second null when the two would
    // make its length odd (one missing at the very end is forgiven); none
    // when no null byte is left.
    std::optional<std::string_view> S0();
    // Up to that many bytes, fewer when fewer are left.
    std::string_view Take(std::size_t count);

    std::string_view Rest() const { return bytes_.substr(at_); }

private:
    std::optional<std::uint32_t> Unsigned(std::size_t width);

    std::string_view bytes_;
    std::size_t at_ = 0;
};

#endif
