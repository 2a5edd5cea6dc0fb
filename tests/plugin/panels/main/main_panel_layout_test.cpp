// The main panel's layout as the user sees it after the build and in both modes.
#include "support/dirvane_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

using layoutsim::ControlState;
using layoutsim::ControlView;
using namespace main_panel;

const char *const CommandColumn[] = {"Add", "Add Current", "Duplicate", "Remove", "Create", "Shift Up", "Shift Down"};
const char *const EditingBlock[] = {"Comment", "Mark as Skipto's path", EntryPathField, "Test Path",
                                    EntryModePopup, EnvVarField, EnvVarPopup, "Config From",
                                    "Shared Config Path", "Reload", StatusLine, "Set Content Directory"};

int Bottom(const ControlView &c)
{
    return c.y + c.h;
}

using Geometry = std::map<int, std::tuple<int, int, int, int>>;

Geometry GeometryOf(const layoutsim::PanelView &panel)
{
    Geometry geometry;
    for (const ControlView &c : panel.controls)
        geometry[c.number] = {c.x, c.y, c.w, c.h};
    return geometry;
}

struct MainPanelLayout : ::testing::Test {
    DirvaneSession session{layoutsim::HostOptions{}};

    void SetUp() override { session.Start(); }
    ControlView C(const std::string &reference) { return session.Control(reference); }
    layoutsim::PanelView Panel() { return *session.Host().topPanel(); }
    void ToggleModify() { ASSERT_TRUE(session.Host().click("Modify Dirs")); }
};

TEST_F(MainPanelLayout, TheBuildPlacesTheContentRowListAndCommandColumn)
{
    const ControlView current = C("Current Content"), path = C(ContentPathInfo), select = C("Select");
    EXPECT_EQ(current.x, -(current.labelWidth / 2));
    EXPECT_EQ(current.y, 0);
    EXPECT_EQ(path.x, current.x + current.w - 10);
    EXPECT_EQ(path.y, 0);
    EXPECT_EQ(select.x, path.x + path.w);
    EXPECT_EQ(select.y, 0);

    const ControlView list = C("Available Content Dirs");
    EXPECT_EQ(list.y, Bottom(current) + 6);

    const ControlView add = C("Add");
    EXPECT_EQ(add.x, list.x + list.w);
    EXPECT_EQ(add.y, list.y);
    const int offsets[] = {7, 7, 7, 15, 15, 7};
    ControlView above = add;
    for (int i = 1; i < 7; ++i) {
        const ControlView button = C(CommandColumn[i]);
        EXPECT_EQ(button.x, add.x) << CommandColumn[i];
        EXPECT_EQ(button.y, Bottom(above) + offsets[i - 1] - 12) << CommandColumn[i];
        above = button;
    }

    const ControlView about = C("About"), modify = C("Modify Dirs");
    EXPECT_EQ(about.x, add.x);
    EXPECT_EQ(Bottom(about), Bottom(list));
    EXPECT_EQ(modify.x, add.x);
    EXPECT_EQ(modify.y, Bottom(list) - 2 * about.h + 5);
}

TEST_F(MainPanelLayout, NormalModeShowsOnlyTheChooser)
{
    const ControlView list = C("Available Content Dirs");
    EXPECT_EQ(Panel().h, Bottom(list) + 37);
    EXPECT_EQ(C("Modify Dirs").value, 0);
    for (const char *shown : {"Current Content", ContentPathInfo, "Select", "Available Content Dirs", "Modify Dirs", "About"})
        EXPECT_EQ(C(shown).state, ControlState::Drawn) << shown;
    for (const char *command : CommandColumn)
        EXPECT_EQ(C(command).state, ControlState::Erased) << command;
    for (const char *control : EditingBlock) {
        const ControlView view = C(control);
        EXPECT_EQ(std::make_pair(view.x, view.y), std::make_pair(4, -100)) << control;
        EXPECT_LE(Bottom(view), 0) << control << " lies above the panel";
    }
    EXPECT_FALSE(session.Host().click("Add")) << "an erased command cannot be clicked";
    EXPECT_FALSE(session.Host().type(EntryPathField, "C:\\x")) << "a parked field is out of reach";
}

TEST_F(MainPanelLayout, ModifyModeLaysOutTheEditingBlockRowByRow)
{
    ToggleModify();
    const ControlView list = C("Available Content Dirs"), add = C("Add");
    const ControlView comment = C("Comment"), mark = C("Mark as Skipto's path");
    const ControlView mode = C(EntryModePopup), pathField = C(EntryPathField), test = C("Test Path");
    const ControlView envField = C(EnvVarField), envPopup = C(EnvVarPopup);
    const ControlView config = C("Config From"), shared = C("Shared Config Path"), reload = C("Reload");
    const ControlView status = C(StatusLine), set = C("Set Content Directory");

    EXPECT_EQ(comment.x, 57);
    EXPECT_EQ(comment.y, Bottom(list) + 6);
    EXPECT_EQ(mark.x, comment.x + comment.w);
    EXPECT_EQ(mark.y, comment.y);

    EXPECT_EQ(mode.x, 4);
    EXPECT_EQ(mode.y, Bottom(comment) - 5);
    EXPECT_EQ(pathField.x, mode.x + mode.w - 3);
    EXPECT_EQ(pathField.y, mode.y);
    EXPECT_EQ(std::make_pair(envField.x, envField.y), std::make_pair(pathField.x, pathField.y));
    EXPECT_EQ(envPopup.x, envField.x + envField.w - 10);
    EXPECT_EQ(envPopup.y, mode.y);
    EXPECT_EQ(test.x, pathField.x + pathField.w);
    EXPECT_EQ(test.y, mode.y);

    EXPECT_EQ(config.x, 4);
    EXPECT_EQ(config.y, Bottom(pathField) + 6);
    EXPECT_EQ(shared.x, config.x + config.w + 4);
    EXPECT_EQ(reload.x, shared.x + shared.w);
    EXPECT_EQ(shared.y, config.y);
    EXPECT_EQ(reload.y, config.y);

    EXPECT_EQ(status.x, 4);
    EXPECT_EQ(status.y, Bottom(config) + 8);
    EXPECT_EQ(status.h, reload.hotH);
    EXPECT_EQ(set.y, status.y);
    EXPECT_EQ(set.x + set.w, add.x + add.w) << "right edge on the command column's";

    EXPECT_EQ(Panel().h, Bottom(status) + 37);
}

TEST_F(MainPanelLayout, TurningModifyModeOffAndOnGivesTheSameLayouts)
{
    const Geometry normal = GeometryOf(Panel());
    const int normalHeight = Panel().h;
    ToggleModify();
    const Geometry modify = GeometryOf(Panel());
    const int modifyHeight = Panel().h;
    ToggleModify();
    EXPECT_EQ(GeometryOf(Panel()), normal);
    EXPECT_EQ(Panel().h, normalHeight);
    ToggleModify();
    EXPECT_EQ(GeometryOf(Panel()), modify);
    EXPECT_EQ(Panel().h, modifyHeight);
}

TEST(MainPanelActivations, ASecondActivationBuildsTheSameLayoutWithAnEmptyCatalogue)
{
    Geometry first;
    {
        DirvaneSession session;
        session.Start();
        session.AddEntries({{"Kept only in memory", 0, "C:\\"}});
        first = GeometryOf(*session.Host().topPanel());
        EXPECT_EQ(session.Finish(), 0);
    }
    DirvaneSession session;
    session.Start();
    EXPECT_EQ(GeometryOf(*session.Host().topPanel()), first);
    EXPECT_THAT(session.Control("Available Content Dirs").rows, ::testing::IsEmpty());
    EXPECT_EQ(session.Control("Available Content Dirs").value, -1);
}

} // namespace
