// The quick-switch mark on a team's shared catalogue, set in the manager on a
// machine whose local file keeps an entry of its own before its redirection.
// Closing the panel writes that entry into the shared file, before the
// team's, together with the mark, so the mark means the same entry on a
// teammate's machine, whose local file only redirects.
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/scratch_dir.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::IsEmpty;

class MarkingAnEntryKeptBeforeTheRedirection : public ::testing::TestWithParam<layoutsim::Era> {
protected:
    // Layout's options on a machine, in the era under test.
    layoutsim::HostOptions On(const LayoutDirs &machine) const
    {
        layoutsim::HostOptions options = machine.Options();
        options.era = GetParam();
        return options;
    }
};

TEST_P(MarkingAnEntryKeptBeforeTheRedirection, MarksTheSameEntryOnEveryMachineOfTheTeam)
{
    for (const int marked : {0, 1}) {
        const LayoutDirs mine, teammates;
        const ScratchDir team;
        const std::string redirection = "RemotePath " + team.Inside("Team.cfg") + "\r\nUseRemotePath\r\n";
        const std::string jobs[] = {mine.Content.MakeDir("Own Job"), mine.Content.MakeDir("Team Job")};
        const std::string own = EntryBlock("Own", 0, jobs[0].c_str());
        const std::string teamEntry = EntryBlock("Team", 0, jobs[1].c_str());
        ASSERT_TRUE(mine.WriteConfig(SettingsHeader + own + redirection));
        ASSERT_TRUE(teammates.WriteConfig(SettingsHeader + redirection));
        ASSERT_TRUE(team.Write("Team.cfg", SettingsHeader + teamEntry));
        {
            DirvaneSession manager(On(mine));
            manager.Start();
            ASSERT_TRUE(manager.Host().click("Modify Dirs"));
            ASSERT_TRUE(manager.Host().select("Available Content Dirs", marked));
            ASSERT_TRUE(manager.Host().click("Mark as Skipto's path"));
            EXPECT_EQ(manager.Finish(), 0);
            EXPECT_THAT(manager.Messages(), IsEmpty()) << "row " << marked;
        }
        EXPECT_EQ(mine.Config(), SettingsHeader + redirection) << "row " << marked;
        EXPECT_EQ(team.Read("Team.cfg"), SettingsHeader + "SkiptoEntry " + std::to_string(marked) +
                                             "\r\nCreateBase 0\r\nCreateTemplate *.txt\r\n" + own + teamEntry);

        for (const LayoutDirs *machine : {&teammates, &mine}) {
            DirvaneSession quickSwitch(On(*machine));
            quickSwitch.Start("KX-V_Skipto");
            EXPECT_EQ(quickSwitch.Finish(), 0);
            EXPECT_THAT(quickSwitch.Messages(), IsEmpty());
            EXPECT_EQ(quickSwitch.Host().contentDir(), jobs[marked])
                << "row " << marked << ", on " << (machine == &mine ? "my machine" : "the teammate's");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eras, MarkingAnEntryKeptBeforeTheRedirection,
                         ::testing::Values(layoutsim::Era::Layout96, layoutsim::Era::Layout2025),
                         [](const ::testing::TestParamInfo<layoutsim::Era> &info) {
                             return info.param == layoutsim::Era::Layout96 ? "Layout96" : "Layout2025";
                         });

} // namespace
