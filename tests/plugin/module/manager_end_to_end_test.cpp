// The built module from a user's first catalogue to the quick switch: what
// the user did in the manager is what the settings file holds, and the
// quick switch then goes to the marked entry.
#include "support/layout_dirs.h"

#include "layoutsim/host.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::Contains;

// Two hosts run one after the other on the same settings. The second can learn of the mark only
// from the file the first one left.
TEST(ManagerEndToEnd, TheFileHoldsWhatTheUserDidAndTheQuickSwitchFollowsIt)
{
    LayoutDirs dirs;
    const std::string jobs = dirs.Content.MakeDir("Jobs");
    const std::string shots = dirs.Content.MakeDir("Shots");
    {
        // The block ends this host's life before the file is compared and the second host loads
        // the module.
        layoutsim::Host host(dirs.Options(jobs));
        std::string error;
        ASSERT_TRUE(host.load(DIRVANE_MODULE_PATH, error)) << error;
        ASSERT_TRUE(host.start("KX-V_Dirvane"));
        ASSERT_TRUE(host.click("Modify Dirs"));
        ASSERT_TRUE(host.click("Add Current"));
        ASSERT_TRUE(host.type("Comment", "Jobs"));
        ASSERT_TRUE(host.click("Add"));
        ASSERT_TRUE(host.type("Comment", "Shots"));
        // The path is typed with a backslash at its end, yet the file below must hold it without
        // one.
        ASSERT_TRUE(host.type("#16", shots + "\\"));
        // The entry being edited is the second, so the file must say "SkiptoEntry 1".
        ASSERT_TRUE(host.click("Mark as Skipto's path"));
        ASSERT_TRUE(host.click("Set Content Directory"));
        EXPECT_EQ(host.contentDir(), shots);
        // Going back to the first entry separates selection from mark: closing switches to Jobs,
        // while the mark stays on Shots.
        ASSERT_TRUE(host.select("Available Content Dirs", 0));
        EXPECT_EQ(host.finishRun(), 0);
        EXPECT_THAT(host.commands(), Contains("ContentDirectory " + jobs)) << "closing switches to the selection";
        EXPECT_FALSE(host.failed());
    }
    EXPECT_EQ(dirs.Config(), SettingsHeader +
                                 "SkiptoEntry 1\r\nCreateBase 0\r\nCreateTemplate *.txt\r\n"
                                 "Entry {\r\n  Name Jobs\r\n  Mode 0\r\n  Path " +
                                 jobs +
                                 "\r\n}\r\n"
                                 "Entry {\r\n  Name Shots\r\n  Mode 0\r\n  Path " +
                                 shots + "\r\n}\r\n");

    // This host starts in Jobs, so the one command expected, to Shots, must come from the stored
    // mark.
    layoutsim::Host quick(dirs.Options(jobs));
    std::string error;
    ASSERT_TRUE(quick.load(DIRVANE_MODULE_PATH, error)) << error;
    ASSERT_TRUE(quick.start("KX-V_Skipto"));
    EXPECT_EQ(quick.finishRun(), 0);
    EXPECT_EQ(quick.commands(), (std::vector<std::string>{"ContentDirectory " + shots}));
}

} // namespace
