// What the editing controls show and allow as the user selects entries.
#include "support/dirvane_session.h"

#include "core/catalogue/catalogue.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/selection_refresh.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using layoutsim::ControlState;
using namespace main_panel;

constexpr ControlState D = ControlState::Drawn, G = ControlState::Ghosted, E = ControlState::Erased;

// Both entries carry a path and a variable, so a field that is erased must be erased because of
// the entry's mode and not for want of a value. Entry 0 has mode 0; entry 1 has mode 1 and the
// quick-switch mark.
struct EditingControls : ::testing::Test {
    DirvaneSession session;

    void SetUp() override
    {
        session.Start();
        session.AddEntries({
            {"Local", 0, "C:\\Content\\Local", "UNUSED_VAR"},
            {"Shared", 1, "C:\\Kept\\Path", "DIRVANE_SHARED"},
        });
        session.SetQuickIndex(1);
    }

    // Gathers the states into one map, so that a single comparison reports all the differences. An
    // unknown control fails the test in Control and enters the map with a default view's state.
    std::map<std::string, ControlState> States(std::initializer_list<const char *> controls)
    {
        std::map<std::string, ControlState> states;
        for (const char *c : controls)
            states[c] = session.Control(c).state;
        return states;
    }
};

// Map equality compares keys as well as values, so an expected table below has to name exactly
// these nine controls.
const std::initializer_list<const char *> SelectionControls = {
    "Duplicate", "Remove", EntryModePopup, "Comment", "Mark as Skipto's path", "Test Path", EntryPathField,
    EnvVarField, EnvVarPopup};
const std::initializer_list<const char *> AlwaysAvailable = {
    "Add", "Add Current", "Create", "Shift Up", "Shift Down", "Config From", "Reload", "Set Content Directory",
    StatusLine};

// With no entry to give a mode, the path field keeps its place, ghosted, and the variable pair is
// erased: the same choice of fields as for mode 0.
TEST_F(EditingControls, WithNoSelectionModifyModeGhostsTheEntryControls)
{
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    const std::map<std::string, ControlState> expected = {
        {"Duplicate", G}, {"Remove", G}, {EntryModePopup, G}, {"Comment", G}, {"Mark as Skipto's path", G},
        {"Test Path", G}, {EntryPathField, G}, {EnvVarField, E}, {EnvVarPopup, E}};
    EXPECT_EQ(States(SelectionControls), expected);
    for (const char *control : AlwaysAvailable)
        EXPECT_EQ(session.Control(control).state, D) << control;
    EXPECT_EQ(session.Control("Shared Config Path").state, G) << "\"Local Settings\" ghosts the shared path";
    // The states alone would not reveal values left over from an entry, so the blank texts and
    // zeros are checked too.
    EXPECT_EQ(session.Control("Comment").text, "");
    EXPECT_EQ(session.Control(EntryPathField).text, "");
    EXPECT_EQ(session.Control(EntryModePopup).value, 0);
    EXPECT_EQ(session.Control("Mark as Skipto's path").value, 0);
}

TEST_F(EditingControls, ASpecificDirEntryShowsThePathField)
{
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    const std::map<std::string, ControlState> expected = {
        {"Duplicate", D}, {"Remove", D}, {EntryModePopup, D}, {"Comment", D}, {"Mark as Skipto's path", D},
        {"Test Path", D}, {EntryPathField, D}, {EnvVarField, E}, {EnvVarPopup, E}};
    EXPECT_EQ(States(SelectionControls), expected);
    EXPECT_EQ(session.Control("Comment").text, "Local");
    EXPECT_EQ(session.Control(EntryPathField).text, "C:\\Content\\Local");
    // The field is filled even while erased: the mode decides what is shown, not what is loaded.
    EXPECT_EQ(session.Control(EnvVarField).text, "UNUSED_VAR");
    EXPECT_EQ(session.Control(EntryModePopup).value, 0);
    EXPECT_EQ(session.Control("Mark as Skipto's path").value, 0);
}

TEST_F(EditingControls, AnEnvVariableEntryShowsTheVariablePairInThePathFieldsPlace)
{
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 1));
    const std::map<std::string, ControlState> expected = {
        {"Duplicate", D}, {"Remove", D}, {EntryModePopup, D}, {"Comment", D}, {"Mark as Skipto's path", D},
        {"Test Path", D}, {EntryPathField, E}, {EnvVarField, D}, {EnvVarPopup, D}};
    EXPECT_EQ(States(SelectionControls), expected);
    EXPECT_EQ(session.Control(EnvVarField).text, "DIRVANE_SHARED");
    EXPECT_EQ(session.Control(EntryPathField).text, "C:\\Kept\\Path") << "the path is kept in either mode";
    EXPECT_EQ(session.Control(EntryModePopup).value, 1);
    EXPECT_EQ(session.Control("Mark as Skipto's path").value, 1) << "the quick-switch entry";
    // Test Path starts where the path field ends, even while that field is erased: a field at x
    // 100 with w 300 would put it at 400.
    EXPECT_EQ(session.Control("Test Path").x, session.Control(EntryPathField).x + session.Control(EntryPathField).w);

    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    EXPECT_EQ(session.Control(EntryPathField).state, D);
    EXPECT_EQ(session.Control(EnvVarField).state, E);
    EXPECT_EQ(session.Control("Mark as Skipto's path").value, 0);
}

// Without the Modify Dirs click a selection still loads the controls, so Comment reads "Shared",
// but a y of -100 puts it outside the panel and the two commands are erased.
TEST_F(EditingControls, NormalModeFillsTheControlsButShowsNothing)
{
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 1));
    EXPECT_EQ(session.Control("Comment").text, "Shared");
    EXPECT_EQ(session.Control("Comment").y, -100);
    for (const char *command : {"Duplicate", "Remove"})
        EXPECT_EQ(session.Control(command).state, E) << command;
}

TEST_F(EditingControls, AListValueLeftFromALongerCatalogueIsNoSelection)
{
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 1));
    // Removing through the catalogue and not the Remove button leaves the list's value at 1 while
    // the only entry left has index 0. The refresh has to take that value as no selection and not
    // read past the end.
    session.Host().onUiThread([] {
        RemoveEntry(ActiveState->Entries, 1);
        RefreshEntryControls(*ActiveState);
    });
    // The value is still 1, so the blank text and the ghosting below come from the refresh and not
    // from a reset list.
    EXPECT_EQ(session.Control("Available Content Dirs").value, 1);
    EXPECT_EQ(session.Control("Comment").text, "");
    EXPECT_EQ(session.Control("Comment").state, G);
    EXPECT_EQ(session.Control("Remove").state, G);
}

} // namespace
