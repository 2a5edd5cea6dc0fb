// The manager from opening to saving, and the settings controls of modify
// mode: "Config From", "Shared Config Path" and "Reload".
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace main_panel;

// Takes cell 1 of each row, the list's "Comment" column, in list order. at() throws on a row with
// fewer than two cells, so a changed column layout fails the test instead of reading out of range.
std::vector<std::string> Comments(DirvaneSession &session)
{
    std::vector<std::string> comments;
    for (const std::vector<std::string> &row : session.Control("Available Content Dirs").rows)
        comments.push_back(row.at(1));
    return comments;
}

// Returns the text drawn last on the status line, so a later message hides an earlier one. When
// nothing was drawn it returns an empty string, because back() on an empty vector is undefined.
std::string StatusText(DirvaneSession &session)
{
    const layoutsim::ControlView status = session.Control(StatusLine);
    return status.drawing.texts.empty() ? "" : status.drawing.texts.back().text;
}

TEST(ManagerRun, TheFirstRunStartsEmptyWithoutAMessageAndWritesTheFileOnClose)
{
    const LayoutDirs dirs;
    DirvaneSession session(dirs.Options());
    session.Start();
    EXPECT_THAT(Comments(session), IsEmpty());
    EXPECT_EQ(session.Control("Shared Config Path").text, "Dirvane-Shared.cfg");
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_THAT(session.Messages(), IsEmpty());
    // Nothing was entered, yet closing creates the file: the header, then the defaults for the
    // base and the template. With an empty catalogue and no mark, neither an Entry block nor a
    // SkiptoEntry line is written.
    EXPECT_EQ(dirs.Config(), SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n");
}

TEST(ManagerRun, WithoutASettingsDirectoryItWarnsBeforeThePanelAndSavesNothing)
{
    // The session is built without the options that LayoutDirs supplies in the other tests, so the
    // manager opens with no settings directory to load from.
    DirvaneSession session;
    session.Start();
    EXPECT_EQ(session.Finish(), 0);
    const std::vector<std::string> &transcript = session.Host().transcript();
    // Stops the test before the two indexed reads below if the transcript is too short.
    ASSERT_GE(transcript.size(), 2u);
    EXPECT_EQ(transcript[0], "message: Dirvane Error:  Settings path invalid; unable to load config | "
                             "Any changes to content directory entries will not be saved.");
    EXPECT_EQ(transcript[1].rfind("panel open: Dirvane", 0), 0u);
}

TEST(ManagerRun, ClosingWithEntriesButNoSelectionReportsItAndStillSaves)
{
    const LayoutDirs dirs;
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + "CreateBase 0\r\n" + EntryBlock("One")));
    DirvaneSession session(dirs.Options());
    session.Start();
    session.AddEntries({{"Two", 0}});
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  You must first select an content dir to switch to."));
    // The stored file had no CreateTemplate line; the save adds it with the default value. The
    // entry that was read keeps its place and the added one follows it.
    EXPECT_EQ(dirs.Config(),
              SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n" + EntryBlock("One") + EntryBlock("Two"));
}

// Starts each test in modify mode with a local file that holds nothing but a redirection to
// Shared.cfg. The member order matters: session and shared are both initialised from dirs, so dirs
// must be declared first.
class Reloading : public ::testing::Test {
protected:
    LayoutDirs dirs;
    DirvaneSession session{dirs.Options()};
    std::string shared = dirs.Settings.Inside("Shared.cfg");

    void SetUp() override
    {
        // Both files must exist before Start, which reads them. The path line stands before
        // UseRemotePath, since the redirection uses the path known by then.
        ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + "RemotePath " + shared + "\r\nUseRemotePath\r\n"));
        ASSERT_TRUE(dirs.Settings.Write("Shared.cfg", SettingsHeader + EntryBlock("Shared")));
        session.Start();
        ASSERT_TRUE(session.Host().click("Modify Dirs"));
    }
};

TEST_F(Reloading, SharedModeReadsTheSharedFileAndKeepsItsPathUsable)
{
    EXPECT_EQ(session.Control("Config From").value, 1);
    EXPECT_EQ(session.Control("Shared Config Path").state, layoutsim::ControlState::Drawn);
    // The shared file changes after the manager has read it. The list can therefore show "Changed"
    // in place of "Shared" only if Reload goes back to the disk.
    ASSERT_TRUE(dirs.Settings.Write("Shared.cfg", SettingsHeader + EntryBlock("Changed")));
    ASSERT_TRUE(session.Host().click("Reload"));
    EXPECT_THAT(Comments(session), ElementsAre("Changed"));
    EXPECT_EQ(StatusText(session), "Settings Loaded Successfully");
    EXPECT_EQ(session.Control("Config From").value, 1);
    EXPECT_EQ(session.Control("Shared Config Path").state, layoutsim::ControlState::Drawn);
}

TEST_F(Reloading, LocalModeFollowsTheRedirectionButStaysLocal)
{
    // Choice 0 is the local file and 1 the shared one. Leaving shared mode ghosts the path field.
    ASSERT_TRUE(session.Host().choose("Config From", 0));
    EXPECT_EQ(session.Control("Shared Config Path").state, layoutsim::ControlState::Ghosted);
    ASSERT_TRUE(session.Host().click("Reload"));
    // The local file on disk still holds the redirection, as nothing has been saved since SetUp.
    // Reload in local mode starts there, follows it and brings in the shared entry, while the
    // choice stays at 0.
    EXPECT_THAT(Comments(session), ElementsAre("Shared"));
    EXPECT_EQ(session.Control("Config From").value, 0);
    EXPECT_EQ(session.Control("Shared Config Path").state, layoutsim::ControlState::Ghosted);
    EXPECT_EQ(session.Finish(), 0);
    // Saving in local mode writes the entries themselves and drops the RemotePath and
    // UseRemotePath lines, so the local file no longer depends on Shared.cfg.
    EXPECT_EQ(dirs.Config(), SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n" + EntryBlock("Shared"))
        << "the whole catalogue goes into the local file";
}

TEST_F(Reloading, AFailedReloadSaysSoOnTheStatusLine)
{
    // Gone.cfg is not created anywhere in the fixture, so the reload fails on a missing file and
    // the message must name exactly this path.
    ASSERT_TRUE(session.Host().type("Shared Config Path", dirs.Settings.Inside("Gone.cfg")));
    ASSERT_TRUE(session.Host().click("Reload"));
    EXPECT_EQ(StatusText(session), "Error loading settings");
    EXPECT_THAT(session.Messages(), ElementsAre("message: Dirvane Error:  Config file doesn't exist | " +
                                               dirs.Settings.Inside("Gone.cfg")));
}

TEST_F(Reloading, AnEmptiedSharedPathGetsTheDefaultNameBack)
{
    ASSERT_TRUE(session.Host().type("Shared Config Path", ""));
    EXPECT_EQ(session.Control("Shared Config Path").text, "Dirvane-Shared.cfg");
}

TEST(ReloadingWithoutSettings, LocalModeWithoutASettingsDirectoryReportsIt)
{
    DirvaneSession session;
    session.Start();
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().click("Reload"));
    EXPECT_EQ(StatusText(session), "Error loading settings");
    EXPECT_EQ(session.Messages().size(), 2u) << "the warning at opening, and again on Reload";
}

} // namespace
