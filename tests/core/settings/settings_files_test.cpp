// Settings files on disk: the safe save's backups when a step fails or has
// nothing to keep, and the quick-switch mark found in a chain of files that
// only counted its entries.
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
    std::string local = c.Local;
    if (const std::size_t at = local.find("<shared>"); at != std::string::npos)
        local.replace(at, 8, dir.Inside("Team.cfg"));
    ASSERT_TRUE(dir.Write("Dirvane.cfg", local));
    if (!c.Shared.empty()) {
        ASSERT_TRUE(dir.Write("Team.cfg", c.Shared));
    }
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

} // namespace
