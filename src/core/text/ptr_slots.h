// The slots of a PtrArray: allocated here, released with std::free.
#ifndef DIRVANE_PTR_SLOTS_H
#define DIRVANE_PTR_SLOTS_H

#include <cstddef>

// `count` zeroed slots (one when count is 0), or null when they cannot be had.
void **NewPtrSlots(std::size_t count);

#endif
