// Directory trees made on real drives under Wine, each test in a fresh
// scratch directory under the Windows temp directory.
#include "path_buffer.h"
#include "os/os_services.h"
#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PathFiles : public ::testing::Test {
protected:
    ScratchDir scratch;
};

// A drive letter with nothing mapped to it, as "X:".
std::string MissingDrive()
{
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'Z'; letter >= 'D'; --letter) {
        if (!(drives & (1u << (letter - 'A'))))
            return std::string(1, letter) + ':';
    }
    return {};
}

// Runs MakeDirs on the path in a 512-byte buffer; the buffer's text afterwards.
struct MakeDirsResult {
    bool made;
    std::string text;
};

MakeDirsResult RunMakeDirs(const std::string &path)
{
    PathBuffer buffer = BufferHolding(path);
    const bool made = MakeDirs(buffer);
    return {made, buffer.data()};
}

TEST_F(PathFiles, MakeDirsMakesEveryLevelAndEndsTheTextInABackslash)
{
    const std::string path = scratch.Inside(R"(New\Scenes)");
    const MakeDirsResult result = RunMakeDirs(path);
    EXPECT_TRUE(result.made);
    EXPECT_EQ(result.text, path + '\\');
    EXPECT_THAT(scratch.Entries(), ElementsAre("New", R"(New\Scenes)"));
}

TEST_F(PathFiles, MakeDirsAcceptsSlashesAndATrailingSeparator)
{
    EXPECT_TRUE(RunMakeDirs(scratch.Inside("a/b")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Inside(R"(c\d\)")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Inside("e/f/")).made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("a", R"(a\b)", "c", R"(c\d)", "e", R"(e\f)"));
}

TEST_F(PathFiles, MakeDirsOnAnExistingTreeMakesNothing)
{
    ASSERT_TRUE(RunMakeDirs(scratch.Inside(R"(LW\Scenes)")).made);
    const std::vector<std::string> before = scratch.Entries();
    EXPECT_TRUE(RunMakeDirs(scratch.Inside(R"(LW\Scenes)")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Inside(R"(lw\SCENES)")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Path()).made);
    EXPECT_EQ(scratch.Entries(), before);
}

TEST_F(PathFiles, MakeDirsStopsAtTheFirstFailureAndKeepsWhatItMade)
{
    EXPECT_FALSE(RunMakeDirs(scratch.Inside(R"(New\Bad|Name\Scenes)")).made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("New"));

    ASSERT_TRUE(scratch.MakeFile("file"));
    EXPECT_FALSE(RunMakeDirs(scratch.Inside(R"(file\Scenes)")).made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("New", "file"));
}

TEST_F(PathFiles, MakeDirsRefusesAPathTooLongForItsBuffer)
{
    std::string path = scratch.Path();
    while (path.size() < PathBufferSize - 1)
        path += R"(\long)";
    path.resize(PathBufferSize - 1);
    path.back() = 'x'; // 511 characters with no room for the trailing backslash

    PathBuffer buffer = BufferHolding(path);
    const PathBuffer before = buffer;
    EXPECT_FALSE(MakeDirs(buffer));
    EXPECT_EQ(buffer, before);
    EXPECT_THAT(scratch.Entries(), IsEmpty());
}

TEST_F(PathFiles, MakeDirsMakesRelativePathsInTheCurrentDirectory)
{
    char previous[MAX_PATH + 1] = {};
    ASSERT_NE(GetCurrentDirectoryA(sizeof previous, previous), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(scratch.Path().c_str()));
    const MakeDirsResult result = RunMakeDirs(R"(Rel\Sub)");
    SetCurrentDirectoryA(previous);

    EXPECT_TRUE(result.made);
    EXPECT_EQ(result.text, R"(Rel\Sub\)");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Rel", R"(Rel\Sub)"));
}

TEST(MakeDirsRoots, AMissingDriveFailsAndMakesNothing)
{
    const std::string drive = MissingDrive();
    ASSERT_FALSE(drive.empty()) << "every drive letter is in use";
    const MakeDirsResult result = RunMakeDirs(drive + R"(\New\Scenes)");
    EXPECT_FALSE(result.made);
    EXPECT_EQ(result.text, drive + R"(\New\Scenes\)");
    EXPECT_FALSE(PathExists(drive.c_str()));
}

TEST(MakeDirsRoots, AMissingShareFailsAndMakesNothing)
{
    const MakeDirsResult result = RunMakeDirs(R"(\\nosuchserver\share\x)");
    EXPECT_FALSE(result.made);
    EXPECT_FALSE(PathExists(R"(\nosuchserver)"));
    EXPECT_FALSE(PathExists("nosuchserver"));
}

TEST(MakeDirsRoots, ASingleLeadingBackslashFails)
{
    EXPECT_FALSE(RunMakeDirs(R"(\NoSuchDirvaneDir\x)").made);
    EXPECT_FALSE(PathExists(R"(\NoSuchDirvaneDir)"));
}

}  // namespace
