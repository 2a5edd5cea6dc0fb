// Directory trees made on Windows paths: absolute ones under a drive, the
// drive and server-and-share roots that MakeDirs never makes, case-blind
// names and a character Windows refuses in names.  Windows only: the POSIX
// services take a backslash or a colon as part of a name, so these paths
// mean other things there (make_dirs_test.cpp has the portable cases).
#include "path_buffer.h"
#include "os/os_services.h"
#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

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

TEST_F(PathFiles, MakeDirsMakesEveryLevelOfAnAbsolutePathAndEndsTheTextInABackslash)
{
    const std::string path = scratch.Inside(R"(New\Scenes)");
    const MakeDirsResult result = RunMakeDirs(path);
    EXPECT_TRUE(result.made);
    EXPECT_EQ(result.text, path + '\\');
    EXPECT_THAT(scratch.Entries(), ElementsAre("New", R"(New\Scenes)"));
}

TEST_F(PathFiles, MakeDirsAcceptsSlashesAndATrailingSeparatorInAnAbsolutePath)
{
    EXPECT_TRUE(RunMakeDirs(scratch.Inside("a/b")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Inside(R"(c\d\)")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Inside("e/f/")).made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("a", R"(a\b)", "c", R"(c\d)", "e", R"(e\f)"));
}

TEST_F(PathFiles, MakeDirsOnAnExistingTreeInAnyCaseMakesNothing)
{
    ASSERT_TRUE(RunMakeDirs(scratch.Inside(R"(LW\Scenes)")).made);
    const std::vector<std::string> before = scratch.Entries();
    EXPECT_TRUE(RunMakeDirs(scratch.Inside(R"(LW\Scenes)")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Inside(R"(lw\SCENES)")).made);
    EXPECT_TRUE(RunMakeDirs(scratch.Path()).made);
    EXPECT_EQ(scratch.Entries(), before);
}

TEST_F(PathFiles, MakeDirsStopsAtANameWindowsRefusesAndKeepsWhatItMade)
{
    EXPECT_FALSE(RunMakeDirs(scratch.Inside(R"(New\Bad|Name\Scenes)")).made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("New"));

    ASSERT_TRUE(scratch.MakeFile("file"));
    EXPECT_FALSE(RunMakeDirs(scratch.Inside(R"(file\Scenes)")).made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("New", "file"));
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

} // namespace
