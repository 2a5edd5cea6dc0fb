// Directory trees made on disk, each test in a fresh scratch directory that
// is the current directory while it runs, so that the same relative paths
// name real nested directories on every system (make_dirs_windows_test.cpp
// has the Windows roots and names).
#include "path_buffer.h"
#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MakeDirsHere : public ::testing::Test {
protected:
    MakeDirsHere() { std::filesystem::current_path(scratch.Path()); }
    ~MakeDirsHere() override { std::filesystem::current_path(previous); }

    const std::filesystem::path previous = std::filesystem::current_path();
    ScratchDir scratch;
};

TEST_F(MakeDirsHere, MakesEveryLevelAndEndsTheTextInABackslash)
{
    const MakeDirsResult result = RunMakeDirs("Rel/Sub");
    EXPECT_TRUE(result.made);
    EXPECT_EQ(result.text, "Rel/Sub\\");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Rel", R"(Rel\Sub)"));
}

TEST_F(MakeDirsHere, AcceptsATrailingSeparatorOfEitherKind)
{
    EXPECT_TRUE(RunMakeDirs("a/b").made);
    EXPECT_TRUE(RunMakeDirs("c/d\\").made);
    EXPECT_TRUE(RunMakeDirs("e/f/").made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("a", R"(a\b)", "c", R"(c\d)", "e", R"(e\f)"));
}

TEST_F(MakeDirsHere, OnAnExistingTreeMakesNothing)
{
    ASSERT_TRUE(RunMakeDirs("LW/Scenes").made);
    const std::vector<std::string> before = scratch.Entries();
    EXPECT_TRUE(RunMakeDirs("LW/Scenes").made);
    EXPECT_TRUE(RunMakeDirs("LW").made);
    EXPECT_EQ(scratch.Entries(), before);
}

TEST_F(MakeDirsHere, StopsAtTheFirstFailureAndKeepsWhatItMade)
{
    const std::string nameTooLong(300, 'n'); // longer than any system's directory name
    EXPECT_FALSE(RunMakeDirs("New/" + nameTooLong + "/Scenes").made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("New"));

    ASSERT_TRUE(scratch.MakeFile("file"));
    EXPECT_FALSE(RunMakeDirs("file/Scenes").made);
    EXPECT_THAT(scratch.Entries(), ElementsAre("New", "file"));
}

TEST_F(MakeDirsHere, RefusesAPathTooLongForItsBuffer)
{
    std::string path = "long";
    while (path.size() < PathBufferSize - 1)
        path += "/long";
    path.resize(PathBufferSize - 1);
    path.back() = 'x'; // 511 characters with no room for the trailing backslash

    PathBuffer buffer = BufferHolding(path);
    const PathBuffer before = buffer;
    EXPECT_FALSE(MakeDirs(buffer));
    EXPECT_EQ(buffer, before);
    EXPECT_THAT(scratch.Entries(), IsEmpty());
}

} // namespace
