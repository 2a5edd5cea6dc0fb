// Editing the catalogue in modify mode, as a user does: the list commands
// with the selection, the current entry and the quick mark following their
// entries, the field edits and "Test Path".
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/scoped_variable.h"

#include "plugin/state/plugin_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace main_panel;

// What the list and the indexes show after a command.
struct Catalogue {
    std::vector<std::string> names; // the "Comment" column
    int selected;                   // the list's value
    int marked;                     // the row with the SKP mark, -1 for none
    int current;                    // the entry for Layout's directory, -1 for none
};

class Editing : public ::testing::Test {
protected:
    // The order of these members matters. The session's options need the directory and the
    // directory needs dirs, and since members are destroyed in reverse, the session goes before
    // the directories it uses.
    LayoutDirs dirs;
    const std::string layoutContent = dirs.Content.MakeDir("Layout Content");
    DirvaneSession session{dirs.Options(layoutContent)};

    // Five entries A to E; D is Layout's current directory, C is marked.
    void StartWithFive()
    {
        session.Start();
        // Each entry gives its name, its mode, its path and, where it has one, its variable; mode
        // 0 is a plain directory and 1 an environment variable. D gets Layout's real content path,
        // which is what makes it the current entry.
        session.AddEntries({{"A", 0, "C:\\A"}, {"B", 0, "C:\\B"}, {"C", 0, "C:\\C"},
                            {"D", 0, layoutContent.c_str()}, {"E", 0, "C:\\E"}});
        // Indexes count from 0, so 2 marks C. The expected values of the list commands all start
        // from mark 2 and current 3.
        session.SetQuickIndex(2);
        ASSERT_TRUE(session.Host().click("Select"));
        ASSERT_TRUE(session.Host().click("Modify Dirs"));
    }

    // The names, the mark and the selection come from the list as the user sees it. The current
    // index is read from the plugin's state, on the UI thread. The mark and the current index stay
    // -1 when nothing sets them.
    Catalogue Seen()
    {
        Catalogue seen{{}, 0, -1, -1};
        const layoutsim::ControlView list = session.Control("Available Content Dirs");
        for (std::size_t row = 0; row < list.rows.size(); ++row) {
            seen.names.push_back(list.rows[row].at(1));
            // Column 0 is empty on rows without the mark, so any text there counts and its wording
            // is not checked.
            if (!list.rows[row].at(0).empty())
                seen.marked = static_cast<int>(row);
        }
        seen.selected = list.value;
        session.Host().onUiThread([&] { seen.current = ActiveState->CurrentIndex; });
        return seen;
    }

    void Select(int row)
    {
        ASSERT_TRUE(session.Host().select("Available Content Dirs", row));
    }
};

// One command on the five entries, with the row selected before it and the full state expected
// after it. The text in what is shown when a check fails.
struct CommandCase {
    const char *what;
    int row; // selected before the command
    const char *command;
    Catalogue after;
};

class ListCommands : public Editing, public ::testing::WithParamInterface<CommandCase> {};

// Shifting swaps two neighbours, and the indexes must follow both. Moving B down past the marked C
// gives A, C, B, so the selection goes to 2 and the mark drops from 2 to 1. At either end of the
// list a shift changes nothing.
TEST_P(ListCommands, KeepTheIndexesOnTheirEntries)
{
    const CommandCase &c = GetParam();
    StartWithFive();
    Select(c.row);
    ASSERT_TRUE(session.Host().click(c.command));
    const Catalogue seen = Seen();
    EXPECT_THAT(seen.names, ElementsAreArray(c.after.names)) << c.what;
    EXPECT_EQ(seen.selected, c.after.selected) << c.what;
    EXPECT_EQ(seen.marked, c.after.marked) << c.what;
    EXPECT_EQ(seen.current, c.after.current) << c.what;
    EXPECT_FALSE(session.Host().failed());
}

// Removing a row selects the one above it, so removing the first leaves -1. Indexes behind the
// removed row drop by one: without A the mark goes from 2 to 1 and the current entry from 3 to 2.
// An index whose own entry is removed becomes -1. New rows go to the end and are selected, while
// the mark and the current entry stay. In the last case the new row takes the name of the selected
// A, and D stays current.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListCommands,
    ::testing::Values(
        CommandCase{"remove the first", 0, "Remove", {{"B", "C", "D", "E"}, -1, 1, 2}},
        CommandCase{"remove a middle one", 1, "Remove", {{"A", "C", "D", "E"}, 0, 1, 2}},
        CommandCase{"remove the last", 4, "Remove", {{"A", "B", "C", "D"}, 3, 2, 3}},
        CommandCase{"remove the marked", 2, "Remove", {{"A", "B", "D", "E"}, 1, -1, 2}},
        CommandCase{"remove the current", 3, "Remove", {{"A", "B", "C", "E"}, 2, 2, -1}},
        CommandCase{"shift the marked up", 2, "Shift Up", {{"A", "C", "B", "D", "E"}, 1, 1, 3}},
        CommandCase{"shift the marked down", 2, "Shift Down", {{"A", "B", "D", "C", "E"}, 3, 3, 2}},
        CommandCase{"shift a neighbour down past the mark", 1, "Shift Down", {{"A", "C", "B", "D", "E"}, 2, 1, 3}},
        CommandCase{"shift a neighbour up past the mark", 3, "Shift Up", {{"A", "B", "D", "C", "E"}, 2, 3, 2}},
        CommandCase{"shift the current down", 3, "Shift Down", {{"A", "B", "C", "E", "D"}, 4, 2, 4}},
        CommandCase{"shift the first up", 0, "Shift Up", {{"A", "B", "C", "D", "E"}, 0, 2, 3}},
        CommandCase{"shift the last down", 4, "Shift Down", {{"A", "B", "C", "D", "E"}, 4, 2, 3}},
        CommandCase{"add", 1, "Add", {{"A", "B", "C", "D", "E", "(none)"}, 5, 2, 3}},
        CommandCase{"duplicate", 1, "Duplicate", {{"A", "B", "C", "D", "E", "B"}, 5, 2, 3}},
        CommandCase{"add current while it is catalogued", 0, "Add Current",
                    {{"A", "B", "C", "D", "E", "A"}, 5, 2, 3}}));

TEST_F(Editing, CommandsWithoutASelectionDoNothingSilently)
{
    StartWithFive();
    Select(0);
    // Removing row 0 is the way to a list with entries but no selection, as no row lies above it
    // to take over.
    ASSERT_TRUE(session.Host().click("Remove")); // leaves no selection
    // This has to be a copy, because a reference to the host's transcript would change with it and
    // the comparison at the end could never fail.
    const std::vector<std::string> before = session.Host().transcript();
    // The shift buttons can still be pressed without a selection, so the commands themselves have
    // to do nothing, and do it without a message.
    for (const char *command : {"Shift Up", "Shift Down"})
        ASSERT_TRUE(session.Host().click(command));
    // The commands that need a selection are ghosted: the user cannot press them.
    for (const char *command : {"Duplicate", "Remove", "Test Path"})
        EXPECT_EQ(session.Control(command).state, layoutsim::ControlState::Ghosted) << command;
    EXPECT_EQ(Seen().names, (std::vector<std::string>{"B", "C", "D", "E"}));
    EXPECT_EQ(Seen().selected, -1);
    EXPECT_EQ(session.Host().transcript(), before);
}

TEST_F(Editing, AddCurrentMakesAnEntryForLayoutsDirectoryThatBecomesCurrent)
{
    session.Start();
    session.AddEntries({{"Other", 0, "C:\\Other"}});
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    // Nothing is selected here and no entry has Layout's directory yet, so the new row has no name
    // and becomes the current one at index 1.
    ASSERT_TRUE(session.Host().click("Add Current"));
    EXPECT_EQ(Seen().names, (std::vector<std::string>{"Other", "(none)"}));
    EXPECT_EQ(Seen().current, 1);
    EXPECT_EQ(session.Control(EntryPathField).text, layoutContent);
    EXPECT_EQ(session.Control("Current Content").text, "(none)");
    // The new entry is both selected and current, so the edit must also reach the "Current
    // Content" display.
    ASSERT_TRUE(session.Host().type("Comment", "Named now"));
    EXPECT_EQ(session.Control("Current Content").text, "Named now");
}

TEST_F(Editing, DuplicatingAVariableEntryGivesASpecificDirWithItsNameAndPath)
{
    session.Start();
    // The entry has a path as well as a variable, which lets the test show that the copy keeps the
    // first and drops the second.
    session.AddEntries({{"Shared", 1, "C:\\Kept", "DIRVANE_SHARED"}});
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    Select(0);
    ASSERT_TRUE(session.Host().click("Duplicate"));
    const layoutsim::ControlView list = session.Control("Available Content Dirs");
    EXPECT_EQ(list.value, 1);
    // The columns are the mark, the name, the type, the path and a last one that is empty for this
    // copy. The type "Dir" agrees with the value 0 of the mode popup below.
    EXPECT_EQ(list.rows.at(1), (std::vector<std::string>{"", "Shared", "Dir", "C:\\Kept", ""}));
    EXPECT_EQ(session.Control(EntryModePopup).value, 0);
    EXPECT_EQ(session.Control(EnvVarField).text, "");
}

TEST_F(Editing, FieldEditsChangeTheSelectedEntry)
{
    // The variable is set before Start, so it is there for the whole activation.
    const ScopedVariable variable("DIRVANE_EDIT_VARIABLE", layoutContent.c_str());
    session.Start();
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().click("Add"));
    // A typed path loses one trailing backslash, but a drive root keeps it.
    ASSERT_TRUE(session.Host().type(EntryPathField, "C:\\Jobs\\One\\"));
    EXPECT_EQ(session.Control(EntryPathField).text, "C:\\Jobs\\One");
    ASSERT_TRUE(session.Host().type(EntryPathField, "D:\\"));
    EXPECT_EQ(session.Control(EntryPathField).text, "D:\\");
    // A cleared comment is no name.
    ASSERT_TRUE(session.Host().type("Comment", "Job"));
    ASSERT_TRUE(session.Host().type("Comment", ""));
    EXPECT_EQ(session.Control("Available Content Dirs").rows.at(0).at(1), "(none)");
    // The mode switched back and forth keeps both fields.
    ASSERT_TRUE(session.Host().choose(EntryModePopup, 1));
    ASSERT_TRUE(session.Host().type(EnvVarField, "DIRVANE_EDIT_VARIABLE"));
    ASSERT_TRUE(session.Host().choose(EntryModePopup, 0));
    EXPECT_EQ(session.Control(EntryPathField).text, "D:\\");
    ASSERT_TRUE(session.Host().choose(EntryModePopup, 1));
    EXPECT_EQ(session.Control(EnvVarField).text, "DIRVANE_EDIT_VARIABLE");
    // The variable popup fills the variable field.
    const std::vector<std::string> names = session.Control(EnvVarPopup).items;
    // The popup lists the variables of the machine running the test, so the position of PATH has
    // to be looked up. The check that follows keeps a missing name from becoming an index past the
    // end.
    const auto path = std::find(names.begin(), names.end(), "PATH");
    ASSERT_NE(path, names.end());
    ASSERT_TRUE(session.Host().choose(EnvVarPopup, static_cast<int>(path - names.begin())));
    EXPECT_EQ(session.Control(EnvVarField).text, "PATH");
    // The mark follows the check box.
    ASSERT_TRUE(session.Host().click("Mark as Skipto's path"));
    EXPECT_FALSE(session.Control("Available Content Dirs").rows.at(0).at(0).empty());
    ASSERT_TRUE(session.Host().click("Mark as Skipto's path"));
    EXPECT_TRUE(session.Control("Available Content Dirs").rows.at(0).at(0).empty());
}

// A text longer than a settings file keeps is cut where the user sees it, and
// never inside a character: 'n' and 300 two-byte letters are 601 bytes, and
// byte 510 is the middle of the 255th letter.
TEST_F(Editing, ATextLongerThanDirvaneKeepsIsCutWhereTheUserSeesIt)
{
    std::string accented = "n";
    for (int i = 0; i < 300; ++i)
        accented += "\xC3\xB6";
    // The 'n' and 254 letters of two bytes make 509 bytes. The next letter would take bytes 510
    // and 511, so it is dropped whole and the text ends one byte short of the limit. The plain
    // text of 600 bytes is cut at exactly 510.
    const std::string kept = "n" + accented.substr(1, 2 * 254);
    session.Start();
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    for (const auto &[typed, cut] : {std::pair{std::string(600, 'n'), std::string(510, 'n')}, std::pair{accented, kept}}) {
        // Each round adds an entry of its own, which is selected and last in the list, so the
        // typed comment goes there and rows.back() finds it.
        ASSERT_TRUE(session.Host().click("Add"));
        ASSERT_TRUE(session.Host().type("Comment", typed));
        EXPECT_EQ(session.Control("Comment").text, cut);
        EXPECT_EQ(session.Control("Available Content Dirs").rows.back().at(1), cut);
        const layoutsim::ControlView status = session.Control(StatusLine);
        ASSERT_FALSE(status.drawing.texts.empty());
        EXPECT_EQ(status.drawing.texts.back().text, "Text cut to 510 bytes, the most Dirvane keeps");
    }
}

// The three numbers at the end are the colour of the last box drawn on the status line: 0, 60, 150
// when the test passes and 175, 0, 0 when it fails.
struct TestPathCase {
    const char *what;
    TestEntry entry;
    const char *status;
    int r, g, b;
};

class TestPathResults : public Editing, public ::testing::WithParamInterface<TestPathCase> {};

TEST_P(TestPathResults, ShowOnTheStatusLine)
{
    // The null value keeps the variable unset during the test, whatever the environment of the
    // machine holds.
    const ScopedVariable unset("DIRVANE_TEST_PATH_UNSET", nullptr);
    TestEntry entry = GetParam().entry;
    // The directory exists only once the fixture is built, after the cases are written down, so
    // "layout" stands in for its path. The null check comes first because a std::string must not
    // be made from a null pointer, and some cases have no path.
    if (entry.Path && std::string(entry.Path) == "layout")
        entry.Path = layoutContent.c_str();
    session.Start();
    session.AddEntries({entry});
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    // Without a selected row the "Test Path" button is ghosted and could not be clicked.
    Select(0);
    ASSERT_TRUE(session.Host().click("Test Path"));
    const layoutsim::ControlView status = session.Control(StatusLine);
    ASSERT_FALSE(status.drawing.texts.empty());
    EXPECT_EQ(status.drawing.texts.back().text, GetParam().status) << GetParam().what;
    const layoutsim::DrawnBox &box = status.drawing.boxes.back();
    EXPECT_EQ(std::make_tuple(box.r, box.g, box.b), std::make_tuple(GetParam().r, GetParam().g, GetParam().b));
}

// A missing directory, an unset variable and an entry without a path all end in the same message
// and colour, so the status line does not tell the causes apart.
INSTANTIATE_TEST_SUITE_P(
    Entries, TestPathResults,
    ::testing::Values(
        TestPathCase{"an existing directory", {"Here", 0, "layout"}, "Test Passed:  Directory found", 0, 60, 150},
        TestPathCase{"a missing one", {"Gone", 0, "C:\\No Such Dirvane Dir"}, "Test Failed:  Directory doesn't exist",
                     175, 0, 0},
        TestPathCase{"an unset variable", {"Unset", 1, nullptr, "DIRVANE_TEST_PATH_UNSET"},
                     "Test Failed:  Directory doesn't exist", 175, 0, 0},
        TestPathCase{"no path", {"Empty", 0}, "Test Failed:  Directory doesn't exist", 175, 0, 0}));

} // namespace
