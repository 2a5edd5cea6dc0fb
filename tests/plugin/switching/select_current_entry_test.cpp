// "Current Content" and the list's selection follow Layout's content directory.
#include "support/dirvane_session.h"
#include "support/scoped_variable.h"

#include "plugin/switching/select_current_entry.h"
#include "plugin/state/plugin_state.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// A null content leaves contentDir at its default, which the tests use as Layout having no content
// directory.
layoutsim::HostOptions WithContent(const char *content)
{
    layoutsim::HostOptions options;
    if (content)
        options.contentDir = content;
    return options;
}

// selected is the zero-based list row, or -1 when no entry matches and nothing is selected.
struct Case {
    const char *content;
    const char *shown;
    int selected;
};

class SelectCurrent : public ::testing::TestWithParam<Case> {};

TEST_P(SelectCurrent, ShowsAndSelectsTheFirstEntryForLayoutsDirectory)
{
    const Case c = GetParam();
    DirvaneSession session(WithContent(c.content));
    session.Start();
    // Rows 1 and 2 differ only in case, so both match C:\LW\Projects and the first must win. Row 3
    // has no name: it can be selected, but is shown as "(none)".
    session.AddEntries({
        {"Other", 0, "C:\\Other"},
        {"Projects", 0, "C:\\LW\\Projects"},
        {"Projects again", 0, "c:\\lw\\projects"},
        {nullptr, 0, "C:\\Unnamed"},
    });
    ASSERT_TRUE(session.Host().click("Select"));
    EXPECT_EQ(session.Control("Current Content").text, c.shown);
    EXPECT_EQ(session.Control("Available Content Dirs").value, c.selected);
    EXPECT_EQ(session.Control("Comment").text, c.selected == 1 ? "Projects" : "");
}

INSTANTIATE_TEST_SUITE_P(Main, SelectCurrent,
                         ::testing::Values(Case{"C:\\LW\\Projects", "Projects", 1},
                                           Case{"c:\\LW\\PROJECTS", "Projects", 1},
                                           Case{"C:\\LW\\Projects\\", "(none)", -1},
                                           Case{"C:\\Unnamed", "(none)", 3},
                                           Case{"C:\\Elsewhere", "(none)", -1},
                                           Case{nullptr, "(none)", -1}));

TEST(SelectCurrentOnBuild, TheBuildShowsLayoutsDirectoryAndNoEntry)
{
    // No entries are added and "Select" is not clicked, so what is checked is what the panel shows
    // right after the start.
    DirvaneSession session(WithContent("C:\\LW\\Content"));
    session.Start();
    EXPECT_EQ(session.Control("Current Content").text, "(none)");
    EXPECT_EQ(session.Control(main_panel::ContentPathInfo).text, "C:\\LW\\Content");
    EXPECT_EQ(session.Control("Shared Config Path").text, "Dirvane-Shared.cfg");
}

TEST(SelectCurrentOnBuild, WithoutAContentDirectoryThePathStaysEmpty)
{
    DirvaneSession session(WithContent(nullptr));
    session.Start();
    EXPECT_EQ(session.Control(main_panel::ContentPathInfo).text, "");
    EXPECT_EQ(session.Control("Current Content").text, "(none)");
}

TEST(SelectCurrentVariable, AVariableEntryMatchesThroughItsCurrentValue)
{
    const ScopedVariable current("DIRVANE_CURRENT", "D:\\Work");
    DirvaneSession session(WithContent("d:\\work"));
    session.Start();
    // The match uses the variable's value D:\Work, not the path C:\x stored beside it. Row 0 names
    // an unset variable and is passed over, which leaves row 1.
    session.AddEntries({{"Unset", 1, nullptr, "DIRVANE_NOT_SET_HERE"}, {"Work", 1, "C:\\x", "DIRVANE_CURRENT"}});
    ASSERT_TRUE(session.Host().click("Select"));
    EXPECT_EQ(session.Control("Current Content").text, "Work");
    EXPECT_EQ(session.Control("Available Content Dirs").value, 1);
}

} // namespace

namespace {

TEST(SelectCurrentDisplayOnly, ShowsTheCurrentEntryButKeepsTheSelection)
{
    DirvaneSession session(WithContent("C:\\LW\\Projects"));
    session.Start();
    session.AddEntries({{"Other", 0, "C:\\Other"}, {"Projects", 0, "C:\\LW\\Projects"}});
    // Selecting row 0, which is not the current entry, lets the test tell a kept selection from
    // one moved to the matching row 1.
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    // DisplayOnly changes the "Current Content" text alone; the selection and the "Comment" field,
    // which follows the selection, stay on "Other".
    session.Host().onUiThread([] { SelectCurrentEntry(*ActiveState, CurrentEntryUse::DisplayOnly); });
    EXPECT_EQ(session.Control("Current Content").text, "Projects");
    EXPECT_EQ(session.Control("Available Content Dirs").value, 0);
    EXPECT_EQ(session.Control("Comment").text, "Other");
}

} // namespace
