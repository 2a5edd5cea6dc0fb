// A settings file's lock on a real drive under Wine: one holder at a time,
// a wait that ends in LockTimeout naming the holder, locks whose holder died
// taken over, no lock file left once it is let go, and the reasons a file
// cannot be read or replaced.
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
        // Another taker, even in this process, waits and is told who holds it.
        std::string holder;
        const FileLock second = LockFile(path.c_str(), &fault, LockPatience::Bounded, &holder);
        EXPECT_FALSE(second.Held());
        EXPECT_EQ(fault, FileFault::LockTimeout);
        EXPECT_THAT(holder, ::testing::StartsWith("test_os.exe, process " + std::to_string(GetCurrentProcessId()) +
                                                  " of "));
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

// The record of a lock as a holder writes it.
std::string LockRecordOf(const std::string &machine, DWORD process, const std::string &program)
{
    return "Dirvane lock\r\nmachine " + machine + "\r\nprocess " + std::to_string(process) +
           " 132000000000000000\r\nprogram " + program +
           "\r\nuser anna\r\ncomputer WS-ANNA\r\ninstance 0123456789abcdef\r\nbeat 7\r\n";
}

std::string ThisMachine()
{
    wchar_t value[128] = {};
    DWORD size = sizeof value - sizeof value[0];
    RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid",
                 RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value, &size);
    return Utf8(value);
}

// A process number no process of this machine has now.
DWORD AFreeProcessNumber()
{
    for (DWORD number = 0x7ffff000;; number -= 4) {
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, number);
        if (!process)
            return number;
        CloseHandle(process);
    }
}

// A lock file left by a holder that died with its lock: a process of this
// machine that no longer runs is known gone at once; another machine's
// holder only once its record has stayed the same for the stale bound, over
// however many waits; a lock file made but never written (its maker died at
// once) likewise, while watched.  Once taken over, nothing of it is left.
TEST(FileLocks, LeftByAHolderThatDiedAreTakenOver)
{
    ASSERT_FALSE(ThisMachine().empty());
    const ScratchDir scratch;
    const std::string path = scratch.Inside("Team.cfg");
    FileFault fault = FileFault::Other;
    std::string holder = "none";

    ASSERT_TRUE(scratch.Write("Team.cfg.lock", LockRecordOf(ThisMachine(), AFreeProcessNumber(), "Layout.exe")));
    {
        const FileLock lock = LockFile(path.c_str(), &fault, LockPatience::Bounded, &holder);
        EXPECT_TRUE(lock.Held()) << "a process of this machine that is gone";
        EXPECT_EQ(fault, FileFault::None);
        EXPECT_EQ(holder, "");
    }
    EXPECT_THAT(scratch.Entries(), IsEmpty());

    const std::string otherMachines = LockRecordOf("{5e0b1a2c-0000-4000-8000-00000000abcd}", 4242, "Layout.exe");
    ASSERT_TRUE(scratch.Write("Team.cfg.lock", otherMachines));
    EXPECT_FALSE(LockFile(path.c_str(), &fault, LockPatience::Bounded, &holder).Held())
        << "Layout waits a few seconds only";
    EXPECT_EQ(fault, FileFault::LockTimeout);
    EXPECT_EQ(holder, "Layout.exe, process 4242 of anna on the computer WS-ANNA");
    EXPECT_EQ(scratch.Read("Team.cfg.lock"), otherMachines);
    Sleep(1000); // the user reads the message and saves again
    {
        const FileLock lock = LockFile(path.c_str(), &fault, LockPatience::Bounded, &holder);
        EXPECT_TRUE(lock.Held()) << "the same record, after the stale bound over two waits";
    }
    EXPECT_THAT(scratch.Entries(), IsEmpty());

    ASSERT_TRUE(scratch.Write("Team.cfg.lock", ""));
    {
        const FileLock lock = LockFile(path.c_str(), &fault, LockPatience::WhileItMoves, &holder);
        EXPECT_TRUE(lock.Held()) << "a lock file never written";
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
