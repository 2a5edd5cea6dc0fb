// In a file of its own: the tests' build puts an allocation that can be
// refused in its place (tests/support/failing_ptr_slots.cpp).
#include "core/text/ptr_slots.h"

#include <cstdlib>

void **NewPtrSlots(std::size_t count)
{
    return static_cast<void **>(std::calloc(count == 0 ? 1 : count, sizeof(void *)));
}
