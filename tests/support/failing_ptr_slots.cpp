// The test build's PtrArray slots: allocated as the core allocates them,
// refused while a FailingPtrSlots lives.  Linked into a test program as an
// object, it takes the place of src/core/text/ptr_slots.cpp.
#include "support/failing_ptr_slots.h"

#include "core/text/ptr_slots.h"

#include <cstdlib>

namespace {

bool Refusing = false;

} // namespace

FailingPtrSlots::FailingPtrSlots()
{
    Refusing = true;
}

FailingPtrSlots::~FailingPtrSlots()
{
    Refusing = false;
}

void **NewPtrSlots(std::size_t count)
{
    return Refusing ? nullptr : static_cast<void **>(std::calloc(count == 0 ? 1 : count, sizeof(void *)));
}
