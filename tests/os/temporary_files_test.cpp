// The temporary files of safe replacements: each save's name is its own,
// made from random bits rather than the process number (which the system
// hands out again, on this machine and others), a save never removes a file
// it did not make under the name it chose, and those crashed saves left are
// removed under the lock.
#include "os/file_steps.h"

#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// The name each step was given, kept by the steps below.
std::string TemporaryNameGiven;

ReplaceFault WriteNoting(const std::string &path, std::string_view bytes, FileFault &fault)
{
    TemporaryNameGiven = path;
    return WriteNewFile(path, bytes, fault);
}

// Another save's temporary file is there under the name this save chose.
ReplaceFault WriteWhereAnotherSaveWrites(const std::string &path, std::string_view bytes, FileFault &fault)
{
    TemporaryNameGiven = path;
    FileFault ignored = FileFault::None;
    WriteNewFile(path, "another save's bytes", ignored);
    return WriteNewFile(path, bytes, fault);
}

TEST(TemporaryFiles, HaveNamesOfTheirOwnThatSayWhatTheyAre)
{
    const ScratchDir dir;
    const std::string target = dir.Inside("Dirvane.cfg");
    const std::regex own(std::regex_replace(target, std::regex(R"([\\.^$|()\[\]{}*+?])"), R"(\$&)") +
                         R"(\.~dirvane-[0-9a-f]{16}\.tmp)");
    std::set<std::string> names;
    for (int save = 0; save < 20; ++save) {
        FileFault fault = FileFault::None;
        ASSERT_TRUE(ReplaceThroughSteps({WriteNoting, PutInPlace}, target.c_str(), "bytes", nullptr, &fault));
        EXPECT_TRUE(std::regex_match(TemporaryNameGiven, own)) << TemporaryNameGiven;
        names.insert(TemporaryNameGiven);
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_THAT(dir.Entries(), ElementsAre("Dirvane.cfg"));
}

TEST(TemporaryFiles, AreNeverRemovedByASaveThatDidNotMakeThem)
{
    const ScratchDir dir;
    const std::string target = dir.Inside("Dirvane.cfg");
    ASSERT_TRUE(dir.Write("Dirvane.cfg", "as it was"));
    ReplaceFault step = ReplaceFault::None;
    FileFault fault = FileFault::None;
    EXPECT_FALSE(ReplaceThroughSteps({WriteWhereAnotherSaveWrites, PutInPlace}, target.c_str(), "mine", &step, &fault));
    EXPECT_EQ(step, ReplaceFault::CreateTemporary);
    EXPECT_EQ(dir.Read("Dirvane.cfg"), "as it was");
    const std::string other = TemporaryNameGiven.substr(TemporaryNameGiven.find_last_of('\\') + 1);
    EXPECT_EQ(dir.Read(other), "another save's bytes") << "the other save's file is still there";
}

// Saves that crashed left their temporary files; the next save that holds
// the file's lock removes them, and nothing else: not another file's, not a
// backup, not a name that only looks like one.
TEST(TemporaryFiles, LeftByCrashedSavesAreRemovedByTheNextHolderOfTheLock)
{
    const ScratchDir dir;
    const std::vector<std::string> left = {"Team.cfg.~dirvane-0123456789abcdef.tmp",
                                           "Team.cfg.~dirvane-fedcba9876543210.tmp"};
    const std::vector<std::string> kept = {"Team.cfg",
                                           "Team.cfg.bak",
                                           "Team.cfg2.~dirvane-0123456789abcdef.tmp",
                                           "Team.cfg.~dirvane-0123456789abcde.tmp",
                                           "Team.cfg.~dirvane-0123456789abcdef.tmp.txt"};
    for (const std::string &name : left)
        ASSERT_TRUE(dir.Write(name, "a crashed save's bytes"));
    for (const std::string &name : kept)
        ASSERT_TRUE(dir.Write(name, "kept"));
    {
        const FileLock lock = LockFile(dir.Inside("Team.cfg").c_str());
        ASSERT_TRUE(lock.Held());
    }
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
}

} // namespace
