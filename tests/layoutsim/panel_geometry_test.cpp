// The host's geometry rules as a plug-in meets them: where controls land,
// their sizes, label widths and hot areas, and the fitted panel size.
#include "fake_plugin.h"

using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;

namespace {

// Builds panels from the plug-in's side and compares the attributes the host reports with sums
// over these constants, the tests' own copy of the host's measures. A new control starts at x 4
// and lands 4 below the lowest one before it; its width is the label's room plus the value area,
// and the hot area covers only the value. Except in the draw mode test no panel is opened: the
// checks run inside the function given to start, which ends by itself, and failed then tells
// whether the host objected to a call. A change to one of the host's measures has to be repeated
// here.
constexpr int kNewX = 4, kGap = 4, kRow = 24, kBody = 18, kChar = 7, kBrowse = 20, kLabelGap = 8, kMargin = 10;

TEST_F(HostTest, NewControlsLandOneUnderAnother)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("Stack");
        ControlID first = p.addButton(panel, "One");
        ControlID second = p.addText(panel, "EditControl", "Two", 10);
        ControlDesc list{};
        // 300 wide with 5 visible rows. The callbacks may be null here, as only the geometry is
        // asked for.
        list.multiList = {DESC_MULTI_LIST, 300, 5, 0, nullptr, nullptr, nullptr};
        ControlID third = p.add(panel, "MultiListBoxControl", list, "Three");
        ControlID fourth = p.addButton(panel, "Four", 50, 33);
        EXPECT_EQ(p.get(first, CTL_X), kNewX);
        EXPECT_EQ(p.get(first, CTL_Y), 0);
        EXPECT_EQ(p.get(second, CTL_Y), kRow + kGap);
        // Two rows of 24, each with its gap of 4, put the list at 56.
        EXPECT_EQ(p.get(third, CTL_Y), 2 * (kRow + kGap));
        // Two row heights on top of the visible rows: 18 * 7 = 126.
        EXPECT_EQ(p.get(third, CTL_H), 18 * (2 + 5));
        // 56 + 126 + 4 = 186, so the next control goes by the list's real height and not by a
        // standard row.
        EXPECT_EQ(p.get(fourth, CTL_Y), 2 * (kRow + kGap) + 18 * 7 + kGap);
        EXPECT_EQ(p.get(fourth, CTL_H), 33);
        // A control moved far down makes the next one land under it.
        p.set(fourth, CTL_Y, 400);
        ControlID fifth = p.addButton(panel, "Five");
        // The moved button ends at 400 + 33 = 433, so the new one lands at 437.
        EXPECT_EQ(p.get(fifth, CTL_Y), 433 + kGap);
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, SizesLabelWidthsAndHotAreasFollowTheTypeAndTheFont)
{
    struct Case {
        const char *type;
        int kind;
        int width;        // descriptor width
        const char *label;
        // False for buttons although they have a label, and for the list: there the label adds
        // nothing to the width.
        bool labelOutside;  // the label takes room left of the value area
        // Text fields count their width in characters, so 40 gives 280; those with a browse button
        // add 20. The save button takes a string descriptor too, but its 85 are pixels. A list
        // adds 18, and the check box is 20 wide with no width of its own in the descriptor.
        int valueWidth;     // expected width of the value area
    } cases[] = {
        {"InfoControl", DESC_STRING, 30, "Current Content", true, 30 * kChar},
        {"InfoControl", DESC_STRING, 43, "", false, 43 * kChar},
        {"EditControl", DESC_STRING, 40, "Comment", true, 40 * kChar},
        {"DirControl", DESC_STRING, 63, "", false, 63 * kChar + kBrowse},
        {"LoadControl", DESC_STRING, 30, "Shared Config Path", true, 30 * kChar + kBrowse},
        {"SaveButtonControl", DESC_STRING, 85, "Save Example", false, 85},
        {"ButtonControl", DESC_AREA, 68, "Add Current", false, 68},
        {"CanvasControl", DESC_AREA, 380, "", false, 380},
        {"PopupControl", DESC_CHOICE, 100, "Config From", true, 100},
        {"CustomPopupControl", DESC_CUSTOM_POPUP, 20, "", false, 20},
        {"MultiListBoxControl", DESC_MULTI_LIST, 420, "Available Content Dirs", false, 420 + 18},
        {"BoolControl", DESC_BOOLEAN, 0, "Mark as Skipto's path", true, 20},
    };
    start([&](PluginSide &p) {
        p.panels->globalFun = p.lookup;  // the file controls' requesters need it
        PanelID panel = p.create("Sizes");
        static const char *items[] = {"Local Settings", "Shared Settings", nullptr};
        for (const Case &c : cases) {
            ControlDesc desc{};
            // Enough for the check box, whose descriptor gets nothing more; the other kinds are
            // filled in below.
            desc.type = c.kind;
            if (c.kind == DESC_CHOICE)
                desc.choice = {DESC_CHOICE, items, c.width};
            else if (c.kind == DESC_MULTI_LIST)
                desc.multiList = {DESC_MULTI_LIST, c.width, 14, 0, nullptr, nullptr, nullptr};
            else if (c.kind != DESC_BOOLEAN)
                desc.area = {c.kind, c.width, 0};  // width sits second in every descriptor
            ControlID control = p.add(panel, c.type, desc, c.label);
            if (!control) {
                // Notes the failure and goes on with the next type. A fatal assertion cannot stand
                // here, because it returns nothing and this function returns an int.
                ADD_FAILURE() << c.type;
                continue;
            }
            // Measured with the host's own text function, so the expected width follows the font
            // instead of a fixed number.
            int label = c.labelOutside ? p.panels->drawFuncs->textWidth(panel, c.label) + kLabelGap : 0;
            EXPECT_EQ(p.get(control, CTL_LABEL_WIDTH), label) << c.type << " " << c.label;
            EXPECT_EQ(p.get(control, CTL_W), label + c.valueWidth) << c.type << " " << c.label;
            EXPECT_EQ(p.get(control, CTL_HOT_X), p.get(control, CTL_X) + label) << c.type;
            EXPECT_EQ(p.get(control, CTL_HOT_W), c.valueWidth) << c.type;
            // A list's height depends on its rows and is checked in the stacking test.
            if (c.kind != DESC_MULTI_LIST) {
                bool canvas = std::string(c.type) == "CanvasControl";
                EXPECT_EQ(p.get(control, CTL_H), canvas ? kBody : kRow) << c.type;
                EXPECT_EQ(p.get(control, CTL_HOT_H), kBody) << c.type;
                // The hot area starts at the control's top, so a row of 24 leaves 6 below the 18
                // that react.
                EXPECT_EQ(p.get(control, CTL_HOT_Y), p.get(control, CTL_Y)) << c.type;
            }
        }
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, AFittedPanelFollowsItsShownControlsUntilTheSizeIsSet)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("Fit");
        ControlID wide = p.addButton(panel, "Wide", 300);
        ControlID parked = p.addButton(panel, "Parked", 900);
        p.set(parked, CTL_X, 4);
        p.set(parked, CTL_Y, -100);
        // Erased controls do not count towards the fit, so 900 is ignored and the panel is 4 + 300
        // + 10 = 314 wide and 24 + 10 = 34 high.
        p.draw(parked, DRAW_ERASE);
        EXPECT_EQ(p.panelGet(panel, PAN_W), kNewX + 300 + kMargin);
        EXPECT_EQ(p.panelGet(panel, PAN_H), kRow + kMargin);
        p.set(wide, CTL_Y, 100);
        // The fit is worked out anew after a move: 100 + 24 + 10 = 134.
        EXPECT_EQ(p.panelGet(panel, PAN_H), 100 + kRow + kMargin);
        p.draw(parked, DRAW_RENDER);  // shown again: it counts
        EXPECT_EQ(p.panelGet(panel, PAN_W), 4 + 900 + kMargin);
        // A size that was set wins over the fit, even when it is too small: 250 stays although the
        // shown controls need 914.
        p.panelSet(panel, PAN_W, 250);
        p.panelSet(panel, PAN_H, 77);
        EXPECT_EQ(p.panelGet(panel, PAN_W), 250);
        EXPECT_EQ(p.panelGet(panel, PAN_H), 77);
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, ATextReadCopiesAtMostTheBufferLengthLessOne)
{
    struct Case {
        // Counts the closing null character too: 6 leaves room for the five characters of C:\LW,
        // and 1 for none at all. The whole text has 13 characters, so 64 and 512 return it uncut.
        int bufferLength;
        const char *expected;
    } cases[] = {{1, ""}, {2, "C"}, {6, "C:\\LW"}, {7, "C:\\LW\\"}, {64, "C:\\LW\\Content"}, {512, "C:\\LW\\Content"}};
    start([&](PluginSide &p) {
        PanelID panel = p.create("Texts");
        ControlID field = p.addText(panel, "EditControl", "Path", 20);
        p.setText(field, "C:\\LW\\Content");
        for (const Case &c : cases)
            EXPECT_EQ(p.text(field, c.bufferLength), c.expected) << c.bufferLength;
        std::string longText(2000, 'x');
        p.setText(field, longText);
        // A text longer than the buffer is cut and still ended: 511 characters and the null.
        EXPECT_EQ(p.text(field, 512), std::string(511, 'x'));
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, DrawModesFollowTheHostsRules)
{
    using layoutsim::ControlState;
    struct Case {
        // Applied in this order to a new control. Ghost, erase and render each set the state
        // whatever it was before; refresh keeps it, so a ghosted or erased control stays so.
        std::vector<int> modes;
        ControlState state;
    } cases[] = {
        {{}, ControlState::Drawn},
        {{DRAW_GHOST}, ControlState::Ghosted},
        {{DRAW_GHOST, DRAW_REFRESH}, ControlState::Ghosted},
        {{DRAW_GHOST, DRAW_RENDER}, ControlState::Drawn},
        {{DRAW_ERASE}, ControlState::Erased},
        {{DRAW_ERASE, DRAW_REFRESH}, ControlState::Erased},
        {{DRAW_ERASE, DRAW_GHOST}, ControlState::Ghosted},
        {{DRAW_GHOST, DRAW_ERASE, DRAW_RENDER}, ControlState::Drawn},
    };
    makeHost();
    run([&](PluginSide &p) {
        PanelID panel = p.create("Modes");
        // Adds one control per case in table order, so the index of a case is also the index of
        // its control in the panel.
        for (const Case &c : cases) {
            ControlID control = p.addButton(panel, "B");
            for (int mode : c.modes)
                p.draw(control, mode);
        }
        // Keeps the panel open while the test looks at it from outside, since topPanel gives only
        // an open one.
        p.panels->open(panel, PANEL_OPEN_BLOCKING);
        return 0;
    });
    auto panel = host->topPanel();
    ASSERT_TRUE(panel);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(panel->controls[i].state, cases[i].state) << "case " << i;
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, WrongCallsAreReportedNotCrashed)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("Wrong");
        ControlID button = p.addButton(panel, "B");
        // Goes straight through the control's function pointer in order to pass null as the
        // control.
        button->draw(nullptr, DRAW_RENDER);
        p.set(button, CTL_LABEL_WIDTH, 5);
        p.set(button, 99, 5);
        ValueRecord text{};
        char buffer[8];
        // The record asks for text where the value is an integer. The host compares the types and
        // reports the mismatch.
        text.string = {VALUE_STRING, buffer, sizeof buffer};
        button->get(button, CTL_VALUE, &text);  // a button holds an integer
        EXPECT_EQ(p.addText(panel, "NoSuchControl", "X", 5), nullptr);
        // addText brings a string descriptor, type 1, while this control type expects 19; the
        // answer is a null control.
        EXPECT_EQ(p.addText(panel, "ButtonControl", "X", 5), nullptr);  // wrong descriptor kind
        p.panels->destroy(panel);
        p.draw(button, DRAW_RENDER);  // gone with its panel, its record still in reach
        return 0;
    });
    EXPECT_TRUE(host->failed());
    // Seven wrong calls give seven lines in the order of the calls, so none of them stopped the
    // plug-in from going on.
    EXPECT_THAT(host->transcript(),
                ::testing::ElementsAre(
                    "error: draw control: null control",
                    "error: set control \"B\" of \"Wrong\": attribute 9 (label width) is the host's and cannot be set",
                    "error: set control \"B\" of \"Wrong\": unknown attribute 99",
                    "error: get control \"B\" of \"Wrong\": attribute 4 (value): expected an integer value record, got "
                    "type 1",
                    "error: add control to \"Wrong\": unknown control type \"NoSuchControl\"",
                    "error: add control \"ButtonControl\" to \"Wrong\": descriptor type 1, expected 19",
                    "error: draw control: the control's panel was destroyed"));
}

}  // namespace
