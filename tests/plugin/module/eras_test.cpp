// The built module in each Layout layoutsim plays: it finds the host's
// services under whichever of their names the host answers, activates at the
// version the host offers (or the one it steps down to), and switches.
#include "support/layout_dirs.h"

#include "layoutsim/host.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using ::testing::ElementsAre;

// One host for the module to run in: the era it plays, whether it answers to the older service
// names, and whether it makes the module step down to another version. The test copies all three
// into the host's options.
struct EraCase {
    layoutsim::Era Era;
    bool AnswerOlderNames;
    bool StepDown;
};

class InEveryEra : public ::testing::TestWithParam<EraCase> {};

// The host starts in First while the mark points to Second, so staying put cannot pass for a
// switch. Marks count from zero: "SkiptoEntry 1" is the second entry.
TEST_P(InEveryEra, TheQuickSwitchSwitchesToTheMarkedEntry)
{
    const LayoutDirs dirs;
    const std::string first = dirs.Content.MakeDir("First");
    const std::string second = dirs.Content.MakeDir("Second");
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader +
                                 "SkiptoEntry 1\r\n"
                                 "Entry {\r\n  Name First\r\n  Mode 0\r\n  Path " +
                                 first +
                                 "\r\n}\r\n"
                                 "Entry {\r\n  Name Second\r\n  Mode 0\r\n  Path " +
                                 second + "\r\n}\r\n"));
    layoutsim::HostOptions options = dirs.Options(first);
    options.era = GetParam().Era;
    options.answerOlderNames = GetParam().AnswerOlderNames;
    options.stepDown = GetParam().StepDown;
    layoutsim::Host host(options);
    std::string error;
    ASSERT_TRUE(host.load(DIRVANE_MODULE_PATH, error)) << error;
    ASSERT_TRUE(host.start("KX-V_Skipto"));
    EXPECT_EQ(host.finishRun(), 0);
    EXPECT_FALSE(host.failed());
    // The transcript must match as a whole, so an extra message or a second command fails the test
    // too.
    EXPECT_THAT(host.transcript(), ElementsAre("command: ContentDirectory " + second, "result: 0"));
    EXPECT_EQ(host.contentDir(), second);
}

// Five eras run plainly; Layout 2025 then runs once with each option, and Layout 2015 with both
// together.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InEveryEra,
    ::testing::Values(EraCase{layoutsim::Era::Layout96, false, false},
                      EraCase{layoutsim::Era::Layout2015, false, false},
                      EraCase{layoutsim::Era::Layout2018, false, false},
                      EraCase{layoutsim::Era::Layout2020, false, false},
                      EraCase{layoutsim::Era::Layout2025, false, false},
                      EraCase{layoutsim::Era::Layout2025, true, false},
                      EraCase{layoutsim::Era::Layout2025, false, true},
                      EraCase{layoutsim::Era::Layout2015, true, true}),
    [](const ::testing::TestParamInfo<EraCase> &info) {
        // Layout 2025 appears three times, so the suffixes are needed to keep the names apart;
        // GoogleTest does not accept duplicates.
        std::string name = std::string("Layout") + layoutsim::eraName(info.param.Era) +
                           (info.param.AnswerOlderNames ? "_older_names" : "") +
                           (info.param.StepDown ? "_stepping_down" : "");
        // Test names may hold only letters, digits and underscores, so a dot in an era's name has
        // to go.
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

} // namespace
