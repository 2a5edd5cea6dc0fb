// A settings file's lock on a real drive under Wine: one holder at a time,
// a wait that ends in LockTimeout, no lock file left once it is let go, and
// the reasons a file cannot be read or replaced.
#include "os/os_services.h"

#include "support/scratch_dir.h"
#include "support/unix_links.h"
#include "support/wide_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(FileLocks, AreHeldByOneHolderAtATimeAndLeaveNoFileBehind)
{
    const ScratchDir scratch;
    const std::string path = scratch.Inside("Team.cfg");
    FileFault fault = FileFault::Other;
    {
        const FileLock first = LockFile(path.c_str(), &fault);
        ASSERT_TRUE(first.Held());
        EXPECT_EQ(fault, FileFault::None);
        EXPECT_THAT(scratch.Entries(), ElementsAre("Team.cfg.lock"));
        // The lock file's opener shares nothing, so even this process waits.
        const FileLock second = LockFile(path.c_str(), &fault);
        EXPECT_FALSE(second.Held());
        EXPECT_EQ(fault, FileFault::LockTimeout);
    }
    EXPECT_THAT(scratch.Entries(), IsEmpty());
    FileLock again = LockFile(path.c_str(), &fault);
    EXPECT_TRUE(again.Held());
    FileLock moved = std::move(again);
    EXPECT_FALSE(again.Held());
    EXPECT_TRUE(moved.Held());
    moved = FileLock();
    EXPECT_THAT(scratch.Entries(), IsEmpty());
}

TEST(FileLocks, AStaleLockFileLeftByACrashDoesNotBlock)
{
    const ScratchDir scratch;
    ASSERT_TRUE(scratch.Write("Team.cfg.lock", ""));
    const std::string path = scratch.Inside("Team.cfg");
    {
        const FileLock lock = LockFile(path.c_str());
        EXPECT_TRUE(lock.Held());
    }
    EXPECT_THAT(scratch.Entries(), IsEmpty());
}

TEST(FileLocks, CannotBeTakenInAFolderThatIsNotThere)
{
    const ScratchDir scratch;
    FileFault fault = FileFault::None;
    EXPECT_FALSE(LockFile(scratch.Inside(R"(Missing\Team.cfg)").c_str(), &fault).Held());
    EXPECT_EQ(fault, FileFault::NotFound);
    EXPECT_FALSE(LockFile("", &fault).Held());
    EXPECT_EQ(fault, FileFault::NotFound);
}

TEST(FileFaults, SayWhyAFileCouldNotBeReadOrReplaced)
{
    const ScratchDir scratch;
    const std::string path = scratch.Inside("Team.cfg");
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "kept\r\n"));
    FileFault fault = FileFault::None;
    EXPECT_EQ(ReadWholeFile(scratch.Inside("missing.cfg").c_str(), &fault), std::nullopt);
    EXPECT_EQ(fault, FileFault::NotFound);

    // Another program holds the file open and shares nothing, past the retries.
    const HANDLE held = CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadWholeFile(path.c_str(), &fault), std::nullopt);
    EXPECT_EQ(fault, FileFault::SharingViolation);
    EXPECT_FALSE(ReplaceFileContents(path.c_str(), "lost\r\n", nullptr, &fault));
    EXPECT_NE(fault, FileFault::None);
    CloseHandle(held);

    // A read-only file is never replaced.
    ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(ReplaceFileContents(path.c_str(), "lost\r\n", nullptr, &fault));
    EXPECT_EQ(fault, FileFault::AccessDenied);
    SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadWholeFile(path.c_str()), "kept\r\n");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Team.cfg"));
}

TEST(FileFaults, AReplacementKeepsTheHiddenAttributeOfTheFileItReplaces)
{
    const ScratchDir scratch;
    const std::string path = scratch.Inside("Team.cfg");
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "first\r\n"));
    ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "second\r\n"));
    EXPECT_TRUE(GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(ReadWholeFile(path.c_str()), "second\r\n");
}

} // namespace

namespace {

// A settings file that is a symbolic link: the file it points to is replaced
// and locked, and the link stays a link to it.
TEST(LinkedFiles, AreReplacedAndLockedThroughTheLink)
{
    const ScratchDir scratch;
    const std::string target = scratch.Inside("Team.cfg");
    const std::string link = scratch.Inside("Dirvane.cfg");
    ASSERT_TRUE(ReplaceFileContents(target.c_str(), "first\r\n"));
    ASSERT_TRUE(MakeSymbolicLink(link, target));
    ASSERT_TRUE(ReplaceFileContents(link.c_str(), "through the link\r\n"));
    EXPECT_EQ(ReadWholeFile(target.c_str()), "through the link\r\n");
    {
        const FileLock lock = LockFile(link.c_str());
        ASSERT_TRUE(lock.Held());
        EXPECT_THAT(scratch.Entries(), ElementsAre("Dirvane.cfg", "Team.cfg", "Team.cfg.lock"));
    }
    // Still a link: a change of the file shows through it.
    ASSERT_TRUE(ReplaceFileContents(target.c_str(), "changed\r\n"));
    EXPECT_EQ(ReadWholeFile(link.c_str()), "changed\r\n");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Dirvane.cfg", "Team.cfg"));
}

} // namespace
