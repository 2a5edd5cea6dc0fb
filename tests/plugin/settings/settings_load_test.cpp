// Hand-written settings files, and what the user sees after the manager has
// read them: messages, the catalogue, the quick mark and the stored choices.
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/scoped_variable.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace {

using ::testing::ElementsAreArray;

// What the user sees once the manager is open.
struct Seen {
    std::vector<std::string> messages;
    std::vector<std::string> comments; // the list's "Comment" column
    // The row with a non-empty first cell, or -1 when no row shows the mark.
    int markedRow = -1;
    int configFrom = 0;
    int base = 0;
    // The text expected when a file has no CreateTemplate line. Cases whose braces stop before
    // this member get it, just as they get 0 for configFrom and base.
    std::string templateText = "*.txt";
};

struct LoadCase {
    const char *what;
    std::string config; // the local file; %DIR% stands for the settings directory, %CFG% for the file
    std::vector<std::pair<std::string, std::string>> otherFiles; // more files in the settings directory
    Seen seen;
};

// Replaces every occurrence of both marks. Each search starts again at the beginning of the text,
// so a value must not contain its own mark, or the loop would not end.
std::string Filled(std::string text, const LayoutDirs &dirs)
{
    for (const auto &[mark, value] : {std::pair<std::string, std::string>{"%CFG%", dirs.ConfigPath()},
                                      std::pair<std::string, std::string>{"%DIR%", dirs.Settings.Path()}}) {
        // The position is assigned inside the condition; the loop ends when find reports npos.
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, mark.size(), value);
    }
    return text;
}

// Collects the state in an order that matters: the messages, the list and "Config From" are read
// first, before the clicks that enter modify mode and open the creation panel. Messages caused by
// those clicks are thus left out.
Seen Look(DirvaneSession &session)
{
    Seen seen;
    for (const std::string &line : session.Host().transcript())
        if (line.rfind("message: ", 0) == 0)
            seen.messages.push_back(line);
    const layoutsim::ControlView list = session.Control("Available Content Dirs");
    for (std::size_t row = 0; row < list.rows.size(); ++row) {
        seen.comments.push_back(list.rows[row].at(1));
        // If several rows showed a mark, the last one would be kept; the tests expect at most one.
        if (!list.rows[row].at(0).empty())
            seen.markedRow = static_cast<int>(row);
    }
    seen.configFrom = session.Control("Config From").value;
    EXPECT_TRUE(session.Host().click("Modify Dirs"));
    EXPECT_TRUE(session.Host().click("Create"));
    // "Base" and "Template" are read while the creation panel is open, which is how the stored
    // CreateBase and CreateTemplate values become visible.
    seen.base = session.Control("Base").value;
    seen.templateText = session.Control("Template").text;
    EXPECT_TRUE(session.Host().close());
    return seen;
}

// gtest builds a new fixture for each case, so the files of one case cannot be seen by the next.
class SettingsFiles : public ::testing::TestWithParam<LoadCase> {
protected:
    LayoutDirs dirs;
};

TEST_P(SettingsFiles, ShowWhatTheFileHolds)
{
    const LoadCase &c = GetParam();
    // The marks are filled in here because the directories belong to the fixture and their paths
    // are not known when the cases are written down.
    ASSERT_TRUE(dirs.WriteConfig(Filled(c.config, dirs)));
    for (const auto &[name, bytes] : c.otherFiles)
        ASSERT_TRUE(dirs.Settings.Write(name, Filled(bytes, dirs)));
    // A shared file named without a directory is found in the process's
    // current directory: the settings directory, for these tests.
    DirvaneSession session(dirs.Options(), dirs.Settings.Path());
    session.Start();
    const Seen seen = Look(session);
    // The expected messages carry the same marks as the files and need the same filling before
    // they are compared.
    std::vector<std::string> messages;
    for (const std::string &message : c.seen.messages)
        messages.push_back(Filled(message, dirs));
    EXPECT_THAT(seen.messages, ElementsAreArray(messages)) << c.what;
    EXPECT_THAT(seen.comments, ElementsAreArray(c.seen.comments)) << c.what;
    EXPECT_EQ(seen.markedRow, c.seen.markedRow) << c.what;
    EXPECT_EQ(seen.configFrom, c.seen.configFrom) << c.what;
    EXPECT_EQ(seen.base, c.seen.base) << c.what;
    EXPECT_EQ(seen.templateText, c.seen.templateText) << c.what;
}

// The expected messages keep %CFG% until the test replaces it with the path of its own local file.
const std::string NotAConfig = "message: Dirvane Error:  File is not a Dirvane config | %CFG%";
const std::string BadVersion = "message: Dirvane Error:  Unsupported config file version | %CFG%";
const std::string ReadError = "message: Dirvane Error:  File I/O error occured while reading config | %CFG%";

// The redirection without a path shows how files join. The local file gives "Local" as row 0, the
// shared file adds "Shared" as row 1, and its SkiptoEntry 1 counts in the joined list, so row 1 is
// marked. "Ignored" stands after UseRemotePath and is not read. A read error keeps what came
// before it: "One", "Two" and base 1 stay, the broken block and "Never" do not. CreateBase 010 is
// read as octal, which gives 8.
INSTANTIATE_TEST_SUITE_P(
    HandWritten, SettingsFiles,
    ::testing::Values(
        LoadCase{"every value",
                 SettingsHeader + "SkiptoEntry 1\r\nCreateBase 2\r\nCreateTemplate C:\\Job.txt\r\n" +
                     EntryBlock("One", 0, "C:\\One") + EntryBlock("Two", 0, "C:\\Two"),
                 {},
                 {{}, {"One", "Two"}, 1, 0, 2, "C:\\Job.txt"}},
        LoadCase{"wrong magic word", "DIRVANE 0\r\n\r\n" + EntryBlock("One", 0, "C:\\One"), {}, {{NotAConfig}, {}, -1}},
        LoadCase{"version 1", "KXV_DVNCFG 1\r\n\r\n" + EntryBlock("One", 0, "C:\\One"), {}, {{BadVersion}, {}, -1}},
        LoadCase{"read error after two entries",
                 SettingsHeader + "CreateBase 1\r\n" + EntryBlock("One", 0, "C:\\One") +
                     EntryBlock("Two", 0, "C:\\Two") + "Entry {\r\n  Mode x\r\n}\r\n" +
                     EntryBlock("Never", 0, "C:\\Never"),
                 {},
                 {{ReadError}, {"One", "Two"}, -1, 0, 1}},
        LoadCase{"keys in other cases",
                 "kxv_dvncfg 0\r\n\r\nSKIPTOENTRY 0\r\nentry {\r\n  NAME Upper\r\n  mode 1\r\n}\r\n",
                 {},
                 {{}, {"Upper"}, 0}},
        LoadCase{"an unknown word in the middle of a line",
                 SettingsHeader + "Entry {\r\n  Foo Name x\r\n}\r\nBar CreateBase 1\r\n",
                 {},
                 {{}, {"x"}, -1, 0, 1}},
        LoadCase{"a file ending inside an entry block",
                 SettingsHeader + EntryBlock("One", 0, "C:\\One") + "Entry {\r\n  Name Cut\r\n  Path C:\\Cut",
                 {},
                 {{}, {"One", "Cut"}, -1}},
        LoadCase{"a quick mark beyond the catalogue",
                 SettingsHeader + "SkiptoEntry 7\r\n" + EntryBlock("One", 0, "C:\\One"),
                 {},
                 {{}, {"One"}, -1}},
        LoadCase{"an octal base", SettingsHeader + "CreateBase 010\r\n", {}, {{}, {}, -1, 0, 8}},
        LoadCase{"a redirection without a path uses the field's name",
                 SettingsHeader + "Entry {\r\n  Name Local\r\n}\r\nUseRemotePath\r\n" +
                     EntryBlock("Ignored", 0, "C:\\Ignored"),
                 {{"Dirvane-Shared.cfg", SettingsHeader + "SkiptoEntry 1\r\n" + EntryBlock("Shared", 0, "C:\\Shared")}},
                 {{}, {"Local", "Shared"}, 1, 1}},
        LoadCase{"a redirection to a missing file",
                 SettingsHeader + "RemotePath %DIR%\\Gone.cfg\r\nUseRemotePath\r\n",
                 {},
                 {{"message: Dirvane Error:  Config file doesn't exist | %DIR%\\Gone.cfg"}, {}, -1, 1}},
        LoadCase{
            "a redirection loop",
            SettingsHeader + "RemotePath %DIR%\\A.cfg\r\nUseRemotePath\r\n",
            {{"A.cfg", SettingsHeader + EntryBlock("InA", 0, "C:\\InA") + "RemotePath %CFG%\r\nUseRemotePath\r\n"}},
            {{"message: Dirvane Error:  Config files redirect to each other in a loop | %CFG%"}, {"InA"}, -1, 1}},
        LoadCase{"a word of 600 characters",
                 SettingsHeader + std::string(600, 'w') + "\r\nCreateBase 2\r\n" + EntryBlock("One", 0, "C:\\One"),
                 {},
                 {{}, {"One"}, -1, 0, 2}},
        LoadCase{"carriage returns alone, as old Macintosh files end their lines",
                 "KXV_DVNCFG 0\r\rSkiptoEntry 1\rCreateBase 2\rEntry {\r  Name One\r  Mode 0\r  Path C:\\One\r}\r"
                 "Entry {\r  Name Two\r  Mode 0\r  Path C:\\Two\r}\r",
                 {},
                 {{}, {"One", "Two"}, 1, 0, 2}},
        LoadCase{"a byte-order mark, as Notepad writes one, and mixed line ends",
                 "\xEF\xBB\xBFKXV_DVNCFG 0\n\nSkiptoEntry 0\r\nEntry {\r  Name One\n  Mode 0\r\n}\r"
                 "Entry {\n  Name Two\r}\n",
                 {},
                 {{}, {"One", "Two"}, 0}}));

// Builds an entry block whose third line the caller passes whole, so that one helper serves both
// Path and EnvVar entries.
std::string EntryOf(const std::string &name, int mode, const std::string &field)
{
    return "Entry {\r\n  Name " + name + "\r\n  Mode " + std::to_string(mode) + "\r\n  " + field + "\r\n}\r\n";
}

// Every stored entry's directory is tested as the file is read, a variable
// entry's through the variable's value then, its name in any letter case.
TEST(StoredEntries, ShowWhetherTheirDirectoriesExistWhenRead)
{
    const LayoutDirs dirs;
    const std::string there = dirs.Content.MakeDir("There");
    // The variables must be set before Start, since the directories are tested while the file is
    // read. They stay in force until the end of the test.
    const ScopedVariable set("DIRVANE_LOADED_THERE", there.c_str());
    const ScopedVariable missing("DIRVANE_LOADED_MISSING", dirs.Content.Inside("Missing").c_str());
    const ScopedVariable unset("DIRVANE_LOADED_UNSET", nullptr);
    // The third entry spells its variable in lower case although it was set in upper case. The
    // last one has mode 2 and gives a variable, to show that a mode other than 0 or 1 is looked up
    // through it too.
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + EntryOf("Dir", 0, "Path " + there) +
                                 EntryOf("Missing dir", 0, "Path " + dirs.Content.Inside("Missing")) +
                                 EntryOf("Variable", 1, "EnvVar dirvane_loaded_there") +
                                 EntryOf("Missing variable dir", 1, "EnvVar DIRVANE_LOADED_MISSING") +
                                 EntryOf("Unset", 1, "EnvVar DIRVANE_LOADED_UNSET") +
                                 EntryOf("Odd mode", 2, "EnvVar DIRVANE_LOADED_THERE")));
    DirvaneSession session(dirs.Options());
    session.Start();
    std::vector<std::string> exists;
    for (const std::vector<std::string> &row : session.Control("Available Content Dirs").rows)
        exists.push_back(row.at(4));
    const std::string yes = "\003(i:MIMG_CHECKMARK)";
    // In the order of the blocks: the directory exists, it is missing, the variable leads to an
    // existing one, the variable leads to a missing one, the variable has no value, and the odd
    // mode reaches the existing one through its variable.
    EXPECT_THAT(exists, ElementsAreArray({yes, std::string(), yes, std::string(), std::string(), yes}));
    EXPECT_TRUE(session.Host().close());
}

} // namespace
