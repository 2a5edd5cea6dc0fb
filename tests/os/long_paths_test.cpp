// Paths longer than the ordinary form's 260 characters, for every call that
// takes a path.  The tests make and check their trees themselves through the
// long form (\\?\C:\...), apart from the code under test.
#include "os/os_services.h"

#include "support/scratch_dir.h"
#include "support/wide_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr std::size_t SegmentLength = 60;

// The directories from below the base down to a path of exactly the length,
// one level per segment of at most SegmentLength characters (the last one
// long enough to be a name).
std::vector<std::string> LevelsTo(const std::string &base, std::size_t length)
{
    std::vector<std::string> levels;
    std::string path = base;
    for (char letter = 'a'; path.size() < length; ++letter) {
        std::size_t left = length - path.size() - 1;
        if (left > SegmentLength)
            left = std::min(SegmentLength, left - 10);
        path += '\\' + std::string(left, letter);
        levels.push_back(path);
    }
    return levels;
}

bool ExistsAsDirectory(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(LongWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Makes every level below the existing base through the long form; the deepest.
std::string MakeTree(const std::string &base, std::size_t length)
{
    const std::vector<std::string> levels = LevelsTo(base, length);
    for (const std::string &level : levels)
        CreateDirectoryW(LongWide(level).c_str(), nullptr);
    return levels.back();
}

// The path with forward slashes and a detour through a sibling ("x/../").
std::string Roundabout(const std::string &path)
{
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::size_t last = slashed.rfind('/');
    return slashed.substr(0, last) + "/x/.." + slashed.substr(last);
}

class LongPaths : public ::testing::Test {
protected:
    ScratchDir scratch;
};

TEST_F(LongPaths, ExistingDirectoriesAreFound)
{
    for (const std::size_t length : {270u, 590u}) {
        const std::string deepest = MakeTree(scratch.Path(), length);
        ASSERT_EQ(deepest.size(), length);
        ASSERT_TRUE(ExistsAsDirectory(deepest));
        EXPECT_TRUE(PathExists(deepest.c_str())) << length;
        EXPECT_TRUE(PathExists((deepest + '\\').c_str())) << length;
        EXPECT_TRUE(PathExists(Roundabout(deepest).c_str())) << length;
        EXPECT_FALSE(PathExists((deepest + "\\missing").c_str())) << length;
    }
}

TEST_F(LongPaths, NestedDirectoriesAreMadeLevelByLevel)
{
    const std::vector<std::string> levels = LevelsTo(scratch.Path(), 600);
    ASSERT_EQ(levels.back().size(), 600u);
    for (const std::string &level : levels) {
        EXPECT_TRUE(MakeDir(level.c_str())) << level.size();
        EXPECT_TRUE(ExistsAsDirectory(level)) << level.size();
        EXPECT_FALSE(MakeDir(level.c_str())) << level.size();
    }
    EXPECT_FALSE(MakeDir((levels.back() + "\\missing\\child").c_str()));
}

struct SavedFileCase {
    std::size_t FolderLength;
    std::size_t FileLength; // the folder's path, a backslash and the file's name
};

TEST_F(LongPaths, SettingsFilesAreReadAndReplacedSafely)
{
    const SavedFileCase cases[] = {
        {250, 262}, {255, 267}, {259, 271}, // the temporary name beside the file passes 260
        {288, 300},
    };
    for (const SavedFileCase &c : cases) {
        const std::string folder = MakeTree(scratch.Path(), c.FolderLength);
        ASSERT_TRUE(ExistsAsDirectory(folder));
        const std::string path = folder + "\\Dirvane.cfg";
        ASSERT_EQ(path.size(), c.FileLength);
        EXPECT_TRUE(ReplaceFileContents(path.c_str(), "first\r\n")) << c.FileLength << ": a new target";
        EXPECT_EQ(ReadWholeFile(path.c_str()), "first\r\n") << c.FileLength;
        EXPECT_TRUE(ReplaceFileContents(path.c_str(), "second\r\n")) << c.FileLength << ": an existing target";
        EXPECT_EQ(ReadWholeFile(path.c_str()), "second\r\n") << c.FileLength;
        EXPECT_EQ(ReadWholeFile(Roundabout(path).c_str()), "second\r\n") << c.FileLength;
        EXPECT_EQ(FileSize(path.c_str()), 8u) << c.FileLength;
        EXPECT_TRUE(PathExists(path.c_str())) << c.FileLength;
    }
    const std::vector<std::string> entries = scratch.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string &entry) { return entry.ends_with("\\Dirvane.cfg"); }),
              4);
    EXPECT_THAT(entries, Each(Not(HasSubstr(".~")))) << "a temporary file was left";
}

TEST_F(LongPaths, RelativePathsAreTakenFromTheCurrentDirectory)
{
    wchar_t previous[MAX_PATH + 1] = {};
    ASSERT_NE(GetCurrentDirectoryW(MAX_PATH + 1, previous), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(Wide(scratch.Path()).c_str()));
    const std::string deepest = MakeTree(scratch.Path(), scratch.Path().size() + 290);
    const std::string folder = "." + deepest.substr(scratch.Path().size());
    const std::string path = folder + "\\Dirvane.cfg";
    const bool made = MakeDir((folder + "\\made").c_str());
    const bool written = ReplaceFileContents(path.c_str(), "first\r\n");
    const bool replaced = ReplaceFileContents(path.c_str(), "second\r\n");
    const std::optional<std::string> read = ReadWholeFile(path.c_str());
    SetCurrentDirectoryW(previous);
    EXPECT_TRUE(made);
    EXPECT_TRUE(written);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(read, "second\r\n");
    EXPECT_TRUE(ExistsAsDirectory(deepest + "\\made"));
}

} // namespace
