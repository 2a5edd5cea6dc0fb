// Edits wait for a save that holds the settings file's lock, and give up
// only past the wait, with the reason and the file as it was.
#include "tool_files.h"

#include "os/os_services.h"
#include "support/child_process.h"
#include "support/unix_links.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

TEST(LockedEdits, FailPastTheWaitWithTheReasonAndGoThroughOnceTheLockIsFree)
{
    const ToolFiles files;
    const std::string stored = SettingsHeader + EntryBlock("A", 0, "C:\\A");
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", stored));
    {
        const FileLock held = LockFile(files.LocalPath().c_str());
        ASSERT_TRUE(held.Held());
        const DirvaneRun run = files.Run({"add", "X", "C:\\X"});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() +
                                                ": the settings file cannot be saved (another save kept the file "
                                                "locked for more than 5 seconds); it is as it was"));
        EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), stored);
    }
    const DirvaneRun run = files.Run({"add", "X", "C:\\X"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), stored + EntryBlock("X", 0, "C:\\X"));
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

TEST(LockedEdits, ALockWhoseHolderDiedIsFreeAndLeavesNoLockFile)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader));
    ChildOptions piped;
    piped.Input = ChildInput::Pipe;
    ChildProcess holder(HOLD_LOCK_EXE, {files.LocalPath()}, piped);
    ASSERT_TRUE(holder.WaitForOutput("held")) << holder.Wait().Err;
    holder.CloseInput();
    EXPECT_EQ(holder.Wait().Status, 3);

    const DirvaneRun run = files.Run({"add", "X", "C:\\X"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), SettingsHeader + EntryBlock("X", 0, "C:\\X"));
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

} // namespace

namespace {

TEST(LinkedSettingsFiles, AreEditedInTheFileTheLinkPointsToAndStayLinks)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Shared.Write("Team.cfg", SettingsHeader));
    ASSERT_TRUE(MakeSymbolicLink(files.LocalPath(), files.SharedPath()));
    const DirvaneRun run = files.Run({"add", "X", "C:\\X"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(files.Shared.Read("Team.cfg"), SettingsHeader + EntryBlock("X", 0, "C:\\X"));
    ASSERT_TRUE(files.Shared.Write("Team.cfg", SettingsHeader));
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), SettingsHeader) << "the link still leads to the file";
    EXPECT_THAT(files.Shared.Entries(), ElementsAre("Team.cfg"));
}

} // namespace
