// The entry that holds a file: the deepest directory wins, the first of
// equal ones, and entries that resolve to nothing are passed over and named.
#include "core/catalogue/holding_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Directories = std::vector<std::optional<std::string>>;

TEST(HoldingEntry, IsTheDeepestDirectoryThatHoldsTheFile)
{
    // The first two directories both hold the file below, and the second is deeper. "Shipyard"
    // begins with the same letters as "Ship" but is a different component, so it must not match.
    // Case is ignored in the comparison, yet the directory found is given in the entry's own
    // spelling.
    const Directories directories = {"C:\\Jobs", "C:\\Jobs\\Ship", "C:\\Jobs\\Ship\\Shots", "C:\\Jobs\\Shipyard"};
    const HoldingEntry found = FindHoldingEntry(directories, "c:\\jobs\\ship\\Scenes\\a.lws");
    EXPECT_EQ(found.Index, 1u);
    EXPECT_EQ(found.Directory, "C:\\Jobs\\Ship");
    EXPECT_TRUE(found.Unresolved.empty());
    EXPECT_EQ(FindHoldingEntry(directories, "C:\\Jobs\\Ship\\Shots\\010\\a.lws").Index, 2u);
    EXPECT_EQ(FindHoldingEntry(directories, "C:\\Jobs\\a.lws").Index, 0u);
}

TEST(HoldingEntry, IsTheFirstOfEqualDirectoriesWhateverTheirSpelling)
{
    // The last two are one directory once case, slash direction and the trailing slash are set
    // aside, so index 1 wins over 2. The result is given with backslashes and no separator at the
    // end.
    const Directories directories = {"D:\\Other", "C:/Jobs/Ship/", "C:\\JOBS\\Ship"};
    const HoldingEntry found = FindHoldingEntry(directories, "C:\\Jobs\\Ship\\a.lws");
    EXPECT_EQ(found.Index, 1u);
    EXPECT_EQ(found.Directory, "C:\\Jobs\\Ship");
}

TEST(HoldingEntry, PassesOverAndNamesEntriesThatResolveToNothing)
{
    // Relative and empty texts count as unresolved, just like a missing one. The length of 12
    // covers 7 characters, the NUL and 4 more; without it the text would end at the NUL and equal
    // the valid entry before it.
    const Directories directories = {std::nullopt, "Jobs\\Ship", "", "C:\\Jobs", std::string("C:\\Jobs\0Ship", 12)};
    const HoldingEntry found = FindHoldingEntry(directories, "C:\\Jobs\\Ship\\a.lws");
    EXPECT_EQ(found.Index, 3u);
    EXPECT_EQ(found.Unresolved, (std::vector<std::size_t>{0, 1, 2, 4}));
}

TEST(HoldingEntry, IsNoneWhenNoDirectoryHoldsTheFile)
{
    // "Ships" continues the name "Ship", so a plain prefix comparison would wrongly find index 0.
    const HoldingEntry found = FindHoldingEntry({"C:\\Jobs\\Ship", "C:\\Jobs\\Shipyard"}, "C:\\Jobs\\Ships\\a.lws");
    EXPECT_EQ(found.Index, std::nullopt);
    EXPECT_TRUE(found.Directory.empty());
    EXPECT_EQ(FindHoldingEntry({"C:\\Jobs"}, "a.lws").Index, std::nullopt);
}

} // namespace
