// list, resolve and check on real settings files: the module's own bytes,
// a local file redirecting to a shared one, and files that cannot be read.
#include "tool_files.h"

#include "core/settings/settings_document.h"
#include "core/settings/settings_files.h"
#include "support/scoped_variable.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <windows.h>

namespace {

using ::testing::ElementsAre;

// The bytes the module writes for a catalogue of every kind of entry, the
// second one marked for the quick switch.
const std::string ModuleBytes =
    SettingsHeader + "SkiptoEntry 1\r\nCreateBase 0\r\nCreateTemplate *.txt\r\n" +
    EntryBlock("Main Job", 0, "C:\\LW\\Main Job") + EntryBlock(nullptr, 1, nullptr, "LW_CONTENT") +
    EntryBlock("  Padded  ", 0, "D:\\Both", "BOTH_VAR") + EntryBlock("Odd mode", 2, nullptr);

// The fixture points LW_CONTENT at C:\, which exists, so the marked entry #1 is the only one
// expected to resolve to a real directory; the tests count on the other paths not existing on the
// machine.
class ReadingTheModulesFile : public ::testing::Test {
protected:
    ToolFiles files;
    const ScopedVariable content{"LW_CONTENT", "C:\\"};

    void SetUp() override { ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", ModuleBytes)); }
};

TEST_F(ReadingTheModulesFile, ListPrintsAnAlignedLinePerEntry)
{
    const DirvaneRun run = files.Run({"list"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // NAME is 10 wide because the spaces around Padded belong to the name and are printed;
    // PATH/VARIABLE is 14 wide for C:\LW\Main Job. Entry 2 has both a path and a variable, and its
    // mode 0 shows the path. Mode 2 of entry 3 is listed as env, and what an entry lacks shows as
    // a dash.
    EXPECT_EQ(run.Out, "#  *  NAME        MODE  PATH/VARIABLE   RESOLVED        EXISTS\n"
                       "0     Main Job    dir   C:\\LW\\Main Job  C:\\LW\\Main Job  no\n"
                       "1  *  -           env   LW_CONTENT      C:\\             yes\n"
                       "2       Padded    dir   D:\\Both         D:\\Both         no\n"
                       "3     Odd mode    env   -               -               no\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(ReadingTheModulesFile, ListJsonGivesTheSameAsObjects)
{
    const DirvaneRun run = files.Run({"list", "--json"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // In a raw string the double backslashes are JSON's own escapes. Both sides are compared as
    // parsed values, so spacing and key order do not matter, while null and an empty string still
    // differ.
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"index": 0, "quick": false, "name": "Main Job", "mode": "dir", "path": "C:\\LW\\Main Job",
         "variable": null, "resolved": "C:\\LW\\Main Job", "exists": false},
        {"index": 1, "quick": true, "name": null, "mode": "env", "path": null,
         "variable": "LW_CONTENT", "resolved": "C:\\", "exists": true},
        {"index": 2, "quick": false, "name": "  Padded  ", "mode": "dir", "path": "D:\\Both",
         "variable": "BOTH_VAR", "resolved": "D:\\Both", "exists": false},
        {"index": 3, "quick": false, "name": "Odd mode", "mode": "env", "path": null,
         "variable": null, "resolved": null, "exists": false}])");
    EXPECT_EQ(nlohmann::json::parse(run.Out), expected);
}

TEST(ListingAsJson, GivesTextsOfTheSystemCodePageInUtf8)
{
    // The stored bytes below are single-byte characters whose meaning depends on the code page, so
    // under another one the expected UTF-8 could be wrong and the test is skipped.
    if (GetACP() != 1252)
        GTEST_SKIP() << "the Western code page's characters need code page 1252, this system has " << GetACP();
    const ToolFiles files;
    // A hex escape takes in every hex digit that follows it. The first one ends here because r is
    // none, the second because its string ends; a letter from a to f after it would need a split
    // literal.
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader + EntryBlock("B\xfcro", 0, "C:\\Caf\xe9")));
    const DirvaneRun run = files.Run({"list", "--json"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json list = nlohmann::json::parse(run.Out);
    EXPECT_EQ(list.at(0).at("name"), "B\xc3\xbcro");
    EXPECT_EQ(list.at(0).at("path"), "C:\\Caf\xc3\xa9");
}

TEST_F(ReadingTheModulesFile, CheckNamesEachEntryThatCannotBeSwitchedTo)
{
    const DirvaneRun run = files.Run({"check"});
    EXPECT_EQ(run.Status, 1);
    const std::string file = files.LocalPath() + ": ";
    EXPECT_EQ(run.Out, file + "#0 'Main Job' resolves to C:\\LW\\Main Job, which does not exist\n" + file +
                           "#2 '  Padded  ' resolves to D:\\Both, which does not exist\n" + file +
                           "#3 'Odd mode' resolves to nothing: it names no variable\n");
}

TEST(CheckingACatalogue, PassesWhenEveryEntryResolvesToAnExistingDirectory)
{
    const ToolFiles files;
    const std::string job = files.Content.MakeDir("Job");
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader + EntryBlock("Job", 0, job.c_str())));
    const DirvaneRun run = files.Run({"check"});
    EXPECT_EQ(run.Status, 0) << run.Out << run.Err;
    // Success is silent: a line here would mean that check had found a problem.
    EXPECT_EQ(run.Out, "");
}

// In each case exactly one of Printed and Message is set: null in Printed means an empty standard
// output, null in Message an empty standard error.
struct ResolveCase {
    const char *Entry;
    int Status;
    const char *Printed;   // the line on standard output, "<content>" for the content directory
    const char *Message;   // what stands after "dirvane: <file>: " on standard error
};

class Resolving : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(Resolving, PrintsTheDirectoryAloneOrSaysWhyNot)
{
    const ToolFiles files;
    const std::string job = files.Content.MakeDir("Job");
    const ScopedVariable set("DIRVANE_TOOL_SET", job.c_str());
    const ScopedVariable unset("DIRVANE_TOOL_UNSET", nullptr);
    // The order fixes the numbers: Job #0, Gone #1, From Env #2, Unset #3, job #4. The last
    // differs from the first only in letter case and has another path, so JOB must give the first
    // match and not C:\Second.
    ASSERT_TRUE(files.Settings.Write(
        "Dirvane.cfg", SettingsHeader + EntryBlock("Job", 0, job.c_str()) + EntryBlock("Gone", 0, "C:\\Dirvane\\Gone") +
                           EntryBlock("From Env", 1, nullptr, "DIRVANE_TOOL_SET") +
                           EntryBlock("Unset", 1, nullptr, "DIRVANE_TOOL_UNSET") + EntryBlock("job", 0, "C:\\Second")));
    const ResolveCase &c = GetParam();
    const DirvaneRun run = files.Run({"resolve", c.Entry});
    EXPECT_EQ(run.Status, c.Status) << c.Entry;
    EXPECT_EQ(run.Out, c.Printed ? (std::string(c.Printed) == "<content>" ? job : c.Printed) + "\n" : "");
    if (c.Message) {
        EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() + ": " + c.Message));
    } else {
        EXPECT_EQ(run.Err, "");
    }
}

// Status 1 means that an entry was found but leads to no existing directory, 2 that no entry
// answered. The request unset is answered with the stored spelling Unset, and #5 is one past the
// last number, 4.
INSTANTIATE_TEST_SUITE_P(
    Entries, Resolving,
    ::testing::Values(
        ResolveCase{"Job", 0, "<content>", nullptr}, ResolveCase{"JOB", 0, "<content>", nullptr},
        ResolveCase{"#0", 0, "<content>", nullptr}, ResolveCase{"From Env", 0, "<content>", nullptr},
        ResolveCase{"#2", 0, "<content>", nullptr},
        ResolveCase{"Gone", 1, nullptr, "#1 'Gone' resolves to C:\\Dirvane\\Gone, which does not exist"},
        ResolveCase{"unset", 1, nullptr,
                    "#3 'Unset' resolves to nothing: the variable DIRVANE_TOOL_UNSET is not set"},
        ResolveCase{"Nothing", 2, nullptr, "no entry answers to 'Nothing' (see dirvane list)"},
        ResolveCase{"#5", 2, nullptr, "no entry answers to '#5' (see dirvane list)"}));

TEST(SharedCatalogue, IsTheLocalEntriesThenTheSharedFilesWithTheLastMarkRead)
{
    const ToolFiles files;
    // SkiptoEntry counts over the merged list: Mine is 0, Team A 1 and Team B 2, so the shared
    // file's 2 marks Team B although that file alone has only entries 0 and 1. It is read after
    // the local file's 0 and replaces it, leaving one mark.
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader + "SkiptoEntry 0\r\nRemotePath " +
                                                        files.SharedPath() + "\r\n" +
                                                        EntryBlock("Mine", 0, "C:\\Mine") + "UseRemotePath\r\n"));
    ASSERT_TRUE(files.Shared.Write("Team.cfg", SettingsHeader + "SkiptoEntry 2\r\n" + EntryBlock("Team A", 0, "C:\\A") +
                                                   EntryBlock("Team B", 0, "C:\\B")));
    const DirvaneRun run = RunDirvane({"--settings-dir", files.Settings.Path(), "list"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "#  *  NAME    MODE  PATH/VARIABLE  RESOLVED  EXISTS\n"
                       "0     Mine    dir   C:\\Mine        C:\\Mine   no\n"
                       "1     Team A  dir   C:\\A           C:\\A      no\n"
                       "2  *  Team B  dir   C:\\B           C:\\B      no\n");
    const DirvaneRun messages = RunDirvane({"--settings-dir", files.Settings.Path(), "resolve", "nobody"});
    EXPECT_THAT(messages.ErrLines(),
                ElementsAre("dirvane: " + files.SharedPath() + ": no entry answers to 'nobody' (see dirvane list)"))
        << "messages name the file that holds the catalogue";
}

// Layout would find the shared file through its panel's Shared Config Path;
// the tool does not look in its own current folder instead.
TEST(SharedCatalogue, ARedirectionWithoutAPathIsRefusedEvenWithTheDefaultSharedFileAtHand)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader + "UseRemotePath\r\n"));
    ASSERT_TRUE(files.Shared.Write("Dirvane-Shared.cfg", SettingsHeader + EntryBlock("Default", 0, "C:\\Default")));
    const DirvaneRun run = RunDirvane({"--config", files.LocalPath(), "resolve", "#0"}, files.Shared.Path());
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() +
                                            ": line 3 redirects (UseRemotePath) without a RemotePath, to the shared "
                                            "file in Layout's Shared Config Path field, unknown to dirvane; give the "
                                            "shared file itself with --config"));
}

struct UnreadableCase {
    const char *Why;
    std::string Bytes; // empty: no file
    std::string Message;
};

class UnreadableFiles : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFiles, AreReportedByNameForEveryReadingCommand)
{
    const ToolFiles files;
    const UnreadableCase &c = GetParam();
    // Empty bytes stand for no file, so this table cannot express a settings file of zero bytes.
    if (!c.Bytes.empty()) {
        ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", c.Bytes));
    }
    // Both commands must give the same single line and leave standard output empty, also when
    // reading fails after a valid header: no partial list is printed.
    for (const char *command : {"list", "check"}) {
        const DirvaneRun run = files.Run({command});
        EXPECT_EQ(run.Status, 1) << c.Why << ", " << command;
        EXPECT_EQ(run.Out, "");
        EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() + ": " + c.Message)) << c.Why;
    }
}

// The last case goes one entry over SettingsEntryLimit and builds its message from the same
// constant, so that both follow a changed limit.
INSTANTIATE_TEST_SUITE_P(Problems, UnreadableFiles,
                         ::testing::Values(UnreadableCase{"missing", "", "no such settings file"},
                                           UnreadableCase{"wrong magic word", "KXV_OTHER 0\r\n",
                                                          "not a Dirvane settings file"},
                                           UnreadableCase{"version 3", "KXV_DVNCFG 3\r\n",
                                                          "the settings file's version is not one Dirvane reads"},
                                           UnreadableCase{"read error", SettingsHeader + "SkiptoEntry x\r\n",
                                                          "the settings file cannot be read to its end"},
                                           UnreadableCase{"more entries than any catalogue",
                                                          EmptyEntryBlocks(SettingsEntryLimit + 1),
                                                          "the settings file holds more than " +
                                                              std::to_string(SettingsEntryLimit) +
                                                              " entries, more than any catalogue"}));

// The shared file's problems need its path inside the local file.
TEST(UnreadableSharedFiles, AreReportedByTheSharedFilesName)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", files.Redirection()));
    // Team.cfg does not exist yet, so this first run follows the redirection to nothing; the file
    // written below then turns the same local file into one half of a loop.
    const DirvaneRun missing = files.Run({"list"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_THAT(missing.ErrLines(), ElementsAre("dirvane: " + files.SharedPath() + ": no such settings file"));

    ASSERT_TRUE(
        files.Shared.Write("Team.cfg", SettingsHeader + "RemotePath " + files.LocalPath() + "\r\nUseRemotePath\r\n"));
    const DirvaneRun loop = files.Run({"list"});
    EXPECT_EQ(loop.Status, 1);
    // The tool goes from the local file to the shared one and back, and the message names the
    // local file, the one reached a second time.
    EXPECT_THAT(loop.ErrLines(), ElementsAre("dirvane: " + files.LocalPath() +
                                             ": the settings files redirect to each other in a loop"));
}

} // namespace
