/*
 * Drives a growing array of raw pointers through appends, removals and resizes, and watches its
 * capacity at each threshold. Helpers fill it with numbered pointers, so a lost or misplaced slot
 * shows by its value. The failure tests hold a FailingPtrSlots object for a scope, during which
 * getting new slots fails.
 */
#include "core/text/ptr_array.h"

#include "support/failing_ptr_slots.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

void *Item(std::uintptr_t n)
{
    // The offset of 1 keeps item 0 from being a null pointer. The values are only compared, never
    // dereferenced.
    return reinterpret_cast<void *>(n + 1);
}

void AppendItems(PtrArray &array, std::uint32_t count)
{
    // The item is numbered by the array's count, not by i, so appending to a filled array
    // continues the numbering.
    for (std::uint32_t i = 0; i < count; ++i)
        ASSERT_TRUE(array.Append(Item(array.Count)));
}

TEST(PtrArray, StartsEmptyWithTenSlotsAndItsSteps)
{
    PtrArray array;
    EXPECT_EQ(array.Count, 0u);
    EXPECT_EQ(array.Capacity, 10u);
    EXPECT_EQ(array.GrowthStep, 10);
    EXPECT_EQ(array.ShrinkStep, 20);
}

TEST(PtrArray, GrowsByTenWhenFull)
{
    struct Case {
        std::uint32_t appended;
        std::uint32_t capacity;
    };
    for (const Case c : {Case{10, 10}, Case{11, 20}, Case{20, 20}, Case{21, 30}}) {
        PtrArray array;
        AppendItems(array, c.appended);
        EXPECT_EQ(array.Capacity, c.capacity) << c.appended << " appended";
        for (std::uint32_t i = 0; i < c.appended; ++i)
            EXPECT_EQ(array[i], Item(i));
    }
}

TEST(PtrArray, RemoveKeepsOrderAndShrinksOnlyWellBelowCapacity)
{
    PtrArray array;
    AppendItems(array, 31);
    // Resize returns the count it kept, 31, not the new capacity.
    ASSERT_EQ(array.Resize(40), 31);
    array.RemoveAt(0);
    EXPECT_EQ(array[0], Item(1));
    EXPECT_EQ(array[29], Item(30));

    while (array.Count > 20)
        array.RemoveAt(array.Count - 1);
    EXPECT_EQ(array.Capacity, 40u) << "count 20 is not below 40 - 20";
    // Count 19 is below 40 - 20, so this removal gives back 20 slots. Index 5 held item 6 since
    // item 0 went, and now holds item 7.
    array.RemoveAt(5);
    EXPECT_EQ(array.Count, 19u);
    EXPECT_EQ(array.Capacity, 20u);
    EXPECT_EQ(array[5], Item(7));

    while (array.Count > 0)
        array.RemoveAt(0);
    EXPECT_EQ(array.Capacity, 20u) << "20 - 20 slots would be none";
}

TEST(PtrArray, ResizeBelowCountDropsTheTail)
{
    PtrArray array;
    AppendItems(array, 8);
    EXPECT_EQ(array.Resize(5), 5);
    EXPECT_EQ(array.Capacity, 5u);
    EXPECT_EQ(array[4], Item(4));
}

TEST(PtrArray, FailedGrowthKeepsTheArrayAndRefusesThePointer)
{
    PtrArray array;
    AppendItems(array, 10);
    {
        // Ends with the inner block, so the checks after it run with allocation working again.
        const FailingPtrSlots failing;
        EXPECT_FALSE(array.Append(Item(99)));
        EXPECT_EQ(array.Resize(30), -1);
    }
    EXPECT_EQ(array.Count, 10u);
    EXPECT_EQ(array.Capacity, 10u);
    EXPECT_EQ(array[9], Item(9));
}

TEST(PtrArray, FailedResetLeavesNoSlotsAndTheNextAppendGrows)
{
    PtrArray array;
    AppendItems(array, 3);
    {
        const FailingPtrSlots failing;
        EXPECT_FALSE(array.Reset(10));
        EXPECT_EQ(array.Capacity, 0u);
        EXPECT_EQ(array.Count, 0u);
        EXPECT_FALSE(array.Append(Item(0)));
    }
    // The array recovers by itself: growth starts from 0 slots and adds the usual 10.
    EXPECT_TRUE(array.Append(Item(0)));
    EXPECT_EQ(array.Capacity, 10u);
    EXPECT_EQ(array.Count, 1u);
}

TEST(PtrArray, FailedShrinkLeavesTheArrayAsItIs)
{
    PtrArray array;
    AppendItems(array, 40);
    // Made after the 40 appends, which need to grow. The removals must succeed although the
    // smaller block cannot be had.
    const FailingPtrSlots failing;
    while (array.Count > 19)
        array.RemoveAt(array.Count - 1);
    EXPECT_EQ(array.Capacity, 40u);
    EXPECT_EQ(array[18], Item(18));
}

} // namespace
