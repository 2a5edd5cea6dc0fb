// The editing commands on real files: what they write, byte for byte, where
// they write it (the file that holds the catalogue), and what they refuse.
#include "tool_files.h"

#include "core/settings/settings_document.h"
#include "core/settings/settings_files.h"
#include "support/wide_text.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using ::testing::ElementsAre;

// Part of every Catalogue, so an edit that drops or reorders these lines fails the byte
// comparison.
const std::string Choices = "CreateBase 1\r\nCreateTemplate C:\\Templates\\Job.txt\r\n";
const std::string A = EntryBlock("A", 0, "C:\\A");
const std::string B = EntryBlock("B", 0, "C:\\B");
// The one entry of the four that takes its directory from a variable (mode 1) and has no path.
const std::string C = EntryBlock("C", 1, nullptr, "C_DIR");
const std::string D = EntryBlock("D", 0, "C:\\D");

// A settings file with the creation choices, the mark and the entries.
std::string Catalogue(std::optional<int> mark, const std::string &entries)
{
    // No mark means no SkiptoEntry line at all, while 2 gives "SkiptoEntry 2" between the header
    // and the choices. The files are compared whole, so this order is part of what the tests
    // expect.
    return SettingsHeader + (mark ? "SkiptoEntry " + std::to_string(*mark) + "\r\n" : "") + Choices + entries;
}

// Starts from an empty settings folder: the first command has to create the file, and the second
// has to read it back and append to it.
TEST(AddingEntries, CreatesAMissingFileThatTheSettingsReaderReadsBackByteForByte)
{
    const ToolFiles files;
    const DirvaneRun first = files.Run({"add", "Main Job", "C:\\LW\\Main Job"});
    const DirvaneRun second = files.Run({"add-env", "", "LW_CONTENT"});
    EXPECT_EQ(first.Status, 0) << first.Err;
    EXPECT_EQ(second.Status, 0) << second.Err;
    EXPECT_EQ(first.Out, files.LocalPath() + ": added #0 'Main Job'\n");
    EXPECT_EQ(second.Out, files.LocalPath() + ": added #1 (no name)\n");

    const std::string bytes = files.Settings.Read("Dirvane.cfg").value_or("");
    // The empty name given to add-env is stored as no name, hence the nullptr here and the
    // std::nullopt in the entry read back below. A new file has neither mark nor choices.
    EXPECT_EQ(bytes, SettingsHeader + EntryBlock("Main Job", 0, "C:\\LW\\Main Job") +
                         EntryBlock(nullptr, 1, nullptr, "LW_CONTENT"));
    const SettingsDocument document = ReadSettingsDocument(bytes);
    EXPECT_EQ(document.Failure, std::nullopt);
    EXPECT_THAT(document.Entries, ElementsAre(SettingsEntry{"Main Job", 0, "C:\\LW\\Main Job", std::nullopt},
                                              SettingsEntry{std::nullopt, 1, std::nullopt, "LW_CONTENT"}));
    // Reading and writing are checked against each other: the document read from the file has to
    // give the same bytes when written again.
    EXPECT_EQ(WriteSettingsDocument(document), bytes);
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

// The name and the path are both 510 characters long, the path as 3 for the drive and 507 after
// it, and both must come back from the file uncut.
TEST(AddingEntries, KeepsTextsUpToWhatTheFileHoldsWhole)
{
    const ToolFiles files;
    const std::string name(510, 'n');
    const std::string path = "C:\\" + std::string(507, 'p');
    const DirvaneRun run = files.Run({"add", name, path});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const SettingsDocument document = ReadSettingsDocument(files.Settings.Read("Dirvane.cfg").value_or(""));
    EXPECT_THAT(document.Entries, ElementsAre(SettingsEntry{name, 0, path, std::nullopt}));
}

// One command run on the catalogue of A, B, C and D with the mark on #2, with what it prints and
// the mark and entries the file holds afterwards.
struct EditCase {
    std::vector<std::string> Arguments;
    std::string Printed; // after "<file>: "
    // The expected index after the edit; std::nullopt when the file should have no mark line left.
    std::optional<int> Mark;
    std::string Entries;
};

class EditingTheCatalogue : public ::testing::TestWithParam<EditCase> {};

// Every case gets fresh files, so the cases don't build on each other. The expected file is built
// whole from the mark and the entries, which also proves that the header and the creation choices
// survived.
TEST_P(EditingTheCatalogue, ChangesOnlyWhatTheCommandSaysAndKeepsTheMarkOnItsEntry)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", Catalogue(2, A + B + C + D)));
    const EditCase &c = GetParam();
    std::vector<std::string> arguments = {"--config", files.LocalPath()};
    arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
    const DirvaneRun run = RunDirvane(arguments);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, files.LocalPath() + ": " + c.Printed + "\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), Catalogue(c.Mark, c.Entries));
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

// The mark starts on C, at #2. Removing A moves C to #1, so the mark becomes 1; removing D, which
// comes after C, leaves it at 2; removing C itself takes the mark away. The lower-case "c", "b"
// and "a" show that names are found whatever their case, and the printed text then uses the stored
// name. An empty name or path is stored as none.
INSTANTIATE_TEST_SUITE_P(
    Commands, EditingTheCatalogue,
    ::testing::Values(
        EditCase{{"remove", "#0"}, "removed #0 'A'", 1, B + C + D},
        EditCase{{"remove", "c"}, "removed #2 'C'", std::nullopt, A + B + D},
        EditCase{{"remove", "D"}, "removed #3 'D'", 2, A + B + C},
        EditCase{{"rename", "b", "Bee"}, "renamed #1 'B' to #1 'Bee'", 2, A + EntryBlock("Bee", 0, "C:\\B") + C + D},
        EditCase{
            {"rename", "#1", ""}, "renamed #1 'B' to #1 (no name)", 2, A + EntryBlock(nullptr, 0, "C:\\B") + C + D},
        EditCase{{"mark", "a"}, "marked #0 'A' for the quick switch", 0, A + B + C + D},
        EditCase{{"unmark"}, "no entry is marked for the quick switch", std::nullopt, A + B + C + D},
        EditCase{{"add", "E", "D:\\Jobs\\E"}, "added #4 'E'", 2, A + B + C + D + EntryBlock("E", 0, "D:\\Jobs\\E")},
        EditCase{{"add-env", "F", "F_DIR"}, "added #4 'F'", 2, A + B + C + D + EntryBlock("F", 1, nullptr, "F_DIR")},
        EditCase{{"add", "G", ""}, "added #4 'G'", 2, A + B + C + D + EntryBlock("G", 0, nullptr)}));

// Tests in which the local Dirvane.cfg redirects to a shared Team.cfg. The commands are given the
// settings folder instead of a file, so the tool has to find the local file and follow the
// redirection itself.
class EditingASharedCatalogue : public ::testing::Test {
protected:
    ToolFiles files;

    // Each call is a process of its own, so a second command sees only what the first one saved.
    DirvaneRun Run(std::initializer_list<std::string> arguments) const
    {
        std::vector<std::string> all = {"--settings-dir", files.Settings.Path()};
        all.insert(all.end(), arguments);
        return RunDirvane(all);
    }
};

// The mark starts at 1, on B. Adding C at the end does not move it; removing A makes B #0, so the
// mark has to become 0. Both folders are listed at the end to show that no backup or temporary
// file stays behind.
TEST_F(EditingASharedCatalogue, EditsGoToTheSharedFileAndLeaveTheRedirectionAsItIs)
{
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", files.Redirection()));
    ASSERT_TRUE(files.Shared.Write("Team.cfg", Catalogue(1, A + B)));
    const DirvaneRun add = Run({"add", "C", "C:\\C"});
    const DirvaneRun remove = Run({"remove", "a"});
    EXPECT_EQ(add.Status, 0) << add.Err;
    EXPECT_EQ(add.Out, files.SharedPath() + ": added #2 'C'\n");
    EXPECT_EQ(remove.Status, 0) << remove.Err;
    EXPECT_EQ(files.Shared.Read("Team.cfg"), Catalogue(0, B + EntryBlock("C", 0, "C:\\C")));
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), files.Redirection());
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
    EXPECT_THAT(files.Shared.Entries(), ElementsAre("Team.cfg"));
}

TEST_F(EditingASharedCatalogue, AddingCreatesAMissingSharedFile)
{
    // Only the redirection is written: Team.cfg does not exist yet, and add has to create it there
    // rather than put the entry into the local file.
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", files.Redirection()));
    const DirvaneRun run = Run({"add", "First", "C:\\First"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(files.Shared.Read("Team.cfg"), SettingsHeader + EntryBlock("First", 0, "C:\\First"));
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), files.Redirection());
}

// A local file may hold entries and a mark of its own before it redirects.
TEST_F(EditingASharedCatalogue, EntriesOfTheRedirectingFileStayThereAndItsMarkIsOverriddenInTheSharedFile)
{
    // Mine comes before UseRemotePath, so it is #0 of the combined list and the shared entries are
    // counted from #1. The local mark, 0, points at Mine.
    const std::string local = SettingsHeader + "RemotePath " + files.SharedPath() + "\r\nSkiptoEntry 0\r\n" +
                              EntryBlock("Mine", 0, "C:\\Mine") + "UseRemotePath\r\n";
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", local));
    ASSERT_TRUE(files.Shared.Write("Team.cfg", SettingsHeader + A));

    // Mine can be seen and named but not edited, since edits are saved only into the shared file.
    // The refusal has to leave that file as it was, which the next check proves.
    const DirvaneRun refused = Run({"rename", "mine", "Ours"});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_THAT(refused.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() +
                                                ": #0 'Mine' is kept in this file, before its redirection, and "
                                                "dirvane saves edits only into " + files.SharedPath() +
                                                ", so change it in this file; nothing was changed"));
    EXPECT_EQ(files.Shared.Read("Team.cfg"), SettingsHeader + A);

    EXPECT_EQ(Run({"add", "New", "C:\\New"}).Status, 0);
    EXPECT_EQ(Run({"unmark"}).Status, 0);
    // Leaving the mark line out would let the local SkiptoEntry 0 stand, so unmark writes -1 into
    // the shared file, where it is read later and overrides the local one.
    EXPECT_EQ(files.Shared.Read("Team.cfg"),
              SettingsHeader + "SkiptoEntry -1\r\n" + A + EntryBlock("New", 0, "C:\\New"));
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), local);
    // The list joins both files, Mine first and then A and New. The empty column under the star
    // shows that the local mark no longer counts.
    const DirvaneRun list = Run({"list"});
    EXPECT_EQ(list.Out, "#  *  NAME  MODE  PATH/VARIABLE  RESOLVED  EXISTS\n"
                        "0     Mine  dir   C:\\Mine        C:\\Mine   no\n"
                        "1     A     dir   C:\\A           C:\\A      no\n"
                        "2     New   dir   C:\\New         C:\\New    no\n");
}

// The folder named by --settings-dir is missing, and saving must not create it: the folder above
// it is still empty afterwards.
TEST(SavingEdits, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    const ToolFiles files;
    const std::string missingDir = files.Settings.Inside("Missing");
    const DirvaneRun run = RunDirvane({"--settings-dir", missingDir, "add", "Job", "C:\\Job"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + missingDir +
                                            "\\Dirvane.cfg: the settings file cannot be saved (its folder does not exist); "
                                            "nothing was written"));
    EXPECT_EQ(run.Out, "");
    EXPECT_THAT(files.Settings.Entries(), ElementsAre());
}

// A pair of settings files that cannot be read as a catalogue, with the one error that every
// editing command has to give for it.
struct UnreadableCase {
    const char *Why;
    std::string Local;
    std::string Shared; // empty: no shared file
    // Chooses the path the error has to begin with: the shared file's when true, otherwise the
    // local one's.
    bool SharedConcerned;
    std::string Problem;
};

class EditingUnreadableFiles : public ::testing::TestWithParam<UnreadableCase> {};

// All six editing commands run in turn on the same two files, which are compared only after the
// last one. A write by any of them would therefore show at the end.
TEST_P(EditingUnreadableFiles, IsRefusedWithoutTouchingAnyFile)
{
    const ToolFiles files;
    const UnreadableCase &c = GetParam();
    // "<local>" and "<shared>" stand for the two files' paths.
    auto paths = [&](std::string bytes) {
        // The paths are known only once the test's folders exist, so the case table holds marks in
        // their place. Each mark is replaced until none is found; this ends because a path put in
        // does not contain the mark.
        for (const auto &[mark, path] : {std::pair{"<local>", files.LocalPath()}, {"<shared>", files.SharedPath()}})
            for (std::size_t at; (at = bytes.find(mark)) != std::string::npos;)
                bytes.replace(at, std::string_view(mark).size(), path);
        return bytes;
    };
    const std::string local = paths(c.Local);
    const std::string shared = paths(c.Shared);
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", local));
    if (!shared.empty()) {
        ASSERT_TRUE(files.Shared.Write("Team.cfg", shared));
    }
    const std::string concerned = c.SharedConcerned ? files.SharedPath() : files.LocalPath();
    // The commands that need an existing entry name #0, so the refusal has to come from the
    // unreadable file and not from a name that isn't found.
    const std::vector<std::vector<std::string>> edits = {{"add", "X", "C:\\X"}, {"add-env", "X", "X_DIR"},
                                                         {"remove", "#0"},      {"rename", "#0", "X"},
                                                         {"mark", "#0"},        {"unmark"}};
    for (const std::vector<std::string> &edit : edits) {
        std::vector<std::string> arguments = {"--config", files.LocalPath()};
        arguments.insert(arguments.end(), edit.begin(), edit.end());
        const DirvaneRun run = RunDirvane(arguments);
        EXPECT_EQ(run.Status, 1) << c.Why << ", " << edit.front() << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << c.Why << ", " << edit.front();
        EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + concerned + ": " + c.Problem + "; nothing was changed"))
            << c.Why << ", " << edit.front();
    }
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), local) << c.Why;
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg")) << c.Why << ": no backup";
    if (!shared.empty()) {
        EXPECT_EQ(files.Shared.Read("Team.cfg"), shared) << c.Why;
        EXPECT_THAT(files.Shared.Entries(), ElementsAre("Team.cfg")) << c.Why << ": no backup";
    }
}

// Still holds the mark "<shared>", which the test replaces with the real path before writing the
// file.
const std::string ToShared = "RemotePath <shared>\r\nUseRemotePath\r\n";

// In the read error case entry A comes before the bad number, so a part that could be read is not
// enough to allow an edit. In the loop case the shared file leads back to the local one, and the
// error names the local one. The last case is one byte over the limit, and its size is expected as
// one megabyte more than the limit's whole megabytes, so the message never shows two equal sizes.
INSTANTIATE_TEST_SUITE_P(
    Problems, EditingUnreadableFiles,
    ::testing::Values(
        UnreadableCase{"wrong magic word", "KXV_OTHER 0\r\n" + A, "", false, "not a Dirvane settings file"},
        UnreadableCase{"version 1", "KXV_DVNCFG 1\r\n\r\n" + A, "", false,
                       "the settings file's version is not one Dirvane reads"},
        UnreadableCase{"read error", SettingsHeader + A + "CreateBase 99999999999\r\n", "", false,
                       "the settings file cannot be read to its end"},
        UnreadableCase{"shared file of another version", SettingsHeader + ToShared, "KXV_DVNCFG 2\r\n" + A, true,
                       "the settings file's version is not one Dirvane reads"},
        UnreadableCase{"loop", SettingsHeader + A + ToShared,
                       SettingsHeader + "RemotePath <local>\r\nUseRemotePath\r\n", false,
                       "the settings files redirect to each other in a loop"},
        UnreadableCase{"shared file larger than any catalogue", SettingsHeader + ToShared,
                       PaddedTo(SettingsHeader + A, SettingsFileByteLimit + 1), true,
                       "the settings file is " + std::to_string((SettingsFileByteLimit >> 20) + 1) +
                           " MB, larger than any catalogue (at most " + std::to_string(SettingsFileByteLimit >> 20) +
                           " MB)"}));

TEST(EditingUnreadableFiles, AFileOpenElsewhereWithoutSharingIsRefusedToo)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader + A));
    // A share mode of 0 keeps others from opening the file while this handle is open, so the
    // tool's own attempt to open it fails.
    HANDLE held = CreateFileW(Wide(files.LocalPath()).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const DirvaneRun run = files.Run({"add", "X", "C:\\X"});
    // Closed before the checks, because reading the file back below would be refused as well while
    // the handle is held.
    CloseHandle(held);
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() +
                                            ": the settings file cannot be opened (another program has the file open); "
                                            "nothing was changed"));
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), SettingsHeader + A);
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

} // namespace
