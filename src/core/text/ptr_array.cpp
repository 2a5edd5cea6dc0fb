/*
 * Keeps pointers packed at the front of one heap block, which Resize replaces as Append fills it
 * and RemoveAt empties it.
 */
#include "core/text/ptr_array.h"

#include "core/text/ptr_slots.h"

#include <algorithm>
#include <cstdlib>

PtrArray::PtrArray()
{
    Reset(InitialCapacity);
}

PtrArray::~PtrArray()
{
    Release();
}

bool PtrArray::Append(void *item)
{
    if (Count == Capacity && Resize(Capacity + static_cast<std::uint32_t>(GrowthStep)) < 0)
        return false;
    Slots[Count++] = item;
    return true;
}

void PtrArray::RemoveAt(std::uint32_t index)
{
    if (index >= Count)
        return;
    std::copy(Slots + index + 1, Slots + Count, Slots + index);
    --Count;
    // Signed 64-bit arithmetic lets a small capacity go negative instead of wrapping. With a step
    // of 20, capacity 30 gives 10, so the array shrinks once Count falls to 9.
    const std::int64_t shrunk = static_cast<std::int64_t>(Capacity) - ShrinkStep;
    if (static_cast<std::int64_t>(Count) < shrunk && shrunk >= 1)
        Resize(static_cast<std::uint32_t>(shrunk));
}

bool PtrArray::Reset(std::uint32_t capacity)
{
    Release();
    Slots = NewPtrSlots(capacity);
    Capacity = Slots ? capacity : 0;
    return Slots != nullptr;
}

std::int64_t PtrArray::Resize(std::uint32_t capacity)
{
    // RemoveAt can ignore a refusal here because the old block is still in place.
    void **slots = NewPtrSlots(capacity);
    if (!slots)
        return -1;
    std::copy(Slots, Slots + std::min(capacity, Count), slots);
    std::free(Slots);
    Slots = slots;
    Capacity = capacity;
    Count = std::min(Count, capacity);
    return Count;
}

void PtrArray::Release()
{
    std::free(Slots);
    Slots = nullptr;
    Count = 0;
    Capacity = 0;
}
