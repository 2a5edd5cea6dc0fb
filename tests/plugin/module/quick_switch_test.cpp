// "KX-V_Skipto" on the built module: the marked entry from the stored
// catalogue, straight away, without a panel and without touching the file.
#include "support/layout_dirs.h"

#include "layoutsim/host.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QuickSwitch : public ::testing::Test {
protected:
    LayoutDirs dirs;
    const std::string first = dirs.Content.MakeDir("First");
    const std::string second = dirs.Content.MakeDir("Second");

    // Runs the server on the built module; the transcript.
    std::vector<std::string> Run(const std::string &config)
    {
        if (!config.empty()) {
            EXPECT_TRUE(dirs.WriteConfig(config));
        }
        layoutsim::Host host(dirs.Options(first));
        std::string error;
        EXPECT_TRUE(host.load(DIRVANE_MODULE_PATH, error)) << error;
        EXPECT_TRUE(host.start("KX-V_Skipto"));
        EXPECT_TRUE(host.finished()) << "no panel waits for the user";
        EXPECT_EQ(host.finishRun(), 0);
        EXPECT_FALSE(host.failed());
        if (config.empty()) {
            EXPECT_THAT(dirs.Settings.Entries(), IsEmpty()) << "no settings file is made";
        } else {
            EXPECT_EQ(dirs.Config(), config) << "the settings file is never written";
        }
        return host.transcript();
    }
};

TEST_F(QuickSwitch, SwitchesToTheMarkedEntry)
{
    const std::string config = SettingsHeader + "SkiptoEntry 1\r\nCreateBase 0\r\n" +
                               EntryBlock("First", 0, first.c_str()) + EntryBlock("Second", 0, second.c_str());
    EXPECT_THAT(Run(config), ElementsAre("command: ContentDirectory " + second, "result: 0"));
}

TEST_F(QuickSwitch, WithoutAMarkReportsTheMissingSelection)
{
    const std::string config = SettingsHeader + "CreateBase 0\r\n" + EntryBlock("First", 0, first.c_str());
    EXPECT_THAT(Run(config),
                ElementsAre("message: Dirvane Error:  You must first select an content dir to switch to.", "result: 0"));
}

TEST_F(QuickSwitch, AMarkBeyondTheCatalogueReportsTheMissingSelection)
{
    const std::string config = SettingsHeader + "SkiptoEntry 7\r\n" + EntryBlock("First", 0, first.c_str());
    EXPECT_THAT(Run(config),
                ElementsAre("message: Dirvane Error:  You must first select an content dir to switch to.", "result: 0"));
}

// A local file that redirects to a shared one: the mark counts the local
// entries read before the redirection first, and the last file that sets
// it wins.
TEST_F(QuickSwitch, FollowsARedirectionToTheSharedFile)
{
    const std::string shared = dirs.Content.Inside("Team.cfg");
    const std::string sharedBytes = SettingsHeader + "SkiptoEntry 1\r\n" + EntryBlock("Second", 0, second.c_str());
    ASSERT_TRUE(dirs.Content.Write("Team.cfg", sharedBytes));
    const std::string config = SettingsHeader + "SkiptoEntry 0\r\n" + EntryBlock("First", 0, first.c_str()) +
                               "RemotePath " + shared + "\r\nUseRemotePath\r\n";
    EXPECT_THAT(Run(config), ElementsAre("command: ContentDirectory " + second, "result: 0"));
    EXPECT_EQ(dirs.Content.Read("Team.cfg"), sharedBytes) << "the shared file is never written";
}

// A shared file that cannot be read is reported with its path; the entries
// and the mark read before it still count.
TEST_F(QuickSwitch, ReportsAnUnreadableSharedFileAndKeepsWhatWasReadBeforeIt)
{
    const std::string shared = dirs.Content.Inside("Team.cfg");
    ASSERT_TRUE(dirs.Content.Write("Team.cfg",
                                   "KXV_DVNCFG 2\r\n\r\nSkiptoEntry 0\r\n" + EntryBlock("Second", 0, second.c_str())));
    const std::string config = SettingsHeader + "SkiptoEntry 0\r\n" + EntryBlock("First", 0, first.c_str()) +
                               "RemotePath " + shared + "\r\nUseRemotePath\r\n";
    EXPECT_THAT(Run(config), ElementsAre("message: Dirvane Error:  Unsupported config file version | " + shared,
                                         "command: ContentDirectory " + first, "result: 0"));
}

TEST_F(QuickSwitch, WithAnEmptyCatalogueDoesNothingAtAll)
{
    EXPECT_THAT(Run(SettingsHeader + "SkiptoEntry 0\r\nCreateBase 0\r\n"), ElementsAre("result: 0"));
}

TEST_F(QuickSwitch, WithoutASettingsFileDoesNothingAtAll)
{
    EXPECT_THAT(Run(""), ElementsAre("result: 0"));
}

} // namespace
