// Closing the manager writes the settings: byte for byte, only what changed,
// never a cut file, never a file that could not be read or that a teammate
// changed in the meantime.
#include "support/dirvane_session.h"
#include "support/failing_ptr_slots.h"
#include "support/failing_replacements.h"
#include "support/layout_dirs.h"
#include "support/unix_links.h"

#include "core/settings/settings_files.h"
#include "os/os_services.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Closing with entries but none selected reports it before the save.
const std::string NoSelection = "message: Dirvane Error:  You must first select an content dir to switch to.";

// The session is constructed here but not started, so a test can still put files in place before
// its own call of Start reads them.
class SavingSettings : public ::testing::Test {
protected:
    LayoutDirs dirs;
    DirvaneSession session{dirs.Options()};

    // Chooses "Shared Settings" with the shared file in the settings directory.
    std::string ChooseSharedFile(const std::string &name)
    {
        // Needs a started session. It types the path without pressing "Reload", so the manager has
        // not read the file when it closes. The checks are EXPECT and not ASSERT because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        const std::string shared = dirs.Settings.Inside(name);
        EXPECT_TRUE(session.Host().click("Modify Dirs"));
        EXPECT_TRUE(session.Host().choose("Config From", 1));
        EXPECT_TRUE(session.Host().type("Shared Config Path", shared));
        return shared;
    }
};

// The fields are the comment, the mode, the path and the variable. The null pointers, the padded
// name, the entry with both path and variable and the mode outside 0 and 1 are the unusual cases
// the file format has to carry.
const std::vector<TestEntry> EveryKind = {
    {"Main Job", 0, "C:\\LW\\Main Job"},
    {nullptr, 1, nullptr, "LW_CONTENT"},
    {"  Padded  ", 0, "D:\\Both", "BOTH_VAR"},
    {"Odd mode", 2, nullptr, nullptr},
};

// What EveryKind must look like on disk with row 1 marked. A null name still gets its Name line,
// while a null path or variable gets no line at all. "Name   Padded  " is one separating space
// followed by the name with its own two blanks on either side, which must survive.
const std::string EveryKindBytes = SettingsHeader +
                                   "SkiptoEntry 1\r\nCreateBase 0\r\nCreateTemplate *.txt\r\n"
                                   "Entry {\r\n  Name Main Job\r\n  Mode 0\r\n  Path C:\\LW\\Main Job\r\n}\r\n"
                                   "Entry {\r\n  Name \r\n  Mode 1\r\n  EnvVar LW_CONTENT\r\n}\r\n"
                                   "Entry {\r\n  Name   Padded  \r\n  Mode 0\r\n  Path D:\\Both\r\n"
                                   "  EnvVar BOTH_VAR\r\n}\r\n"
                                   "Entry {\r\n  Name Odd mode\r\n  Mode 2\r\n}\r\n";

TEST_F(SavingSettings, TheFirstCloseWritesTheCatalogueByteForByte)
{
    session.Start();
    session.AddEntries(EveryKind);
    // Row 1 is the entry with the variable LW_CONTENT; this call is what puts "SkiptoEntry 1" into
    // the expected bytes.
    session.SetQuickIndex(1);
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(dirs.Config(), EveryKindBytes);
    EXPECT_THAT(session.Messages(), ElementsAre(NoSelection));
}

// What Dirvane wrote reads back whole, also after an editor changed its line
// ends to CR alone (as old Macintosh files end their lines) or LF alone, and
// a change writes every entry back.
class WhatWasWritten : public SavingSettings, public ::testing::WithParamInterface<std::string> {};

TEST_P(WhatWasWritten, ReadsBackEqualWithAnyLineEnds)
{
    // The file must be written before Start. With "\r\n" as the parameter the bytes stay as they
    // are, so that case is the plain round trip.
    ASSERT_TRUE(dirs.WriteConfig(WithLineEnds(EveryKindBytes, GetParam())));
    session.Start();
    EXPECT_EQ(session.Control("Available Content Dirs").rows.size(), 4u);
    // Without a change the close would write nothing, and the comparison below would see the
    // converted line ends instead of a fresh save.
    session.AddEntries({{"Added", 0, "C:\\Added"}});
    EXPECT_EQ(session.Finish(), 0);
    // Whatever line ends were read, the save writes CR LF throughout. The four entries, the mark
    // and the padding come back unchanged, with the new entry at the end.
    EXPECT_EQ(dirs.Config(),
              EveryKindBytes + "Entry {\r\n  Name Added\r\n  Mode 0\r\n  Path C:\\Added\r\n}\r\n");
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, WhatWasWritten, ::testing::Values("\r\n", "\r", "\n"));

TEST_F(SavingSettings, SharedModeWritesTheSharedFileAndAFourLineRedirection)
{
    session.Start();
    session.AddEntries({{"Team", 0, "\\\\server\\jobs\\Team"}});
    const std::string shared = ChooseSharedFile("Team.cfg");
    EXPECT_EQ(session.Finish(), 0);
    // The entry goes into the shared file alone. The local file keeps the header and the two lines
    // that lead there.
    EXPECT_EQ(dirs.Config(), SettingsHeader + "RemotePath " + shared + "\r\nUseRemotePath\r\n");
    EXPECT_EQ(dirs.Settings.Read("Team.cfg"),
              SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n"
                               "Entry {\r\n  Name Team\r\n  Mode 0\r\n  Path \\\\server\\jobs\\Team\r\n}\r\n");
}

TEST(FailedSaves, ASaveFailingAtAnyStepKeepsThePreviousFileAndSaysWhy)
{
    const LayoutDirs dirs;
    // One fault for each step of replacing a file, paired with the reason the user must be told.
    const std::pair<ReplaceFault, std::string> faults[] = {{ReplaceFault::CreateTemporary, "access denied"},
                                                           {ReplaceFault::Write, "the disk is full"},
                                                           {ReplaceFault::Replace, "another program has the file open"}};
    for (const auto &[fault, reason] : faults) {
        // Each round puts the original bytes back and opens its own session, so neither a file nor
        // a message carries over from the round before.
        ASSERT_TRUE(dirs.WriteConfig(EveryKindBytes));
        DirvaneSession run(dirs.Options());
        run.Start();
        run.AddEntries({{"Lost", 0, "C:\\Lost"}});
        {
            // The fault is in force during the close alone. It has to be gone before the next
            // round, whose WriteConfig must succeed.
            const FailingReplacements failing(fault);
            EXPECT_EQ(run.Finish(), 0);
        }
        EXPECT_EQ(dirs.Config(), EveryKindBytes) << static_cast<int>(fault);
        EXPECT_THAT(run.Messages(),
                    ElementsAre(NoSelection, "message: Dirvane Error:  Unable to save config (" + reason + ") | " +
                                                 dirs.ConfigPath()));
        // The directory holds nothing but the settings file, so a failed save leaves no temporary
        // file behind.
        EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));
    }
}

// Layout's thread waits a few seconds in all for a lock another program
// holds, then tells who holds it, and the file stays as it was.
TEST(FailedSaves, ALockHeldPastTheWaitIsNamedWithItsHolder)
{
    const LayoutDirs dirs;
    ASSERT_TRUE(dirs.WriteConfig(EveryKindBytes));
    DirvaneSession run(dirs.Options());
    run.Start();
    run.AddEntries({{"Lost", 0, "C:\\Lost"}});
    {
        // The test takes the lock on the settings file itself and keeps it through the close,
        // which therefore runs into the time limit. The inner block releases it before the file is
        // read back.
        const FileLock held = LockFile(dirs.ConfigPath().c_str());
        ASSERT_TRUE(held.Held());
        EXPECT_EQ(run.Finish(), 0);
    }
    EXPECT_EQ(dirs.Config(), EveryKindBytes);
    const std::vector<std::string> messages = run.Messages();
    // Guards the two indexed reads below.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], NoSelection);
    // MatchesRegex has to match the whole message, so the literal parentheses, dots and the bar
    // are escaped. The holder is this test's own process: renaming the test program means changing
    // the name in this pattern.
    EXPECT_THAT(messages[1], ::testing::MatchesRegex("message: Dirvane Error:  Unable to save config \\(the file stayed "
                                                     "locked for more than 5 seconds; test_plugin_settings\\.exe, "
                                                     "process \\d+ of .+ on the computer .+ holds it\\) \\| "
                                                     ".*Dirvane\\.cfg"));
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

TEST_F(SavingSettings, AnUnwritableSharedFileLeavesTheLocalFileAsItWas)
{
    ASSERT_TRUE(dirs.WriteConfig(EveryKindBytes));
    session.Start();
    // The folder "Offline" is not created, so the shared file cannot be written. The local file
    // must then keep its four entries: a redirection written in their place would lead to a file
    // that does not exist.
    const std::string shared = ChooseSharedFile("Offline\\Team.cfg");
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(dirs.Config(), EveryKindBytes);
    EXPECT_THAT(session.Messages(),
                ElementsAre(NoSelection,
                            "message: Dirvane Error:  Unable to save config (its folder does not exist) | " + shared));
}

TEST_F(SavingSettings, AFileThatCouldNotBeReadIsKeptAsABackup)
{
    // The header carries version 3, which the manager refuses, so nothing from this file reaches
    // the catalogue.
    const std::string unreadable = "KXV_DVNCFG 3\r\nsomebody else's format\r\n";
    ASSERT_TRUE(dirs.WriteConfig(unreadable));
    // The usual backup name is already taken. The new backup must choose the next one,
    // Dirvane.cfg.1.bak, and leave the older file alone.
    ASSERT_TRUE(dirs.Settings.Write("Dirvane.cfg.bak", "an older backup"));
    session.Start();
    session.AddEntries({{"New", 0, "C:\\New"}});
    EXPECT_EQ(session.Finish(), 0);
    const std::string backup = dirs.ConfigPath() + ".1.bak";
    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  Unsupported config file version | " + dirs.ConfigPath(),
                            NoSelection,
                            "message: Dirvane:  The config file could not be read; it was kept as a backup | " +
                                backup));
    // The backup has the refused file's exact bytes, and the older backup is still what it was.
    EXPECT_EQ(dirs.Settings.Read("Dirvane.cfg.1.bak"), unreadable);
    EXPECT_EQ(dirs.Settings.Read("Dirvane.cfg.bak"), "an older backup");
    EXPECT_THAT(*dirs.Config(), HasSubstr("Name New"));
}

// A file far larger than any catalogue, or holding far more entries, is
// refused with a message; closing without a change leaves it byte for byte,
// and a change is saved only once the file was kept as a backup.
TEST(FilesTooLarge, AreRefusedAndNeverSavedOverWithoutABackup)
{
    // One byte over the size limit, although the file starts with a valid entry. The other file in
    // the loop exceeds the number of entries by one, so both limits are tested just past their
    // edge.
    const std::string huge = PaddedTo(SettingsHeader + EntryBlock("Lost", 0, "C:\\Lost"), SettingsFileByteLimit + 1);
    for (const std::string &stored : {huge, EmptyEntryBlocks(SettingsEntryLimit + 1)}) {
        const LayoutDirs dirs;
        ASSERT_TRUE(dirs.WriteConfig(stored));
        const std::string tooLarge = "message: Dirvane Error:  Config file is too large | " + dirs.ConfigPath();

        {
            // This session only looks. The block ends it before the second one opens the same
            // file.
            DirvaneSession looking(dirs.Options());
            looking.Start();
            EXPECT_EQ(looking.Control("Available Content Dirs").rows.size(), 0u);
            EXPECT_EQ(looking.Finish(), 0);
            // The catalogue is empty, so the close does not complain about a missing selection; it
            // says instead that nothing was saved.
            EXPECT_THAT(looking.Messages(),
                        ElementsAre(tooLarge, "message: Dirvane:  Nothing was saved, as the config could not be read "
                                              "whole | " + dirs.ConfigPath()));
        }
        // Compared with == inside EXPECT_TRUE, because a failing EXPECT_EQ would print both of
        // these very large texts.
        EXPECT_TRUE(dirs.Config() == stored) << "the file was changed";
        EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));

        DirvaneSession changing(dirs.Options());
        changing.Start();
        changing.AddEntries({{"New", 0, "C:\\New"}});
        EXPECT_EQ(changing.Finish(), 0);
        // The added entry makes the catalogue non-empty, so the missing selection is reported now,
        // before the save and its backup message.
        EXPECT_THAT(changing.Messages(),
                    ElementsAre(tooLarge, NoSelection,
                                "message: Dirvane:  The config file could not be read; it was kept as a backup | " +
                                    dirs.ConfigPath() + ".bak"));
        EXPECT_TRUE(dirs.Settings.Read("Dirvane.cfg.bak") == stored) << "the backup is not the file";
        EXPECT_THAT(*dirs.Config(), HasSubstr("Name New"));
    }
}

TEST_F(SavingSettings, ClosingWithoutAChangeWritesNothing)
{
    // A teammate's save while this panel is open survives the close.
    ASSERT_TRUE(dirs.WriteConfig(EveryKindBytes));
    session.Start();
    const std::string teammates = SettingsHeader + "Entry {\r\n  Name Teammate\r\n  Mode 0\r\n}\r\n";
    // Written after Start, so the session still holds the four entries it read. Saving them at the
    // close would wipe out the teammate's file.
    ASSERT_TRUE(dirs.WriteConfig(teammates));
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(dirs.Config(), teammates);
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));
    EXPECT_THAT(session.Messages(), ElementsAre(NoSelection));
}

TEST_F(SavingSettings, ATeammatesSaveMeanwhileIsMergedWithThisUsersChanges)
{
    // The teammate removed every entry but one and added their own; this
    // user added one.  Both changes arrive; nothing goes to a backup.
    ASSERT_TRUE(dirs.WriteConfig(EveryKindBytes));
    session.Start();
    // Compared with what the session read, this keeps "Main Job", lacks the other three entries
    // and the mark, and adds "Teammate".
    const std::string teammates = SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n" +
                                  "Entry {\r\n  Name Main Job\r\n  Mode 0\r\n  Path C:\\LW\\Main Job\r\n}\r\n" +
                                  EntryBlock("Teammate", 0, "C:\\Theirs");
    ASSERT_TRUE(dirs.WriteConfig(teammates));
    session.AddEntries({{"Mine", 0, "C:\\Mine"}});
    EXPECT_EQ(session.Finish(), 0);
    // The merge takes the teammate's file and appends this user's addition. The three removed
    // entries do not return, although this session still had them, and neither does the mark,
    // which stood on one of them.
    EXPECT_EQ(dirs.Config(), teammates + EntryBlock("Mine", 0, "C:\\Mine"));
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));
    EXPECT_THAT(session.Messages(), ElementsAre(NoSelection));
}

TEST_F(SavingSettings, AnEntryBothChangedDifferentlyIsKeptInBothVersionsAndTheUserIsTold)
{
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n" +
                                 EntryBlock("Job", 0, "C:\\Job")));
    session.Start();
    // Both sides start from the entry "Job" with C:\Job. The teammate changes its path to D:\Job;
    // this user will change its comment.
    const std::string teammates =
        SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n" + EntryBlock("Job", 0, "D:\\Job");
    ASSERT_TRUE(dirs.WriteConfig(teammates));
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    // The "Comment" field edits the selected entry, so the row has to be selected before the text
    // is typed.
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    ASSERT_TRUE(session.Host().type("Comment", "My Job"));
    EXPECT_EQ(session.Finish(), 0);
    // Neither change is dropped and the two are not mixed into one entry: this user's version
    // comes first, the teammate's follows.
    EXPECT_EQ(dirs.Config(), SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n" +
                                 EntryBlock("My Job", 0, "C:\\Job") + EntryBlock("Job", 0, "D:\\Job"));
    // Contains checks for this message alone; other messages at the close do not matter here.
    EXPECT_THAT(session.Messages(),
                Contains("message: Dirvane:  Someone else changed the same entries meanwhile; both versions were "
                         "kept | " + dirs.ConfigPath()));
}

TEST_F(SavingSettings, ASharedFileThatWasNeverReadIsKeptAsABackupBeforeItIsReplaced)
{
    // A teammate's shared catalogue, named without pressing "Reload".
    const std::string teammates = SettingsHeader + "Entry {\r\n  Name Teammate\r\n  Mode 0\r\n}\r\n";
    ASSERT_TRUE(dirs.Settings.Write("Team.cfg", teammates));
    session.Start();
    session.AddEntries({{"Mine", 0, "C:\\Mine"}});
    // The helper types the path without reloading, so the session knows nothing of the teammate's
    // entry and cannot merge it.
    const std::string shared = ChooseSharedFile("Team.cfg");
    EXPECT_EQ(session.Finish(), 0);
    // The teammate's catalogue survives byte for byte in the backup, while the shared file now
    // holds this user's entry.
    EXPECT_EQ(dirs.Settings.Read("Team.cfg.bak"), teammates);
    EXPECT_THAT(*dirs.Settings.Read("Team.cfg"), HasSubstr("Name Mine"));
    EXPECT_THAT(session.Messages(), ElementsAre(NoSelection, "message: Dirvane:  The config file held a catalogue "
                                                           "Dirvane had not read; it was kept as a backup | " +
                                                               shared + ".bak"));
}

} // namespace

namespace {

// Meant for the end of a file: entries after UseRemotePath are not read, as the load tests show.
std::string RedirectionTo(const std::string &path)
{
    return "RemotePath " + path + "\r\nUseRemotePath\r\n";
}

TEST_F(SavingSettings, OnlySwitchingWritesNoFileWhenTheLocalFileHoldsEntriesBeforeItsRedirection)
{
    const std::string shared = dirs.Settings.Inside("Team.cfg");
    // The entry's path is a directory that exists, so that selecting it can really switch the
    // content directory.
    const std::string local =
        SettingsHeader + EntryBlock("Mine", 0, dirs.Content.Path().c_str()) + RedirectionTo(shared);
    const std::string team = SettingsHeader + EntryBlock("Team", 0, "C:\\Team");
    ASSERT_TRUE(dirs.WriteConfig(local));
    ASSERT_TRUE(dirs.Settings.Write("Team.cfg", team));
    session.Start();
    // The local file's own entries are listed ahead of the shared ones, so row 0 is "Mine".
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(session.Host().contentDir(), dirs.Content.Path());
    // A save in shared mode would have reduced the local file to its redirection and moved "Mine"
    // into the shared file. Both files being unchanged shows that a selection alone does not count
    // as a change to save.
    EXPECT_EQ(dirs.Config(), local);
    EXPECT_EQ(dirs.Settings.Read("Team.cfg"), team);
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg", "Team.cfg"));
    // An empty list of matchers requires that there are no messages; with a row selected, the
    // usual complaint does not appear either.
    EXPECT_THAT(session.Messages(), ElementsAre());
}

// Prepares a read that fails part way: the local file leads to Team.cfg, which leads back to the
// local file. The entries met before the loop closes are in the catalogue all the same, so there
// is something that could be saved wrongly.
class AfterAFailedRead : public SavingSettings {
protected:
    // The local file and a shared file that redirect to each other.
    std::string local, team;

    void SetUp() override
    {
        local = SettingsHeader + EntryBlock("Mine", 0, "C:\\Mine") + RedirectionTo(dirs.Settings.Inside("Team.cfg"));
        team = SettingsHeader + EntryBlock("Team", 0, "C:\\Team") + RedirectionTo(dirs.ConfigPath());
        ASSERT_TRUE(dirs.WriteConfig(local));
        ASSERT_TRUE(dirs.Settings.Write("Team.cfg", team));
    }

    const std::string LoopMessage =
        "message: Dirvane Error:  Config files redirect to each other in a loop | " + dirs.ConfigPath();
};

TEST_F(AfterAFailedRead, OpeningAndClosingLeavesEveryFileAsItWasAndSaysSo)
{
    session.Start();
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(dirs.Config(), local);
    EXPECT_EQ(dirs.Settings.Read("Team.cfg"), team);
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg", "Team.cfg"));
    // The order is the order of events: the loop is found at opening, then the close reports the
    // missing selection and last that it saved nothing. The selection is missed because "Mine" and
    // "Team" were read before the failure.
    EXPECT_THAT(session.Messages(),
                ElementsAre(LoopMessage, NoSelection,
                            "message: Dirvane:  Nothing was saved, as the config could not be read whole | " +
                                dirs.ConfigPath()));
}

TEST_F(AfterAFailedRead, AChangeIsSavedAfterTheUnreadFileWasKeptAsABackup)
{
    session.Start();
    session.AddEntries({{"New", 0, "C:\\New"}});
    EXPECT_EQ(session.Finish(), 0);
    // The loop led back to the local file: the catalogue stays there, whole.
    EXPECT_EQ(dirs.Settings.Read("Dirvane.cfg.bak"), local);
    // The local file now holds the entries of both files and the new one, and no redirection,
    // which ends the loop. Team.cfg keeps its own entry and its way back, as the next check shows.
    EXPECT_EQ(dirs.Config(), SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n" +
                                 EntryBlock("Mine", 0, "C:\\Mine") + EntryBlock("Team", 0, "C:\\Team") +
                                 EntryBlock("New", 0, "C:\\New"));
    EXPECT_EQ(dirs.Settings.Read("Team.cfg"), team);
    EXPECT_THAT(session.Messages(),
                ElementsAre(LoopMessage, NoSelection,
                            "message: Dirvane:  The config file could not be read; it was kept as a backup | " +
                                dirs.ConfigPath() + ".bak"));
}

// The counterpart of the test that adds an entry to the same kind of file: without a change there
// is no backup and no save, just the two messages. The catalogue is empty, so no selection is
// asked for.
TEST_F(SavingSettings, AnUnreadableFileIsLeftAsItIsByAnOpeningWithoutAChange)
{
    const std::string unreadable = "KXV_DVNCFG 3\r\nsomebody else's format\r\n";
    ASSERT_TRUE(dirs.WriteConfig(unreadable));
    session.Start();
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(dirs.Config(), unreadable);
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));
    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  Unsupported config file version | " + dirs.ConfigPath(),
                            "message: Dirvane:  Nothing was saved, as the config could not be read whole | " +
                                dirs.ConfigPath()));
}

TEST_F(SavingSettings, ACatalogueThatCannotBeHeldWholeIsAFailedReadAndIsNotSavedOver)
{
    // Started before the file exists, so the session opens with an empty catalogue and no error.
    // The entries can then come in through "Reload" alone, while the fault is in force.
    session.Start();
    const std::string stored = SettingsHeader + EntryBlock("A", 0, "C:\\A") + EntryBlock("B", 0, "C:\\B");
    ASSERT_TRUE(dirs.WriteConfig(stored));
    {
        // The fault ends with this block, before the close. The close must therefore refuse to
        // save because it remembers the failed reload, not because storing still fails.
        const FailingPtrSlots failing;
        ASSERT_TRUE(session.Host().click("Modify Dirs"));
        ASSERT_TRUE(session.Host().click("Reload"));
    }
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(dirs.Config(), stored);
    EXPECT_THAT(dirs.Settings.Entries(), ElementsAre("Dirvane.cfg"));
    // The missing selection is not reported, although the file holds two entries: the failed
    // reload leaves none of them to select from.
    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  File I/O error occured while reading config | " +
                                dirs.ConfigPath(),
                            "message: Dirvane:  Nothing was saved, as the config could not be read whole | " +
                                dirs.ConfigPath()));
}

} // namespace

namespace {

TEST(LinkedSettingsFiles, AreSavedIntoTheFileTheLinkPointsToAndStayLinks)
{
    const LayoutDirs dirs;
    ASSERT_TRUE(dirs.Content.Write("Team.cfg", EveryKindBytes));
    const std::string target = dirs.Content.Inside("Team.cfg");
    // The link takes the place of the settings file before the session starts, with its target in
    // another directory, so a save beside the link and a save at the target can be told apart.
    ASSERT_TRUE(MakeSymbolicLink(dirs.ConfigPath(), target));
    DirvaneSession session{dirs.Options()};
    session.Start();
    EXPECT_EQ(session.Control("Available Content Dirs").rows.size(), 4u);
    session.AddEntries({{"Added", 0, "C:\\Added"}});
    EXPECT_EQ(session.Finish(), 0);
    const std::string saved = EveryKindBytes + EntryBlock("Added", 0, "C:\\Added");
    EXPECT_EQ(dirs.Content.Read("Team.cfg"), saved);
    // Changes the target directly and reads it through the settings path. Had the save replaced
    // the link with a plain file, that path would still give the saved catalogue instead of the
    // bare header.
    ASSERT_TRUE(dirs.Content.Write("Team.cfg", SettingsHeader));
    EXPECT_EQ(dirs.Config(), SettingsHeader) << "the link still leads to the file";
    // The target's directory holds no temporary file or backup after the save.
    EXPECT_THAT(dirs.Content.Entries(), ElementsAre("Team.cfg"));
}

} // namespace
