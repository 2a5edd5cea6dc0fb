// The creation panel: its controls and their places, its opening over the
// main panel, the status canvas and the "Base" choice.
#include "support/dirvane_session.h"

#include "plugin/view/create_status_line.h"
#include "plugin/state/plugin_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using ::testing::ElementsAre;
using layoutsim::ControlState;

// The canvas has no label to be found by, so it is named by its place: it is the sixth control in
// the list checked below.
constexpr const char *CreateStatusLine = "#6";

// Each test starts with the manager in modify mode and the creation panel still closed, so a test
// can move the main panel or read its position before it calls Open().
class CreationPanel : public ::testing::Test {
protected:
    DirvaneSession session;

    void SetUp() override
    {
        session.Start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // modify mode.
        ASSERT_TRUE(session.Host().click("Modify Dirs"));
    }

    // Opens the panel and returns a snapshot of it. A missing panel is recorded as a failure and
    // replaced by an empty view, so the optional is never dereferenced when empty. It can be
    // called again once the panel has been closed.
    layoutsim::PanelView Open()
    {
        EXPECT_TRUE(session.Host().click("Create"));
        const std::optional<layoutsim::PanelView> panel = session.Host().topPanel();
        EXPECT_TRUE(panel && panel->title == "Create Content Directory Structure");
        return panel.value_or(layoutsim::PanelView{});
    }
};

TEST_F(CreationPanel, HoldsItsSevenControlsInPlace)
{
    const layoutsim::PanelView panel = Open();
    std::vector<std::tuple<std::string, std::string, int>> controls;
    for (const layoutsim::ControlView &control : panel.controls)
        controls.emplace_back(control.type, control.label, control.kind);
    // ElementsAre also fixes the order, on which the "#6" reference to the canvas depends.
    EXPECT_THAT(controls, ElementsAre(std::make_tuple("BoolControl", "Add To List", 8),
                                      std::make_tuple("DirControl", "Content Root", 1),
                                      std::make_tuple("PopupControl", "Base", 9),
                                      std::make_tuple("LoadControl", "Template", 1),
                                      std::make_tuple("SaveButtonControl", "Save Example", 1),
                                      std::make_tuple("CanvasControl", "", 19),
                                      std::make_tuple("ButtonControl", "Create Dirs", 19)));
    const auto &c = [&](const char *reference) { return *panel.control(reference); };
    EXPECT_EQ(c("Add To List").value, 1);
    EXPECT_EQ(c("Content Root").text, "");
    EXPECT_EQ(c("Template").text, "*.txt");
    EXPECT_EQ(c("Save Example").text, "DirvaneExample.txt");
    EXPECT_THAT(c("Base").items, ElementsAre("Default", "Root Only", "Template"));
    // The check box sits 10 pixels right of the root field, level with it.
    EXPECT_EQ(c("Add To List").x, c("Content Root").x + c("Content Root").w + 10);
    EXPECT_EQ(c("Add To List").y, c("Content Root").y);
    // "Template" lines its value area up with the root field's.
    EXPECT_EQ(c("Template").x + c("Template").labelWidth, c("Content Root").x + c("Content Root").labelWidth);
    // The offset comes to -5, so the field starts 5 pixels above the bottom edge of "Content
    // Root". The status canvas below uses 20 - 12, which puts it 8 pixels under "Template" and
    // leaves room for the groove at 3.
    EXPECT_EQ(c("Template").y, c("Content Root").y + c("Content Root").h + 7 - 12);
    const layoutsim::ControlView status = c(CreateStatusLine);
    EXPECT_EQ(status.hotW, 389);
    EXPECT_EQ(status.hotH, c("Base").hotH);
    EXPECT_EQ(status.y, c("Template").y + c("Template").h + 20 - 12);
    EXPECT_EQ(c("Create Dirs").x, status.x + status.w + 5);
    EXPECT_EQ(c("Create Dirs").y, status.y);
    // A groove runs across the panel under the "Template" row.
    EXPECT_THAT(panel.drawing.boxes, ::testing::Contains(layoutsim::DrawnBox{
                                         0, 0, 0, 0, c("Template").y + c("Template").h + 3, panel.w, 1}));
}

TEST_F(CreationPanel, OpensCentredOverTheMainPanelWhereverItWasMoved)
{
    ASSERT_TRUE(session.Host().movePanel(37, 81));
    // This must be read before Open(), because afterwards the creation panel is the top one.
    const layoutsim::PanelView main = *session.Host().topPanel();
    const layoutsim::PanelView panel = Open();
    EXPECT_EQ(panel.x, main.x + (main.w / 2 - panel.w / 2));
    EXPECT_EQ(panel.y, main.y + (main.h / 2 - panel.h / 2));
}

TEST_F(CreationPanel, DefaultBaseGhostsTheTemplateAndTheOthersShowIt)
{
    Open();
    EXPECT_EQ(session.Control("Template").state, ControlState::Ghosted);
    // The panel opens with choice 0 and a ghosted field. The loop ends with 0 so that it also
    // checks the way back from drawn to ghosted.
    for (const auto &[choice, state] : {std::pair{1, ControlState::Drawn}, std::pair{2, ControlState::Drawn},
                                        std::pair{0, ControlState::Ghosted}}) {
        ASSERT_TRUE(session.Host().choose("Base", choice));
        EXPECT_EQ(session.Control("Template").state, state) << choice;
        EXPECT_EQ(session.Control("Save Example").state, ControlState::Drawn);
    }
}

// One call of SetCreateStatus and what the canvas must show for it. A negative progress stands for
// an error, and the width is that of the bar in pixels.
struct StatusCase {
    const char *text;
    float progress;
    layoutsim::Colour background;
    int barWidth; // -1: no bar
    int colour;
    const char *shown;
};

// CreationPanel is already a test fixture, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in the Test base twice.
class CreateStatusStates : public CreationPanel, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CreateStatusStates, DrawTheBackgroundTheBarAndTheText)
{
    const StatusCase &c = GetParam();
    Open();
    // The status is set after Open(), because opening puts the instruction back on the canvas.
    session.Host().onUiThread([&] { SetCreateStatus(*ActiveState, c.text, c.progress); });
    const layoutsim::ControlView status = session.Control(CreateStatusLine);
    ASSERT_FALSE(status.drawing.boxes.empty());
    const std::vector<layoutsim::DrawnBox> &boxes = status.drawing.boxes;
    // The background spans the full width of the canvas but leaves one pixel free at the top and
    // at the bottom.
    const layoutsim::DrawnBox background{c.background.r, c.background.g, c.background.b,
                                         status.hotX,    status.hotY + 1,  status.hotW, status.hotH - 2};
    // The boxes are checked from the end of the list, so whatever was drawn before this status
    // does not matter. The background comes last when there is no bar and just before the bar when
    // there is one.
    if (c.barWidth < 0) {
        EXPECT_EQ(boxes.back(), background);
    } else {
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[boxes.size() - 2], background);
        EXPECT_EQ(boxes.back(), (layoutsim::DrawnBox{0, 60, 150, status.hotX + 1, status.hotY + 1, c.barWidth,
                                                     status.hotH - 2}));
    }
    ASSERT_FALSE(status.drawing.texts.empty());
    EXPECT_EQ(status.drawing.texts.back(),
              (layoutsim::DrawnText{c.colour, status.hotX + 3, status.hotY + 2, c.shown}));
}

// A null or empty text shows the instruction without a bar, whatever the progress. A negative
// progress gives the red background and another text colour. Otherwise the bar is a share of 387,
// the canvas width of 389 less a pixel at each side: 0.5 gives 193.5, cut to 193, and 0 still
// draws a box of width 0.
INSTANTIATE_TEST_SUITE_P(
    States, CreateStatusStates,
    ::testing::Values(
        StatusCase{nullptr, 0.5f, {132, 130, 132}, -1, 4140,
                   "Click \"Create Dirs\" to build the content directory structure."},
        StatusCase{"", 1.0f, {132, 130, 132}, -1, 4140,
                   "Click \"Create Dirs\" to build the content directory structure."},
        StatusCase{"Template doesn't exist", -1.0f, {175, 0, 0}, -1, 4146, "Template doesn't exist"},
        StatusCase{"Scenes", 0.5f, {132, 130, 132}, 193, 4140, "Scenes"},
        StatusCase{"Done", 1.0f, {132, 130, 132}, 387, 4140, "Done"},
        StatusCase{"Starting", 0.0f, {132, 130, 132}, 0, 4140, "Starting"}));

TEST_F(CreationPanel, OpeningShowsTheInstructionWhateverTheLastRunLeft)
{
    Open();
    // An error is left on the canvas before the panel is closed, so the second Open() has
    // something to clear.
    session.Host().onUiThread([] { SetCreateStatus(*ActiveState, "Failed before", -1.0f); });
    ASSERT_TRUE(session.Host().close());
    Open();
    const layoutsim::ControlView status = session.Control(CreateStatusLine);
    ASSERT_FALSE(status.drawing.texts.empty());
    EXPECT_EQ(status.drawing.texts.back().text, "Click \"Create Dirs\" to build the content directory structure.");
}

// This is a plain TEST because the fixture starts its session with default options, and the
// refusal has to be set up before the start. The suite needs its own name, as GoogleTest does not
// allow TEST and TEST_F in one suite.
TEST(CreationPanelRefused, IsReportedAndTheManagerGoesOn)
{
    layoutsim::HostOptions options;
    options.failPanelPrefix = "Create";
    DirvaneSession session(options);
    session.Start();
    // The message is already there before any button is clicked, so the panel is created when the
    // manager starts and only shown by "Create".
    EXPECT_THAT(session.Host().transcript(),
                ::testing::Contains("message: Error creating Create Content Directory Structure panel, aborting"));
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().click("Create"));
    EXPECT_EQ(session.Host().topPanel()->title.rfind("Dirvane", 0), 0u) << "nothing opens";
}

} // namespace
