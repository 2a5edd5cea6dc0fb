// The main panel's layout as the user sees it after the build and in both modes.
#include "support/dirvane_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

using layoutsim::ControlState;
using layoutsim::ControlView;
using namespace main_panel;

// The two lists hide in different ways in normal mode: these commands keep their places and are
// erased, while the controls of EditingBlock are moved above the panel.
// NormalModeShowsOnlyTheChooser checks each list by its own rule, so a control has to be listed
// where its way of hiding belongs.
const char *const CommandColumn[] = {"Add", "Add Current", "Duplicate", "Remove", "Create", "Shift Up", "Shift Down"};
const char *const EditingBlock[] = {"Comment", "Mark as Skipto's path", EntryPathField, "Test Path",
                                    EntryModePopup, EnvVarField, EnvVarPopup, "Config From",
                                    "Shared Config Path", "Reload", StatusLine, "Set Content Directory"};

// The first y below the control, not its last row: a control at y 30 with height 20 ends at 50.
int Bottom(const ControlView &c)
{
    return c.y + c.h;
}

// Where a control stands on the panel.
struct Place {
    const char *control;
    int x, y;
};

// The places and panel sizes as layoutsim shows them, measured once: the
// host's rules (docs/layoutsim-geometry.md) size the controls by their
// labels in its font, and the panel places them in rows.  The content row's
// label reaches left of the panel's edge, which the window shows.
const Place ChooserPlaces[] = {{"Current Content", -49, 0},       {ContentPathInfo, 249, 0}, {"Select", 550, 0},
                               {"Available Content Dirs", 4, 30}, {"Modify Dirs", 442, 275}, {"About", 442, 294}};
const Place CommandPlaces[] = {{"Add", 442, 30},        {"Add Current", 442, 49}, {"Duplicate", 442, 68},
                               {"Remove", 442, 87},     {"Create", 442, 114},     {"Shift Up", 442, 141},
                               {"Shift Down", 442, 160}};
// The path field and the variable field share the place 91, 343. ExpectPlaces compares positions
// whatever the state, so both rows are checked even when one of the two is not drawn.
const Place EditingPlaces[] = {{"Comment", 57, 324},
                               {"Mark as Skipto's path", 400, 324},
                               {EntryModePopup, 4, 343},
                               {EntryPathField, 91, 343},
                               {EnvVarField, 91, 343},
                               {EnvVarPopup, 522, 343},
                               {"Test Path", 552, 343},
                               {"Config From", 4, 373},
                               {"Shared Config Path", 184, 373},
                               {"Reload", 529, 373},
                               {StatusLine, 4, 405},
                               {"Set Content Directory", 390, 405}};
// Modify mode makes the panel 25 wider and 105 taller than this.
constexpr int NormalWidth = 602, NormalHeight = 355;
constexpr int ModifyWidth = 627, ModifyHeight = 460;

using Geometry = std::map<int, std::tuple<int, int, int, int>>;

// Keyed by control number, so two panels compare equal only with the same numbers at the same
// places and sizes. State, label and value are left out; erased and parked controls are included.
Geometry GeometryOf(const layoutsim::PanelView &panel)
{
    Geometry geometry;
    for (const ControlView &c : panel.controls)
        geometry[c.number] = {c.x, c.y, c.w, c.h};
    return geometry;
}

// The ranges are half open, so neighbours that only touch do not overlap: start 0, length 10
// against start 10 fails on 10 < 10.
bool Overlap(int aStart, int aLength, int bStart, int bLength)
{
    return aStart < bStart + bLength && bStart < aStart + aLength;
}

// The width by which two hot areas overlap; 0 when they do not.
int OverlapWidth(const ControlView &a, const ControlView &b)
{
    // Both axes must meet. Without the vertical test, two controls stacked in one column would
    // count as overlapping by their common width.
    if (!Overlap(a.hotX, a.hotW, b.hotX, b.hotW) || !Overlap(a.hotY, a.hotH, b.hotY, b.hotH))
        return 0;
    // Areas spanning 0 to 100 and 90 to 200 give 100 - 90 = 10.
    return std::min(a.hotX + a.hotW, b.hotX + b.hotW) - std::max(a.hotX, b.hotX);
}

struct MainPanelLayout : ::testing::Test {
    DirvaneSession session{layoutsim::HostOptions{}};

    void SetUp() override { session.Start(); }
    ControlView C(const std::string &reference) { return session.Control(reference); }
    // A snapshot by value, which does not follow later clicks: take a new one after ToggleModify.
    // A panel must be open, since the result is dereferenced unchecked.
    layoutsim::PanelView Panel() { return *session.Host().topPanel(); }
    void ToggleModify() { ASSERT_TRUE(session.Host().click("Modify Dirs")); }

    // Taking the array by reference lets N be deduced, so a row added to a table is checked with
    // no other change.
    template <std::size_t N> void ExpectPlaces(const Place (&places)[N])
    {
        for (const Place &place : places) {
            const ControlView view = C(place.control);
            EXPECT_EQ(std::make_pair(view.x, view.y), std::make_pair(place.x, place.y)) << place.control;
        }
    }

    // Every control not erased lies wholly inside the panel, or wholly above
    // it where the panel parks what it hides; no two shown controls' hot
    // areas overlap, save two tucks of the content row and the entry row:
    // the content path 10 pixels under the end of the Current Content field,
    // the entry's path field 3 pixels over the end of the mode popup.
    void ExpectTidy()
    {
        const layoutsim::PanelView panel = Panel();
        std::vector<ControlView> shown;
        for (const ControlView &c : panel.controls) {
            // Erased controls still have a position, as the command column shows in normal mode,
            // so they must be left out by state.
            if (c.state == ControlState::Erased)
                continue;
            // At y -100 and height 20 the bottom is -80 and the control is skipped. One at y -5
            // ends at 15, goes on, and is held to the checks below.
            if (Bottom(c) <= 0)
                continue; // parked above the panel
            // The left edge is tested on the hot area, not on x: the Current Content control
            // stands at x -49 and would fail otherwise.
            EXPECT_GE(c.hotX, 0) << c.number << " " << c.label;
            EXPECT_GE(c.hotY, 0) << c.number << " " << c.label;
            EXPECT_LE(c.hotX + c.hotW, panel.w) << c.number << " " << c.label;
            EXPECT_LE(Bottom(c), panel.h) << c.number << " " << c.label;
            shown.push_back(c);
        }
        const ControlView current = C("Current Content"), path = C(ContentPathInfo);
        const ControlView mode = C(EntryModePopup), pathField = C(EntryPathField);
        // Starting j after i visits each pair once and never compares a control with itself.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const int a = shown[i].number, b = shown[j].number;
                int tuck = 0;
                // minmax orders both pairs, so the match holds whichever of the two controls comes
                // first in the panel's list.
                if (std::minmax(a, b) == std::minmax(current.number, path.number))
                    tuck = 10;
                if (std::minmax(a, b) == std::minmax(mode.number, pathField.number))
                    tuck = 3;
                // The overlap must equal the tuck exactly: for the content row 9 or 11 fails as 10
                // passes, and a lost tuck fails too.
                EXPECT_EQ(OverlapWidth(shown[i], shown[j]), tuck)
                    << shown[i].number << " " << shown[i].label << " and " << shown[j].number << " " << shown[j].label;
            }
    }
};

TEST_F(MainPanelLayout, TheBuildPlacesTheContentRowListAndCommandColumn)
{
    ExpectPlaces(ChooserPlaces);
    // The panel is still in normal mode here, so these are the places of commands that are erased.
    ExpectPlaces(CommandPlaces);
}

TEST_F(MainPanelLayout, NormalModeShowsOnlyTheChooser)
{
    EXPECT_EQ(std::make_pair(Panel().w, Panel().h), std::make_pair(NormalWidth, NormalHeight));
    EXPECT_EQ(C("Modify Dirs").value, 0);
    for (const char *shown : {"Current Content", ContentPathInfo, "Select", "Available Content Dirs", "Modify Dirs", "About"})
        EXPECT_EQ(C(shown).state, ControlState::Drawn) << shown;
    for (const char *command : CommandColumn)
        EXPECT_EQ(C(command).state, ControlState::Erased) << command;
    for (const char *control : EditingBlock) {
        const ControlView view = C(control);
        EXPECT_EQ(std::make_pair(view.x, view.y), std::make_pair(4, -100)) << control;
        // With y at -100, this holds for heights up to 100; a taller control would reach into the
        // panel.
        EXPECT_LE(Bottom(view), 0) << control << " lies above the panel";
    }
    EXPECT_FALSE(session.Host().click("Add")) << "an erased command cannot be clicked";
    EXPECT_FALSE(session.Host().type(EntryPathField, "C:\\x")) << "a parked field is out of reach";
}

TEST_F(MainPanelLayout, ModifyModeLaysOutTheEditingBlockRowByRow)
{
    ToggleModify();
    // The same tables as after the build: switching modes must not move the chooser or the
    // commands.
    ExpectPlaces(ChooserPlaces);
    ExpectPlaces(CommandPlaces);
    ExpectPlaces(EditingPlaces);
    EXPECT_EQ(std::make_pair(Panel().w, Panel().h), std::make_pair(ModifyWidth, ModifyHeight));
}

TEST_F(MainPanelLayout, EveryControlLiesInsideThePanelAndNoneCoversAnother)
{
    ExpectTidy();
    ToggleModify();
    ExpectTidy();
}

TEST_F(MainPanelLayout, TurningModifyModeOffAndOnGivesTheSameLayouts)
{
    // Both modes are recorded on their first showing and compared on their second, so a control
    // moved by an offset that adds up with each toggle is caught.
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

// A plain TEST, because the fixture would hold a session of its own through the whole case, and
// here one must end before the next begins.
TEST(MainPanelActivations, ASecondActivationBuildsTheSameLayoutWithAnEmptyCatalogue)
{
    // Declared outside the block so that it outlives the first session, which is destroyed at the
    // closing brace.
    Geometry first;
    {
        DirvaneSession session;
        session.Start();
        // The entry gives the first activation something to leave behind; the empty list checked
        // at the end shows that it did not carry over.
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
