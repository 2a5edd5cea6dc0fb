// A growable array of pointers.  It never owns what its pointers point to:
// the owner frees an item before removing it or releasing the array.
#ifndef DIRVANE_PTR_ARRAY_H
#define DIRVANE_PTR_ARRAY_H

#include <cstddef>
#include <cstdint>

struct PtrArray {
    static constexpr std::int32_t DefaultGrowthStep = 10;
    static constexpr std::int32_t DefaultShrinkStep = 20;
    static constexpr std::uint32_t InitialCapacity = 10;

    std::int32_t GrowthStep = DefaultGrowthStep;
    std::int32_t ShrinkStep = DefaultShrinkStep;
    std::uint32_t Count = 0;
    std::uint32_t Capacity = 0;
    void **Slots = nullptr;

    // Empty, with InitialCapacity slots (capacity 0 if they cannot be had).
    PtrArray();
    ~PtrArray();
    PtrArray(const PtrArray &) = delete;
    PtrArray &operator=(const PtrArray &) = delete;

    // Stores the pointer at the end, growing first when full; false when the
    // growth failed (the pointer is not stored).
    bool Append(void *item);
    // Removes the pointer at `index`, keeping the order of the rest, then
    // shrinks when the array has become much larger than its contents.
    void RemoveAt(std::uint32_t index);
    // Drops every pointer and allocates `capacity` fresh slots; false when
    // they could not be allocated (capacity is then 0).
    bool Reset(std::uint32_t capacity);
    // Reallocates to `capacity` slots keeping the first pointers; returns the
    // new count, or -1 when the slots could not be allocated (nothing changes).
    std::int64_t Resize(std::uint32_t capacity);
    // Releases the slots; the array is then empty with capacity 0.
    void Release();

    void *operator[](std::uint32_t index) const { return Slots[index]; }
    template <class T> T *At(std::uint32_t index) const { return static_cast<T *>(Slots[index]); }
};

#endif
