#ifndef DIRVANE_CHECK_MARK_H
#define DIRVANE_CHECK_MARK_H

#include <cstdint>

// The host's inline check-mark image: hosts from 6.1 up to the last 6.x draw it.
extern const char CheckMarkImage[];
extern const char CheckMarkWord[];

// The text the list shows as a check mark on the host with this product word.
const char *ChooseCheckMarkText(std::uint32_t productWord);

#endif
