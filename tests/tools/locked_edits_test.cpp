// Edits wait for a save that holds the settings file's lock, and give up
// only when one holder keeps it past the bound, naming it, with the file as
// it was.
#include "tool_files.h"

#include "os/os_services.h"
#include "support/child_process.h"
#include "support/unix_links.h"
#include "support/settings_bytes.h"
#include "support/wide_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

namespace {

using ::testing::ElementsAre;

// This process as a lock's record names it.
std::string ThisProcessAsHolder()
{
    // Both sizes go in as the buffer's capacity in characters, ending zero included, which is why
    // 1 is added to MAX_COMPUTERNAME_LENGTH, a length that leaves it out.
    wchar_t user[257] = {};
    DWORD userSize = 257;
    GetUserNameW(user, &userSize);
    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD computerSize = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(computer, &computerSize);
    return "test_tools.exe, process " + std::to_string(GetCurrentProcessId()) + " of " + Utf8(user) +
           " on the computer " + Utf8(computer);
}

// A pipeline waits longer than Layout would for a save that holds the lock,
// and gives up only when one holder keeps it past the bound, naming it.
TEST(LockedEdits, WaitForTheHolderAndGiveUpOnlyWhenOneKeepsTheLockTooLong)
{
    const ToolFiles files;
    const std::string stored = SettingsHeader + EntryBlock("A", 0, "C:\\A");
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", stored));
    {
        // The test process itself takes the lock. The thread frees it after 7 seconds by assigning
        // an empty FileLock, well inside the 20 seconds the message below names, so the add has to
        // wait and then succeed.
        FileLock held = LockFile(files.LocalPath().c_str());
        ASSERT_TRUE(held.Held());
        std::thread letGo([&held] {
            std::this_thread::sleep_for(std::chrono::seconds(7));
            held = FileLock();
        });
        const DirvaneRun run = files.Run({"add", "X", "C:\\X"});
        // The thread writes to held through a reference, so it has to be joined before held goes
        // out of scope; a std::thread destroyed while still joinable would also end the whole test
        // program.
        letGo.join();
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), stored + EntryBlock("X", 0, "C:\\X"));
    }
    const std::string added = *files.Settings.Read("Dirvane.cfg");
    {
        // This lock lives to the end of the block, beyond the tool's whole run, so the edit can
        // only give up. The file is then compared with added, which already holds X, to show that
        // Y left no trace.
        const FileLock held = LockFile(files.LocalPath().c_str());
        ASSERT_TRUE(held.Held());
        const DirvaneRun run = files.Run({"add", "Y", "C:\\Y"});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() +
                                                ": the settings file cannot be saved (its lock was held for more "
                                                "than 20 seconds by " +
                                                ThisProcessAsHolder() + "); it is as it was"));
        EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), added);
    }
    // Checked only after the block above has released its lock: nothing may stay beside the
    // settings file.
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

TEST(LockedEdits, ALockWhoseHolderDiedIsFreeAndLeavesNoLockFile)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader));
    ChildOptions piped;
    // The pipe lets the test decide when the holder ends: it first waits for the word held on the
    // output, then closes the input and expects exit status 3.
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
    // New bytes go straight into the target and are then read through the link's own name. Had the
    // edit put a plain file in the link's place, that read would not give them.
    ASSERT_TRUE(files.Shared.Write("Team.cfg", SettingsHeader));
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), SettingsHeader) << "the link still leads to the file";
    EXPECT_THAT(files.Shared.Entries(), ElementsAre("Team.cfg"));
}

} // namespace
