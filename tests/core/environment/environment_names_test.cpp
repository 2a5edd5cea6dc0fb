/*
 * Checks that variable names are cut out of an environment block into a PtrArray of C strings.
 * Most tests pass a block assembled by Block, and the last reads the environment of the process
 * itself. The fixture owns the array and frees the names after each test, and Names copies them
 * out for comparison.
 */
#include "core/environment/environment_names.h"

#include "core/environment/environment_block.h"
#include "support/scoped_variable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const PtrArray &names)
{
    std::vector<std::string> result;
    for (std::uint32_t i = 0; i < names.Count; ++i)
        result.emplace_back(names.At<char>(i));
    return result;
}

struct NamesFixture : ::testing::Test {
    PtrArray names;
    // Runs after a failed ASSERT as well, so a test that returns early still frees its names.
    ~NamesFixture() override { FreeEnvVarNames(names); }
};

TEST_F(NamesFixture, TakesTheNamesInBlockOrderSkippingOddStrings)
{
    // A string that starts with an equals sign or has none gives no name. Repeated names are both
    // kept, and "A=b=c" is cut at its first equals sign.
    const std::string block = Block({"PATH=x", "=C:=C:\\LW", "NOEQUALS", "B=1", "PATH=y", "EMPTY=", "A=b=c"});
    TakeEnvVarNamesFromBlock(names, block.c_str());
    EXPECT_EQ(Names(names), (std::vector<std::string>{"PATH", "B", "PATH", "EMPTY", "A"}));
}

TEST_F(NamesFixture, TakesANameOfAnyLengthWhole)
{
    const std::string longName(5000, 'N');
    const std::string block = Block({longName + "=value"});
    TakeEnvVarNamesFromBlock(names, block.c_str());
    ASSERT_EQ(names.Count, 1u);
    EXPECT_EQ(std::string(names.At<char>(0)), longName);
}

TEST_F(NamesFixture, ReplacesEarlierNames)
{
    // The block is a temporary that is gone when the statement ends, so the array must hold copies
    // and not pointers into it.
    TakeEnvVarNamesFromBlock(names, Block({"ONE=1", "TWO=2"}).c_str());
    TakeEnvVarNamesFromBlock(names, Block({"THREE=3"}).c_str());
    EXPECT_EQ(Names(names), std::vector<std::string>{"THREE"});
}

TEST_F(NamesFixture, ReadsTheProcessEnvironment)
{
    {
        const ScopedVariable variable("DIRVANE_TEST_VARIABLE", "C:\\Content");
        TakeEnvVarNames(names);
    }
    const std::vector<std::string> taken = Names(names);
    EXPECT_NE(std::find(taken.begin(), taken.end(), "DIRVANE_TEST_VARIABLE"), taken.end());
}

} // namespace
