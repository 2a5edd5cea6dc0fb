#ifndef DIRVANE_TEXT_BUFFER_H
#define DIRVANE_TEXT_BUFFER_H

#include <cstddef>

// Working buffers for paths and control texts: 511 characters and the terminator.
inline constexpr std::size_t TextBufferSize = 512;

#endif
