// The colour arguments of the drawing services: a palette code (4136 and up)
// or packed RGB (0x01000000 | r << 16 | b << 8 | g).
#ifndef LAYOUTSIM_COLOURS_H
#define LAYOUTSIM_COLOURS_H

#include <optional>

#include "image.h"

namespace layoutsim {

// How the colour argument paints; nullopt for a value that is neither.
std::optional<Ink> inkOf(int colour);

}  // namespace layoutsim

#endif
