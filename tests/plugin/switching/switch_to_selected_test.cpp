// "Set Content Directory": every refusal leaves Layout as it was; a switch
// sends the path as it is and shows the entry that now matches.
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/scoped_variable.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace main_panel;

// The status line's last bar colour and text.
struct Shown {
    int r, g, b;
    std::string text;
};

// The last box and the last text drawn are taken as the bar and its message. If either is missing
// the result has zero colours and an empty text, so a comparison with an expected message fails
// instead of reading an empty vector.
Shown StatusOf(DirvaneSession &session)
{
    const layoutsim::ControlView status = session.Control(StatusLine);
    if (status.drawing.boxes.empty() || status.drawing.texts.empty())
        return {};
    const layoutsim::DrawnBox &box = status.drawing.boxes.back();
    return {box.r, box.g, box.b, status.drawing.texts.back().text};
}

// The order of the members matters: layoutContent is made inside dirs, and session is built from
// both. Destruction runs the other way, so the session ends before the directories it uses.
class Switching : public ::testing::Test {
protected:
    LayoutDirs dirs;
    const std::string layoutContent = dirs.Content.MakeDir("Current");
    DirvaneSession session{dirs.Options(layoutContent)};

    // A failed ASSERT_TRUE leaves only this helper, which must return void for that; the calling
    // test goes on and is reported as failed.
    void StartInModifyMode(const std::vector<TestEntry> &entries)
    {
        session.Start();
        session.AddEntries(entries);
        ASSERT_TRUE(session.Host().click("Modify Dirs"));
    }

    // A negative row skips the selection and clicks the button with whatever is selected, which
    // right after the start is nothing.
    void SwitchTo(int row)
    {
        if (row >= 0) {
            ASSERT_TRUE(session.Host().select("Available Content Dirs", row));
        }
        ASSERT_TRUE(session.Host().click("Set Content Directory"));
    }
};

// An empty catalogue is quieter than a missing selection: there is no message and the status keeps
// its welcome text, whereas with one entry and no selected row the button reports an error.
TEST_F(Switching, WithAnEmptyCatalogueNothingHappens)
{
    StartInModifyMode({});
    SwitchTo(-1);
    EXPECT_THAT(session.Messages(), IsEmpty());
    EXPECT_EQ(StatusOf(session).text, "Welcome to Dirvane!");
    EXPECT_THAT(session.Host().commands(), IsEmpty());
}

// row is also what picks the expected status text: below 0 it is the one for a missing selection,
// otherwise the one for an invalid path.
struct Refusal {
    const char *what;
    TestEntry entry;
    int row;
    std::string message;
};

// Switching already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SwitchRefusals : public Switching, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SwitchRefusals, ShowTheErrorAndLeaveLayoutAsItWas)
{
    // A null value stands for a variable that is not set. Both variables are in place before the
    // panel starts and stay so until the checks are done.
    const ScopedVariable unset("DIRVANE_SWITCH_UNSET", nullptr);
    const ScopedVariable missing("DIRVANE_SWITCH_MISSING", "C:\\No Such Dirvane Dir");
    StartInModifyMode({GetParam().entry});
    SwitchTo(GetParam().row);
    EXPECT_THAT(session.Messages(), ElementsAre("message: " + GetParam().message)) << GetParam().what;
    const Shown status = StatusOf(session);
    // 175, 0, 0 is the red bar that the failures in these tests share; a successful switch draws
    // 0, 60, 150.
    EXPECT_EQ(std::tie(status.r, status.g, status.b), std::make_tuple(175, 0, 0));
    EXPECT_EQ(status.text, GetParam().row < 0 ? "No content directory selected"
                                              : "Can't change content dir to invalid path");
    // No command at all may reach Layout: the refusal has to come before sending, not from
    // Layout's answer.
    EXPECT_THAT(session.Host().commands(), IsEmpty());
    EXPECT_EQ(session.Host().contentDir(), layoutContent);
}

// Each case spoils one thing only. "no selection" has the existing path C:\, so the path can't be
// the cause, and "no variable name" has it too, which shows that mode 1 does not fall back on the
// stored path. A variable's value is checked like a plain path: the missing directory gives the
// same message either way.
INSTANTIATE_TEST_SUITE_P(
    Failures, SwitchRefusals,
    ::testing::Values(
        Refusal{"no selection", {"Job", 0, "C:\\"}, -1,
                "Dirvane Error:  You must first select an content dir to switch to."},
        Refusal{"no path", {"Job", 0}, 0, "Dirvane Error:  Can't change content dir; the path is invalid"},
        Refusal{"no variable name", {"Job", 1, "C:\\"}, 0,
                "Dirvane Error:  Can't change content dir; the path is invalid"},
        Refusal{"variable not set", {"Job", 1, nullptr, "DIRVANE_SWITCH_UNSET"}, 0,
                "Dirvane Error:  Can't change content dir; the path is invalid"},
        Refusal{"variable names a missing directory", {"Job", 1, nullptr, "DIRVANE_SWITCH_MISSING"}, 0,
                "Dirvane Error:  Can't change content dir; the path doesn't exist | C:\\No Such Dirvane Dir"},
        Refusal{"missing directory", {"Job", 0, "C:\\No Such Dirvane Dir"}, 0,
                "Dirvane Error:  Can't change content dir; the path doesn't exist | C:\\No Such Dirvane Dir"}));

// The padding brings the path to 600 characters whatever the folder's length: 40 characters get
// 560 backslashes. The folder's own path must stay below 600, since the subtraction is unsigned.
// The message still carries the whole path, uncut.
TEST_F(Switching, APathTooLongForTheCommandIsRefused)
{
    // A directory that exists but whose command would not fit: the variable
    // names the content folder followed by enough backslashes.
    const std::string longPath = dirs.Content.Path() + std::string(600 - dirs.Content.Path().size(), '\\');
    const ScopedVariable variable("DIRVANE_SWITCH_LONG", longPath.c_str());
    StartInModifyMode({{"Long", 1, nullptr, "DIRVANE_SWITCH_LONG"}});
    SwitchTo(0);
    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  Can't change content dir; the path is too long | " + longPath));
    EXPECT_THAT(session.Host().commands(), IsEmpty());
}

TEST_F(Switching, SendsThePathUnquotedAndShowsTheNewDirectory)
{
    const std::string target = dirs.Content.MakeDir("Job With Blanks");
    // The target is in row 1, behind another existing directory, so using the first entry instead
    // of the selected one would show in the command.
    StartInModifyMode({{"Other", 0, "C:\\"}, {"Blanks", 0, target.c_str()}});
    SwitchTo(1);
    // The blanks in the directory's name are sent as they are, with no quotation marks around the
    // path.
    EXPECT_THAT(session.Host().commands(), ElementsAre("ContentDirectory " + target));
    EXPECT_THAT(session.Messages(), IsEmpty());
    const Shown status = StatusOf(session);
    EXPECT_EQ(std::tie(status.r, status.g, status.b), std::make_tuple(0, 60, 150));
    EXPECT_EQ(status.text, "Content Dir is now \"" + target + "\"");
    EXPECT_EQ(session.Control(ContentPathInfo).text, target);
    EXPECT_EQ(session.Control("Current Content").text, "Blanks");
    EXPECT_EQ(session.Control("Available Content Dirs").value, 1) << "the selection stays";
}

// After the switch to row 2 the name comes from row 1, the first whose path equals the directory
// when case is ignored; row 0 differs by its backslash. Switching to row 0 sends the path with the
// backslash, and then only that row matches.
TEST_F(Switching, CurrentContentNamesTheFirstEntryForTheDirectoryInAnyCase)
{
    const std::string target = dirs.Content.MakeDir("Job");
    std::string lower = target;
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string withSeparator = target + "\\";
    StartInModifyMode({{"Trailing", 0, withSeparator.c_str()}, {"Lower", 0, lower.c_str()}, {"Exact", 0, target.c_str()}});
    SwitchTo(2);
    EXPECT_THAT(session.Host().commands(), ElementsAre("ContentDirectory " + target));
    EXPECT_EQ(session.Control("Current Content").text, "Lower");
    SwitchTo(0);
    EXPECT_EQ(session.Control("Current Content").text, "Trailing");
}

// The switch itself works without a name; only the "Current Content" text falls back to "(none)".
TEST_F(Switching, AnUnnamedEntryShowsAsNone)
{
    const std::string target = dirs.Content.MakeDir("Unnamed");
    StartInModifyMode({{nullptr, 0, target.c_str()}});
    SwitchTo(0);
    EXPECT_EQ(session.Control("Current Content").text, "(none)");
}

// A switch Layout did not make is a failure: the command refused, or taken
// while the content directory stayed where it was.
struct HostRefusal {
    // message holds the text without the path; the test appends " | " and the target to it.
    const char *what;
    layoutsim::ContentCommand command;
    std::string message;
    std::string status;
};

// The way Layout answers the command is part of the host options and must be set before the
// session is built, so this suite makes its own session instead of using the Switching fixture.
class SwitchesLayoutDidNotMake : public ::testing::TestWithParam<HostRefusal> {};

TEST_P(SwitchesLayoutDidNotMake, ShowTheErrorAndARedStatus)
{
    LayoutDirs dirs;
    const std::string layoutContent = dirs.Content.MakeDir("Current");
    const std::string target = dirs.Content.MakeDir("Target");
    layoutsim::HostOptions options = dirs.Options(layoutContent);
    options.contentCommand = GetParam().command;
    DirvaneSession session{options};
    session.Start();
    session.AddEntries({{"Target", 0, target.c_str()}});
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    ASSERT_TRUE(session.Host().click("Set Content Directory"));

    // Unlike the refusals above, the command was sent exactly once here; the failure is found only
    // afterwards.
    EXPECT_THAT(session.Host().commands(), ElementsAre("ContentDirectory " + target)) << GetParam().what;
    EXPECT_THAT(session.Messages(), ElementsAre("message: " + GetParam().message + " | " + target));
    const Shown status = StatusOf(session);
    EXPECT_EQ(std::tie(status.r, status.g, status.b), std::make_tuple(175, 0, 0));
    EXPECT_EQ(status.text, GetParam().status);
    // The panel must go on showing the directory Layout really has, not the one that was asked
    // for.
    EXPECT_EQ(session.Control(ContentPathInfo).text, layoutContent);
    EXPECT_EQ(session.Host().contentDir(), layoutContent);
}

// Both cases leave the directory unchanged but are told apart: a refused command gives one
// message, and a command that was taken without effect gives another, which needs a look at
// Layout's directory after sending.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SwitchesLayoutDidNotMake,
    ::testing::Values(HostRefusal{"refused", layoutsim::ContentCommand::Refuse,
                                  "Dirvane Error:  Layout refused to change the content dir to",
                                  "Layout refused to change the content dir"},
                      HostRefusal{"ignored", layoutsim::ContentCommand::Ignore,
                                  "Dirvane Error:  Layout's content dir did not change to",
                                  "Layout's content dir did not change"}));

} // namespace

namespace {

// A content directory is a directory: a file, a device or a variable naming
// a file is never found, never tested as passed, never switched to.
TEST(ContentDirectories, AreDirectoriesNotFilesNorDevices)
{
    LayoutDirs dirs;
    const std::string layoutContent = dirs.Content.MakeDir("Current");
    const std::string job = dirs.Content.MakeDir("Job");
    ASSERT_TRUE(dirs.Content.Write("Notes.txt", "a file"));
    const std::string file = dirs.Content.Inside("Notes.txt");
    const ScopedVariable variable("DIRVANE_NOTES", file.c_str());
    // The entries come from the settings file rather than from AddEntries, so the check for
    // existence made while loading is covered too. NUL, CON and COM1 are Windows device names,
    // which a mere test for an existing path could take as found.
    ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + EntryBlock("Job", 0, job.c_str()) +
                                 EntryBlock("File", 0, file.c_str()) + EntryBlock("Null", 0, "NUL") +
                                 EntryBlock("Console", 0, "CON") + EntryBlock("Port", 0, "COM1") +
                                 EntryBlock("Variable", 1, nullptr, "DIRVANE_NOTES")));
    DirvaneSession session{dirs.Options(layoutContent)};
    session.Start();
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    const std::vector<std::vector<std::string>> rows = session.Control("Available Content Dirs").rows;
    // An ASSERT, because the lines below index the rows; with fewer rows they would fail in a less
    // clear way.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(rows[0].at(4).empty()) << "the directory exists";
    // Row 0 is the real directory and serves as the counterexample, so the loop starts behind it.
    // Cell 1 is the entry's comment and cell 4 its "Exists" mark.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::string &name = rows[row].at(1);
        EXPECT_EQ(rows[row].at(4), "") << name;
        ASSERT_TRUE(session.Host().select("Available Content Dirs", static_cast<int>(row)));
        ASSERT_TRUE(session.Host().click("Test Path"));
        EXPECT_EQ(StatusOf(session).text, "Test Failed:  Directory doesn't exist") << name;
        ASSERT_TRUE(session.Host().click("Set Content Directory"));
        // Messages pile up over the loop, so the newest one is compared, after making sure there
        // is one. Only the beginning is checked, which leaves open whether the path is called
        // invalid or missing.
        ASSERT_FALSE(session.Messages().empty());
        EXPECT_THAT(session.Messages().back(), StartsWith("message: Dirvane Error:  Can't change content dir; the path "))
            << name;
    }
    EXPECT_THAT(session.Host().commands(), ElementsAre()) << "nothing was switched to";
    EXPECT_EQ(session.Host().contentDir(), layoutContent);
}

} // namespace
