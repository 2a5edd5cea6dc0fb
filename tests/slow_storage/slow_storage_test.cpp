// The built module with its catalogue on a real slow file server (a FUSE
// file system whose every lookup answers late, and whose folder "dead" never
// answers while the test runs): the manager opens without waiting for a
// directory that does not answer, a switch to one is reported, the quick
// switch never looks at one, and a shared catalogue on one is reported and
// never saved over.
#include "support/host_messages.h"
#include "support/layout_dirs.h"
#include "support/settings_bytes.h"
#include "support/slow_drive.h"

#include "layoutsim/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Each lookup on the slow drive answers after this long: a server over a VPN.
constexpr unsigned LookupDelay = 20;
constexpr int ExistsColumn = 4;

class SlowStorage : public ::testing::TestWithParam<layoutsim::Era> {
protected:
    void SetUp() override
    {
        if (const std::string why = SlowDriveUnavailable(); !why.empty())
            GTEST_SKIP() << why;
        drive = std::make_unique<SlowDrive>(LookupDelay);
        ASSERT_TRUE(drive->Mounted()) << drive->Problem();
    }

    // The module's lookups still held in the dead folder answer before the
    // host goes: its end may wait on the threads that made them.
    void TearDown() override
    {
        if (drive)
            drive->LetHeldLookupsGo();
        host.reset();
    }

    // Loads the module into a Layout of the era whose content directory is
    // the one given, and starts the server; returns once its panel waits or
    // the activation has returned.
    void Start(const std::string &server, const std::string &contentDir)
    {
        layoutsim::HostOptions options = dirs.Options(contentDir);
        options.era = GetParam();
        host = std::make_unique<layoutsim::Host>(options);
        std::string error;
        EXPECT_TRUE(host->load(DIRVANE_MODULE_PATH, error)) << error;
        EXPECT_TRUE(host->start(server));
    }

    static std::vector<std::string> ExistsCells(layoutsim::Host &shown)
    {
        std::vector<std::string> cells;
        const std::optional<layoutsim::ControlView> list = shown.control("Available Content Dirs");
        for (const std::vector<std::string> &row : list->rows)
            cells.push_back(row.at(ExistsColumn));
        return cells;
    }

    LayoutDirs dirs;
    std::unique_ptr<SlowDrive> drive;
    const std::string local = dirs.Content.MakeDir("Local");
    std::unique_ptr<layoutsim::Host> host;
};

TEST_P(SlowStorage, TheManagerOpensWithoutWaitingForADirectoryThatNeverAnswers)
{
    const std::string jobs = drive->MakeDir("Jobs");
    const std::string gone = drive->Inside("Gone");
    drive->MakeDir("dead\\Shots");
    const std::string deadShots = drive->Dead("Shots");
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + "CreateBase 0\r\n" + EntryBlock("Jobs", 0, jobs.c_str()) +
                                 EntryBlock("Gone", 0, gone.c_str()) + EntryBlock("Shots", 0, deadShots.c_str()) +
                                 EntryBlock("Local", 0, local.c_str())));
    Start("KX-V_Dirvane", local);

    // The panel is up while the dead folder's lookup is still held: the
    // opening did not wait for it.
    std::vector<std::string> cells = ExistsCells(*host);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[2], "?");
    // The slow answers that came after the opening show at a later drawing.
    for (int tries = 0; tries < 600 && std::count(cells.begin(), cells.end(), "?") > 1; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cells = ExistsCells(*host);
    }
    const std::string checkMark = cells[3];
    EXPECT_THAT(checkMark, Not(IsEmpty()));
    EXPECT_NE(checkMark, "?");
    EXPECT_THAT(cells, ElementsAre(checkMark, "", "?", checkMark));

    EXPECT_EQ(host->finishRun(), 0);
    EXPECT_THAT(MessagesShown(*host), IsEmpty());
    EXPECT_EQ(host->contentDir(), local);
    EXPECT_FALSE(host->failed());
}

TEST_P(SlowStorage, ASwitchToADirectoryThatNeverAnswersIsReportedAndChangesNothing)
{
    drive->MakeDir("dead\\Shots");
    const std::string deadShots = drive->Dead("Shots");
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + "CreateBase 0\r\n" + EntryBlock("Shots", 0, deadShots.c_str()) +
                                 EntryBlock("Local", 0, local.c_str())));
    Start("KX-V_Dirvane", local);
    ASSERT_TRUE(host->click("Modify Dirs"));
    ASSERT_TRUE(host->select("Available Content Dirs", 0));
    ASSERT_TRUE(host->click("Set Content Directory"));
    EXPECT_THAT(MessagesShown(*host),
                ElementsAre("message: Dirvane Error:  The directory did not answer within 5 seconds: | " + deadShots));
    const layoutsim::ControlView status = *host->control("#24");
    ASSERT_FALSE(status.drawing.texts.empty());
    EXPECT_EQ(status.drawing.texts.back().text, "Can't change content dir; the directory did not answer");
    EXPECT_EQ(host->contentDir(), local);
    EXPECT_THAT(host->commands(), IsEmpty());

    // Closing switches to the selection: a reachable one.
    ASSERT_TRUE(host->select("Available Content Dirs", 1));
    EXPECT_EQ(host->finishRun(), 0);
    EXPECT_EQ(host->contentDir(), local);
    EXPECT_FALSE(host->failed());
}

TEST_P(SlowStorage, TheQuickSwitchToAReachableEntryNeverLooksAtAnUnreachableOne)
{
    drive->MakeDir("dead\\Shots");
    const std::string jobs = drive->MakeDir("Jobs");
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + "SkiptoEntry 1\r\n" +
                                 EntryBlock("Shots", 0, drive->Dead("Shots").c_str()) +
                                 EntryBlock("Jobs", 0, jobs.c_str())));
    Start("KX-V_Skipto", local);
    EXPECT_TRUE(host->finished());
    EXPECT_EQ(host->finishRun(), 0);
    EXPECT_EQ(host->commands(), std::vector<std::string>{"ContentDirectory " + jobs});
    EXPECT_THAT(MessagesShown(*host), IsEmpty());
    for (const std::string &name : drive->Lookups())
        EXPECT_NE(name.rfind("/dead", 0), 0u) << "looked up " << name;
}

TEST_P(SlowStorage, ASharedCatalogueThatNeverAnswersIsReportedAndNeverSavedOver)
{
    const std::string team = SettingsHeader + EntryBlock("Team job", 0, local.c_str());
    ASSERT_TRUE(drive->Write("dead\\Team.cfg", team));
    const std::string shared = drive->Dead("Team.cfg");
    const std::string config =
        SettingsHeader + EntryBlock("Local", 0, local.c_str()) + "RemotePath " + shared + "\r\nUseRemotePath\r\n";
    ASSERT_TRUE(dirs.WriteConfig(config));
    Start("KX-V_Dirvane", local);
    EXPECT_THAT(MessagesShown(*host),
                ElementsAre("message: Dirvane Error:  The config file's server did not answer within 5 seconds | " +
                            shared));
    // The local entries are shown.
    const std::vector<std::vector<std::string>> rows = host->control("Available Content Dirs")->rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(1), "Local");

    // A change, then closing: the save is refused without touching the file.
    ASSERT_TRUE(host->click("Modify Dirs"));
    ASSERT_TRUE(host->click("Add"));
    ASSERT_TRUE(host->select("Available Content Dirs", 0));
    EXPECT_EQ(host->finishRun(), 0);
    EXPECT_EQ(MessagesShown(*host).back(),
              "message: Dirvane Error:  Unable to save config (the file server did not answer within 5 seconds) | " +
                  shared);
    EXPECT_EQ(drive->Read("dead\\Team.cfg"), team);
    EXPECT_THAT(drive->Entries(), ElementsAre("dead", "dead\\Team.cfg", "mounted"));
    EXPECT_EQ(dirs.Config(), config);
    EXPECT_FALSE(host->failed());
}

INSTANTIATE_TEST_SUITE_P(Eras, SlowStorage, ::testing::Values(layoutsim::Era::Layout96, layoutsim::Era::Layout2025),
                         [](const ::testing::TestParamInfo<layoutsim::Era> &era) {
                             return std::string("Layout") +
                                    (era.param == layoutsim::Era::Layout96 ? "96" : "2025");
                         });

} // namespace
