/*
 * Checks the snapshot of the environment that EnvironmentValues keeps and searches. Its answers
 * are compared with the system's own lookup for every name in the current block, then examined on
 * a hand-made block with odd strings and on a variable that changes after the reading. Find gives
 * a view of the value, or nothing when the name is absent.
 */
#include "core/environment/environment_values.h"

#include "os/os_services.h"
#include "core/environment/environment_block.h"
#include "support/scoped_variable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(EnvironmentValues, AgreeWithTheSystemsLookUpForEveryNameItHolds)
{
    ScopedVariable upper("DIRVANE_VALUES", "C:\\Jobs\\One");
    ScopedVariable empty("DIRVANE_VALUES_EMPTY", "");
    ScopedVariable withEquals("DIRVANE_VALUES_EQ", "a=b");
    const EnvironmentValues environment = EnvironmentValues::Current();
    const std::string block = EnvironmentBlock();
    // Windows finds a variable whatever the case of its name, POSIX systems by its exact name.
#ifdef _WIN32
    std::vector<std::string> names = {"dirvane_values", "Dirvane_Values_Empty", "DIRVANE_NOT_SET", ""};
#else
    std::vector<std::string> names = {"DIRVANE_VALUES", "DIRVANE_VALUES_EMPTY", "DIRVANE_NOT_SET", ""};
#endif
    // Each string is followed by one null character, so the step is its length plus one. The empty
    // string that closes the block ends the loop.
    for (const char *entry = block.c_str(); *entry; entry += std::string_view(entry).size() + 1) {
        const std::string_view text(entry);
        // The search starts at the second character because a name may itself begin with an equals
        // sign: "=C:=C:\LW" gives "=C:", not an empty name.
        names.emplace_back(text.substr(0, text.find('=', 1)));
    }
    for (const std::string &name : names) {
        const std::optional<std::string_view> read = environment.Find(name.c_str());
        // The view is copied into a string so that both sides have one type and an absent value
        // stays distinct from an empty one.
        EXPECT_EQ(read ? std::optional<std::string>(*read) : std::nullopt, EnvironmentValue(name.c_str())) << name;
    }
    EXPECT_EQ(environment.Find("DIRVANE_VALUES_EQ"), "a=b");
    EXPECT_EQ(environment.Find(nullptr), std::nullopt);
}

TEST(EnvironmentValues, KeepTheFirstOfNamesThatDifferInCaseAndPassOverOddStrings)
{
    // The block is a temporary, so the later lookups rely on text that the object keeps itself.
    // "PATH=second" is passed over because an earlier name differs only in case, and "EMPTY=" is
    // held with an empty value.
    const EnvironmentValues environment =
        EnvironmentValues::FromBlock(Block({"=C:=C:\\LW", "NOEQUALS", "Path=first", "PATH=second", "EMPTY="}));
    EXPECT_EQ(environment.Find("path"), "first");
    EXPECT_EQ(environment.Find("=c:"), "C:\\LW");
    EXPECT_EQ(environment.Find("EMPTY"), "");
    EXPECT_EQ(environment.Find("NOEQUALS"), std::nullopt);
    EXPECT_EQ(environment.Find("PATH=second"), std::nullopt);
}

TEST(EnvironmentValues, AreReadOnceAndKeepWhatTheyRead)
{
    ScopedVariable before("DIRVANE_VALUES_LATER", "before");
    const EnvironmentValues environment = EnvironmentValues::Current();
    // The snapshot is taken between the two settings, so it must go on giving the first value
    // although the process now has the second.
    ScopedVariable after("DIRVANE_VALUES_LATER", "after");
    EXPECT_EQ(environment.Find("DIRVANE_VALUES_LATER"), "before");
}

} // namespace
