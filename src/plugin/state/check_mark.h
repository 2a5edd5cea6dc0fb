#ifndef DIRVANE_CHECK_MARK_H
#define DIRVANE_CHECK_MARK_H

#include <cstdint>

// The text the list shows as a check mark on the host with this product word:
// the host's inline check-mark image, which hosts from 6.1 up to the last 6.x
// draw, or the word "Yes".
const char *ChooseCheckMarkText(std::uint32_t productWord);

#endif
