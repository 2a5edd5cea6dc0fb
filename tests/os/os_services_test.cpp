// The operating-system services on real drives under Wine, each test in a
// fresh scratch directory under the Windows temp directory.
#include "os/os_services.h"

#include "support/failing_replacements.h"
#include "support/scoped_variable.h"
#include "support/scratch_dir.h"
#include "support/wide_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Googletest builds a new fixture object for each test, so names such as Dirvane.cfg can be reused
// across tests without one test's files reaching another.
class OsFiles : public ::testing::Test {
protected:
    ScratchDir scratch;

    // Reads through the standard library rather than ReadWholeFile, so the replacement tests do
    // not rest on another function under test. Binary mode keeps "\r\n" as two bytes. A file that
    // cannot be opened also gives "", so an empty result alone does not prove that the file
    // exists.
    std::string Contents(const std::string &path) const
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
};

TEST_F(OsFiles, ExistenceCoversFilesAndDirectories)
{
    ASSERT_TRUE(scratch.MakeFile("file.txt"));
    EXPECT_TRUE(PathExists(scratch.Path().c_str()));
    // A trailing backslash must not hide an existing directory.
    EXPECT_TRUE(PathExists((scratch.Path() + '\\').c_str()));
    EXPECT_TRUE(PathExists(scratch.Inside("file.txt").c_str()));
    EXPECT_TRUE(PathExists(scratch.Inside("FILE.TXT").c_str()));
    EXPECT_FALSE(PathExists(scratch.Inside("missing").c_str()));
    EXPECT_FALSE(PathExists(nullptr));
    EXPECT_TRUE(PathExists("C:"));
}

TEST_F(OsFiles, MakeDirReportsOnlyWhatItCreated)
{
    const std::string fresh = scratch.Inside("Fresh");
    EXPECT_TRUE(MakeDir(fresh.c_str()));
    EXPECT_TRUE(PathExists(fresh.c_str()));
    // False here means "not created by this call", even though the directory exists. The next line
    // gets the same answer for another casing, as names are matched without regard to case.
    EXPECT_FALSE(MakeDir(fresh.c_str()));
    EXPECT_FALSE(MakeDir(scratch.Inside("fresh").c_str()));
    // Only the last level is made: with Missing absent the call fails, and the listing below shows
    // that Missing was not created on the way.
    EXPECT_FALSE(MakeDir(scratch.Inside(R"(Missing\Child)").c_str()));
    EXPECT_FALSE(MakeDir(nullptr));
    EXPECT_THAT(scratch.Entries(), ElementsAre("Fresh"));
}

TEST_F(OsFiles, ReadsAWholeFileByteForByte)
{
    const std::string path = scratch.Inside("bytes.bin");
    // The length is given because the text holds a zero byte, where a plain literal would end: 10
    // bytes to the first "\r\n", 9 more to the "\n", then 3 single bytes and 4 for " end" make 26.
    const std::string bytes("line one\r\nline two\n\0\x7f\xff end", 26);
    {
        // The inner scope closes the stream, so its buffered bytes are on disk before the file is
        // read back.
        std::ofstream file(path, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(ReadWholeFile(path.c_str()), bytes);
    ASSERT_TRUE(scratch.MakeFile("empty.txt"));
    // An empty file gives an empty string, distinct from the nullopt of a missing file, a
    // directory or a null path.
    EXPECT_EQ(ReadWholeFile(scratch.Inside("empty.txt").c_str()), "");
    EXPECT_EQ(ReadWholeFile(scratch.Inside("missing.txt").c_str()), std::nullopt);
    EXPECT_EQ(ReadWholeFile(scratch.Path().c_str()), std::nullopt);
    EXPECT_EQ(ReadWholeFile(nullptr), std::nullopt);
}

TEST_F(OsFiles, TellsAFilesSizeWithoutReadingIt)
{
    const std::string path = scratch.Inside("Dirvane.cfg");
    // 3 << 20 is 3,145,728, so the expected size is 3,145,729; the odd byte would expose a size
    // rounded to whole blocks.
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), std::string((3 << 20) + 1, 'x')));
    EXPECT_EQ(FileSize(path.c_str()), (3u << 20) + 1);
    EXPECT_EQ(FileSize(scratch.Inside("DIRVANE.CFG").c_str()), (3u << 20) + 1);
    ASSERT_TRUE(scratch.MakeFile("empty.txt"));
    EXPECT_EQ(FileSize(scratch.Inside("empty.txt").c_str()), 0u);
    EXPECT_EQ(FileSize(scratch.Inside("missing.txt").c_str()), std::nullopt);
    EXPECT_EQ(FileSize(scratch.Path().c_str()), std::nullopt);
    EXPECT_EQ(FileSize(nullptr), std::nullopt);
}

TEST_F(OsFiles, ReplacingWritesANewFileOrReplacesAnOldOneAndLeavesNothingElse)
{
    const std::string path = scratch.Inside("Dirvane.cfg");
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "first\r\n"));
    EXPECT_EQ(Contents(path), "first\r\n");
    const std::string large(3 << 20, 'x');
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), large));
    EXPECT_EQ(Contents(path), large);
    // Going from 3,145,728 bytes to none shows that no tail of the longer contents survives. The
    // listing then proves that the empty file is really there.
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), ""));
    EXPECT_EQ(Contents(path), "");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Dirvane.cfg"));
}

TEST_F(OsFiles, ReplacesAFileNamedRelativeToTheCurrentDirectory)
{
    wchar_t previous[MAX_PATH + 1] = {};
    ASSERT_NE(GetCurrentDirectoryW(MAX_PATH + 1, previous), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(Wide(scratch.Path()).c_str()));
    // The current directory belongs to the whole process, so results are kept in locals and
    // checked only after it is put back.
    const bool written = ReplaceFileContents("Dirvane.cfg", "first\r\n");
    const bool replaced = ReplaceFileContents("Dirvane.cfg", "second\r\n");
    SetCurrentDirectoryW(previous);
    EXPECT_TRUE(written);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(Contents(scratch.Inside("Dirvane.cfg")), "second\r\n");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Dirvane.cfg"));
}

TEST_F(OsFiles, AReplacementFailingAtAnyStepKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const std::string path = scratch.Inside("Dirvane.cfg");
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "kept\r\n"));
    for (const ReplaceFault fault : {ReplaceFault::CreateTemporary, ReplaceFault::Write, ReplaceFault::Replace}) {
        {
            // The fault is confined to this inner scope, so the state is checked after the object
            // is gone.
            const FailingReplacements failing(fault);
            EXPECT_FALSE(ReplaceFileContents(path.c_str(), "lost\r\n")) << static_cast<int>(fault);
            // The same fault with no old file to keep: the listing below must not show new.cfg
            // either.
            EXPECT_FALSE(ReplaceFileContents(scratch.Inside("new.cfg").c_str(), "never\r\n"));
        }
        EXPECT_EQ(Contents(path), "kept\r\n");
        EXPECT_THAT(scratch.Entries(), ElementsAre("Dirvane.cfg"));
    }
}

TEST_F(OsFiles, AReplacementTheSystemRefusesKeepsTheOldFile)
{
    const std::string path = scratch.Inside("Dirvane.cfg");
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "kept\r\n"));
    // Another program holds the file open, sharing nothing, or reading alone,
    // or all but its deletion: the reason is the same each time.
    for (const DWORD sharing : {DWORD{0}, DWORD{FILE_SHARE_READ}, DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE}}) {
        const HANDLE held = CreateFileW(Wide(path).c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        // Reset on each pass, so a reason left from the previous sharing mode cannot satisfy the
        // check.
        FileFault fault = FileFault::None;
        EXPECT_FALSE(ReplaceFileContents(path.c_str(), "lost\r\n", nullptr, &fault));
        EXPECT_EQ(fault, FileFault::SharingViolation) << "sharing " << sharing;
        // Must be closed before the next pass, whose own open would otherwise clash with this
        // handle, and before the contents are read below.
        CloseHandle(held);
    }
    EXPECT_EQ(Contents(path), "kept\r\n");
    ASSERT_TRUE(MakeDir(scratch.Inside("folder").c_str()));
    EXPECT_FALSE(ReplaceFileContents(scratch.Inside("folder").c_str(), "data"));
    EXPECT_FALSE(ReplaceFileContents(scratch.Inside(R"(missing\Dirvane.cfg)").c_str(), "data"));
    EXPECT_FALSE(ReplaceFileContents(nullptr, "data"));
    EXPECT_FALSE(ReplaceFileContents("", "data"));
    // Dirvane.cfg and folder rightly remain here, so only names containing the temporary marker
    // are looked for.
    for (const std::string &entry : scratch.Entries())
        EXPECT_EQ(entry.find(".~"), std::string::npos) << "a temporary file of ours was left: " << entry;
}

TEST(OsEnvironment, ReadsValuesAndTheBlockAsTheProcessHasThemNow)
{
    const ScopedVariable set("DIRVANE_OS_VALUE", "D:\\Content");
    const ScopedVariable unset("DIRVANE_OS_UNSET", nullptr);
    EXPECT_EQ(EnvironmentValue("DIRVANE_OS_VALUE"), "D:\\Content");
    EXPECT_EQ(EnvironmentValue("dirvane_os_value"), "D:\\Content");
    EXPECT_EQ(EnvironmentValue("DIRVANE_OS_UNSET"), std::nullopt);
    EXPECT_EQ(EnvironmentValue(""), std::nullopt);
    EXPECT_EQ(EnvironmentValue(nullptr), std::nullopt);

    const std::string block = EnvironmentBlock();
    ASSERT_GE(block.size(), 2u);
    EXPECT_EQ(block.back(), '\0');
    // The zero byte joined to the expected text pins the end of the entry: a value such as
    // "D:\Content2" would not match.
    EXPECT_THAT(block, HasSubstr(std::string("DIRVANE_OS_VALUE=D:\\Content") + '\0'));
    EXPECT_THAT(block, ::testing::Not(HasSubstr("DIRVANE_OS_UNSET=")));
}

} // namespace
