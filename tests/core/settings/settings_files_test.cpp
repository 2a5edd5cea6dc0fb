// Settings files on disk: the safe save's backups when a step fails or has
// nothing to keep, the quick-switch mark found in a chain of files that
// only counted its entries, and files too large for any catalogue.
#include "core/catalogue/settings_catalogue.h"
#include "core/settings/settings_files.h"
#include "os/os_services.h"
#include "support/failing_replacements.h"
#include "support/scratch_dir.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::ElementsAre;

TEST(SavingSettingsFiles, ABackupThatCannotBeWrittenLeavesTheFileAsItWas)
{
    const ScratchDir dir;
    ASSERT_TRUE(dir.Write("Dirvane.cfg", "not settings"));
    FilesAsRead filesAsRead;
    ReadSettingsChain(dir.Inside("Dirvane.cfg"), "", filesAsRead);
    const FailingReplacements failing(ReplaceFault::CreateTemporary);
    const SettingsSave save = SaveSettingsFile(dir.Inside("Dirvane.cfg"), SettingsDocument{}, filesAsRead);
    EXPECT_FALSE(save.Saved);
    EXPECT_EQ(save.Fault, FileFault::AccessDenied);
    EXPECT_EQ(save.BackupPath, std::nullopt);
    EXPECT_EQ(dir.Read("Dirvane.cfg"), "not settings");
    EXPECT_THAT(dir.Entries(), ElementsAre("Dirvane.cfg"));
}

// The search for a free backup name ends: with every name it tries taken,
// the save fails and the file stays as it was.
TEST(SavingSettingsFiles, GivesUpWhenEveryBackupNameIsTaken)
{
    const ScratchDir dir;
    ASSERT_TRUE(dir.Write("Dirvane.cfg", "not settings"));
    ASSERT_TRUE(dir.Write("Dirvane.cfg.bak", "a backup"));
    for (int number = 1; number < 1000; ++number)
        ASSERT_TRUE(dir.Write("Dirvane.cfg." + std::to_string(number) + ".bak", "a backup"));
    FilesAsRead filesAsRead;
    ReadSettingsChain(dir.Inside("Dirvane.cfg"), "", filesAsRead);
    const SettingsSave save = SaveSettingsFile(dir.Inside("Dirvane.cfg"), SettingsDocument{}, filesAsRead);
    EXPECT_FALSE(save.Saved);
    EXPECT_EQ(save.Fault, FileFault::Other);
    EXPECT_EQ(dir.Read("Dirvane.cfg"), "not settings");
    EXPECT_EQ(dir.Entries().size(), 1001u);
}

TEST(SavingSettingsFiles, KeepsNoBackupOfBytesAlreadyOnDiskOrWrittenByThisRun)
{
    const ScratchDir dir;
    const std::string path = dir.Inside("Dirvane.cfg");
    ASSERT_TRUE(dir.Write("Dirvane.cfg", SettingsHeader));
    FilesAsRead filesAsRead;
    // Never read, but it holds the very bytes: nothing to keep.
    EXPECT_EQ(SaveSettingsFile(path, SettingsDocument{}, filesAsRead).BackupPath, std::nullopt);
    // What this run wrote is what it last read: a second save keeps nothing.
    const std::string second = SettingsHeader + EntryBlock("A", 0, "C:\\A");
    const SettingsSave save = SaveSettingsFile(path, ReadSettingsDocument(second), filesAsRead);
    EXPECT_TRUE(save.Saved);
    EXPECT_EQ(save.BackupPath, std::nullopt);
    EXPECT_EQ(dir.Read("Dirvane.cfg"), second);
    EXPECT_THAT(dir.Entries(), ElementsAre("Dirvane.cfg"));
}

// A settings file written in the system's code page before Dirvane wrote
// UTF-8: read as the text it holds, and left as it is by a save that changes
// nothing; a save that changes it writes UTF-8.
TEST(CodePageSettingsFiles, AreReadAsTheirTextAndRewrittenOnlyWhenChanged)
{
    const std::optional<std::string> name = SystemTextFromUtf8("J\xC3\xB6" "bs M\xC3\xBCller");
    if (!name || *name == "J\xC3\xB6" "bs M\xC3\xBCller")
        GTEST_SKIP() << "the system's code page has no single-byte o and u with umlaut";
    const ScratchDir dir;
    const std::string path = dir.Inside("Dirvane.cfg");
    const std::string stored = SettingsHeader + EntryBlock(name->c_str(), 0, ("C:\\" + *name).c_str());
    ASSERT_TRUE(dir.Write("Dirvane.cfg", stored));

    FilesAsRead filesAsRead;
    const SettingsChain chain = ReadSettingsChain(path, "", filesAsRead);
    ASSERT_EQ(chain.Problem, std::nullopt);
    ASSERT_EQ(chain.Files.size(), 1u);
    ASSERT_EQ(chain.Files[0].Document.Entries.size(), 1u);
    EXPECT_EQ(chain.Files[0].Document.Entries[0].Name, "J\xC3\xB6" "bs M\xC3\xBCller");
    EXPECT_EQ(chain.Files[0].Document.Entries[0].Path, "C:\\J\xC3\xB6" "bs M\xC3\xBCller");

    const std::string unchanged = WriteSettingsDocument(chain.Files[0].Document);
    EXPECT_TRUE(SaveSettingsFile(path, chain.Files[0].Document, filesAsRead).Saved);
    EXPECT_EQ(dir.Read("Dirvane.cfg"), stored);

    const std::string changed = unchanged + EntryBlock("New", 0, "C:\\New");
    const SettingsSave save = SaveSettingsFile(path, ReadSettingsDocument(changed), filesAsRead);
    EXPECT_TRUE(save.Saved);
    EXPECT_EQ(save.BackupPath, std::nullopt);
    EXPECT_EQ(dir.Read("Dirvane.cfg"), changed);
}

// Writes Dirvane.cfg and, when given, Team.cfg beside it; "<shared>" in the
// local file stands for Team.cfg's path.  The local file's bytes.
std::string WriteChain(const ScratchDir &dir, std::string local, const std::string &shared)
{
    if (const std::size_t at = local.find("<shared>"); at != std::string::npos)
        local.replace(at, 8, dir.Inside("Team.cfg"));
    EXPECT_TRUE(dir.Write("Dirvane.cfg", local));
    if (!shared.empty()) {
        EXPECT_TRUE(dir.Write("Team.cfg", shared));
    }
    return local;
}

struct MarkCase {
    const char *What;
    std::string Local;  // "<shared>" stands for the shared file's path
    std::string Shared; // empty: no shared file
    std::size_t EntryCount;
    std::optional<std::string> MarkedName;
};

class ChainMarks : public ::testing::TestWithParam<MarkCase> {};

// The chain read with its entries counted only gives the entry the full
// catalogue gives at the mark.
TEST_P(ChainMarks, AreTheEntriesTheWholeCatalogueHoldsAtTheMark)
{
    const MarkCase &c = GetParam();
    const ScratchDir dir;
    WriteChain(dir, c.Local, c.Shared);
    FilesAsRead filesAsRead;
    const SettingsChain counted = ReadSettingsChain(dir.Inside("Dirvane.cfg"), "", filesAsRead, ChainEntries::Counted);
    const ChainMark mark = MarkOfChain(counted, filesAsRead);
    EXPECT_EQ(mark.EntryCount, c.EntryCount) << c.What;
    EXPECT_EQ(mark.Marked ? mark.Marked->Name : std::nullopt, c.MarkedName) << c.What;

    const SettingsDocument whole = CatalogueOfChain(ReadSettingsChain(dir.Inside("Dirvane.cfg"), "", filesAsRead).Files);
    EXPECT_EQ(whole.Entries.size(), c.EntryCount) << c.What;
    if (mark.Marked) {
        EXPECT_EQ(*mark.Marked, whole.Entries.at(static_cast<std::size_t>(*whole.QuickIndex))) << c.What;
    }
}

const std::string ToShared = "RemotePath <shared>\r\nUseRemotePath\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, ChainMarks,
    ::testing::Values(
        MarkCase{"mark in the local file",
                 SettingsHeader + "SkiptoEntry 1\r\n" + EntryBlock("A", 0, "C:\\A") + EntryBlock("B", 0, "C:\\B"), "",
                 2, "B"},
        MarkCase{"mark past the last entry",
                 SettingsHeader + "SkiptoEntry 2\r\n" + EntryBlock("A", 0, "C:\\A") + EntryBlock("B", 0, "C:\\B"), "",
                 2, std::nullopt},
        MarkCase{"no mark", SettingsHeader + EntryBlock("A", 0, "C:\\A"), "", 1, std::nullopt},
        MarkCase{"local mark counting into the shared file",
                 SettingsHeader + "SkiptoEntry 3\r\n" + EntryBlock("A", 0, "C:\\A") + EntryBlock("B", 0, "C:\\B") +
                     ToShared,
                 SettingsHeader + EntryBlock("C", 0, "C:\\C") + EntryBlock("D", 0, "C:\\D"), 4, "D"},
        MarkCase{"the shared file's mark wins",
                 SettingsHeader + "SkiptoEntry 3\r\n" + EntryBlock("A", 0, "C:\\A") + ToShared,
                 SettingsHeader + "SkiptoEntry 0\r\n" + EntryBlock("C", 0, "C:\\C"), 2, "A"},
        MarkCase{"a shared file cut by a read error keeps what came before",
                 SettingsHeader + "SkiptoEntry 1\r\n" + EntryBlock("A", 0, "C:\\A") + ToShared,
                 SettingsHeader + EntryBlock("C", 0, "C:\\C") + "Entry {\r\n  Mode x\r\n}\r\n" +
                     EntryBlock("D", 0, "C:\\D"),
                 2, "C"}));

struct SizeCase {
    const char *What;
    std::string Local;  // "<shared>" stands for the shared file's path
    std::string Shared; // empty: no shared file
    std::optional<SettingsFileProblem> Problem;
    std::size_t Files;   // the files of the chain
    std::size_t Entries; // the entries of the catalogue read
    bool SharedRefused;  // the shared file, not the local one, is the one refused
};

class FileSizes : public ::testing::TestWithParam<SizeCase> {};

// A file larger, or holding more entries, than any catalogue is refused
// whole and recorded as a failed read without its bytes; both ways of
// reading a chain see the same.
TEST_P(FileSizes, AreReadUpToTheLimitsAndRefusedPastThem)
{
    const SizeCase &c = GetParam();
    const ScratchDir dir;
    const std::string local = WriteChain(dir, c.Local, c.Shared);
    const std::string refused = dir.Inside(c.SharedRefused ? "Team.cfg" : "Dirvane.cfg");
    const std::uint64_t refusedSize = (c.SharedRefused ? c.Shared : local).size();
    for (const ChainEntries entries : {ChainEntries::Kept, ChainEntries::Counted}) {
        FilesAsRead filesAsRead;
        const SettingsChain chain = ReadSettingsChain(dir.Inside("Dirvane.cfg"), "", filesAsRead, entries);
        EXPECT_EQ(chain.Problem, c.Problem) << c.What;
        ASSERT_EQ(chain.Files.size(), c.Files) << c.What;
        EXPECT_EQ(MarkOfChain(chain, filesAsRead).EntryCount, c.Entries) << c.What;
        if (!c.Problem)
            continue;
        EXPECT_EQ(chain.ProblemPath, refused) << c.What;
        EXPECT_EQ(chain.ProblemSize, refusedSize) << c.What;
        EXPECT_EQ(chain.Files.back().Document, SettingsDocument{}) << c.What;
        const FileAsRead &read = filesAsRead.at(UpperCase(refused));
        EXPECT_TRUE(read.ReadFailed) << c.What;
        EXPECT_EQ(read.Bytes, std::nullopt) << c.What;
    }
}

const std::string OneEntry = SettingsHeader + EntryBlock("A", 0, "C:\\A");

INSTANTIATE_TEST_SUITE_P(
    Limits, FileSizes,
    ::testing::Values(
        SizeCase{"a file of the largest size read", PaddedTo(OneEntry, SettingsFileByteLimit), "", std::nullopt, 1, 1, false},
        SizeCase{"a byte more", PaddedTo(OneEntry, SettingsFileByteLimit + 1), "", SettingsFileProblem::TooLarge, 1,
                 0, false},
        SizeCase{"as many entries as the limit", EmptyEntryBlocks(SettingsEntryLimit), "", std::nullopt, 1,
                 SettingsEntryLimit, false},
        SizeCase{"an entry more", EmptyEntryBlocks(SettingsEntryLimit + 1), "", SettingsFileProblem::TooLarge, 1, 0, false},
        SizeCase{"a shared file too large after a local entry",
                 SettingsHeader + EntryBlock("Mine", 0, "C:\\Mine") + "RemotePath <shared>\r\nUseRemotePath\r\n",
                 PaddedTo(OneEntry, SettingsFileByteLimit + 1), SettingsFileProblem::TooLarge, 2, 1, true}));

// A save never replaces a file too large to be read, nor one that grew too
// large after it was read, without keeping it first.
TEST(SavingSettingsFiles, KeepsAFileTooLargeAsABackupBeforeReplacingIt)
{
    const ScratchDir dir;
    const std::string path = dir.Inside("Dirvane.cfg");
    const std::string huge = PaddedTo(OneEntry, SettingsFileByteLimit + 1);
    const SettingsDocument mine = ReadSettingsDocument(SettingsHeader + EntryBlock("Mine", 0, "C:\\Mine"));

    ASSERT_TRUE(dir.Write("Dirvane.cfg", huge));
    FilesAsRead refused;
    ASSERT_EQ(ReadSettingsChain(path, "", refused).Problem, SettingsFileProblem::TooLarge);
    SettingsSave save = SaveSettingsFile(path, mine, refused);
    EXPECT_TRUE(save.Saved);
    EXPECT_EQ(save.BackupPath, path + ".bak");
    EXPECT_EQ(save.BackupReason, SettingsBackupReason::Unreadable);
    EXPECT_EQ(dir.Read("Dirvane.cfg.bak"), huge);

    ASSERT_TRUE(dir.Write("Dirvane.cfg", OneEntry));
    FilesAsRead read;
    ASSERT_EQ(ReadSettingsChain(path, "", read).Problem, std::nullopt);
    ASSERT_TRUE(dir.Write("Dirvane.cfg", huge));
    save = SaveSettingsFile(path, mine, read);
    EXPECT_TRUE(save.Saved);
    EXPECT_FALSE(save.Merged);
    EXPECT_EQ(save.BackupPath, path + ".1.bak");
    EXPECT_EQ(save.BackupReason, SettingsBackupReason::ChangedSinceRead);
    EXPECT_EQ(dir.Read("Dirvane.cfg.1.bak"), huge);
    EXPECT_EQ(dir.Read("Dirvane.cfg"), WriteSettingsDocument(mine));
}

} // namespace
