#include "colours.h"

#include <iterator>

#include "layout/host_interface.h"

namespace layoutsim {

namespace {

// The palette from COLOUR_BACKGROUND on, in code order, in the host's grey style.
const Rgb kPalette[] = {
    {168, 168, 168},  // background
    {0, 0, 0},        // normal text
    {255, 255, 255},  // headline
    {150, 150, 150},  // info background
    {0, 0, 0},        // info text
    {118, 118, 118},  // info disabled
    {222, 222, 218},  // edit background
    {150, 120, 0},    // edit text: dark yellow
    {255, 220, 0},    // edit selection: light yellow
    {118, 118, 118},  // edit disabled
    {0, 0, 0},        // black
    {100, 100, 100},  // shadow
    {146, 146, 146},  // lowered
    {186, 186, 186},  // raised
    {236, 236, 236},  // highlight
};
static_assert(std::size(kPalette) == COLOUR_HIGHLIGHT - COLOUR_BACKGROUND + 1);

}  // namespace

std::optional<Ink> inkOf(int colour)
{
    auto word = static_cast<uint32_t>(colour);
    if ((word & 0xFF000000u) == PACKED_RGB_FLAG)
        return Rgb{uint8_t(word >> 16), uint8_t(word), uint8_t(word >> 8)};
    if (colour == COLOUR_NONE)
        return Ink(Ink::Kind::Nothing);
    if (colour == COLOUR_INVERT)
        return Ink(Ink::Kind::Inverse);
    if (colour >= COLOUR_BACKGROUND && colour <= COLOUR_HIGHLIGHT)
        return kPalette[colour - COLOUR_BACKGROUND];
    return std::nullopt;
}

}  // namespace layoutsim
