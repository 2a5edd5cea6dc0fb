/*
 * Checks the catalogue functions on a PtrArray of entries: appending, removing, exchanging
 * neighbours and emptying. The fixture fills the array with A to D before each of its tests and
 * empties it afterwards, and Names reads the order back for comparison. The test of a failed
 * append uses an array of its own, since it must end with no entries.
 */
#include "core/catalogue/catalogue.h"

#include "support/failing_ptr_slots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Catalogue : ::testing::Test {
    PtrArray entries;

    void SetUp() override
    {
        for (const char *name : {"A", "B", "C", "D"}) {
            auto entry = std::make_unique<ContentDirEntry>();
            SetString(entry->Name, name);
            ASSERT_TRUE(AppendEntry(entries, std::move(entry)));
        }
    }
    // Also runs after the test that has emptied the array itself, so emptying twice must do no
    // harm.
    void TearDown() override { EmptyCatalogue(entries); }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Count is unsigned but EntryAt takes a signed index, which lets the tests pass -1.
        for (std::uint32_t i = 0; i < entries.Count; ++i)
            names.emplace_back(EntryAt(entries, static_cast<std::int32_t>(i))->Name.get());
        return names;
    }
};

TEST_F(Catalogue, AppendsInOrderAndIndexesSafely)
{
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(EntryAt(entries, -1), nullptr);
    EXPECT_EQ(EntryAt(entries, 4), nullptr);
}

TEST_F(Catalogue, RemoveKeepsTheOrderOfTheRest)
{
    RemoveEntry(entries, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D"}));
    // Three entries are left by now, so 3 is the first index past the end.
    RemoveEntry(entries, 3);
    RemoveEntry(entries, -1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D"})) << "indexes outside the catalogue remove nothing";
}

TEST_F(Catalogue, ExchangesNeighboursOnlyInside)
{
    ExchangeWithNext(entries, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "C", "D"}));
    // Index 3 is inside but is the last entry, with no next one to exchange with; -1 is outside
    // although its next would be 0.
    ExchangeWithNext(entries, 3);
    ExchangeWithNext(entries, -1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "C", "D"}));
}

TEST_F(Catalogue, EmptyingLeavesNoEntry)
{
    EmptyCatalogue(entries);
    EXPECT_EQ(entries.Count, 0u);
    EXPECT_EQ(EntryAt(entries, 0), nullptr);
}

TEST(CatalogueAppend, AFailedAppendReportsIt)
{
    PtrArray entries;
    {
        // Lives only in this block, so the append happens under it and the count is read after it
        // is gone.
        const FailingPtrSlots failing;
        entries.Reset(0);
        EXPECT_FALSE(AppendEntry(entries, std::make_unique<ContentDirEntry>()));
    }
    EXPECT_EQ(entries.Count, 0u);
}

} // namespace
