// The grooves between the panel's rows.
#include "support/dirvane_session.h"

#include "plugin/view/divider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using ::testing::ElementsAre;
using layoutsim::DrawnBox;

// Records the boxes DrawDivider asks for.
std::vector<DrawnBox> recorded;
void RecordBox(PanelID, int r, int g, int b, int x, int y, int w, int h)
{
    recorded.push_back({r, g, b, x, y, w, h});
}
DrawServices RecordingTable()
{
    DrawServices table{};
    table.drawRGBBox = RecordBox;
    return table;
}
const DrawServices Recorder = RecordingTable();

TEST(DrawDivider, DrawsThreeLinesAThirdOfTheHeightThick)
{
    struct Case {
        int height, thickness;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{9, 3}}) {
        recorded.clear();
        DrawDivider(nullptr, &Recorder, 10, 50, 200, c.height);
        const int t = c.thickness;
        EXPECT_THAT(recorded, ElementsAre(DrawnBox{100, 100, 100, 11, 49, 198, t}, DrawnBox{0, 0, 0, 10, 50, 200, t},
                                          DrawnBox{200, 200, 200, 11, 51, 198, t}))
            << "height " << c.height;
    }
}

// The black middle lines of the dividers across the whole panel.
std::vector<int> DividerRows(const layoutsim::PanelView &panel)
{
    std::vector<int> rows;
    for (const DrawnBox &box : panel.drawing.boxes)
        if (box.r == 0 && box.g == 0 && box.b == 0 && box.x == 0 && box.w == panel.w && box.h == 1)
            rows.push_back(box.y);
    return rows;
}

// No shown control covers any of a divider's three lines: each groove lies in
// the gap between two rows.
void ExpectInGaps(const layoutsim::PanelView &panel, const std::vector<int> &rows)
{
    for (const int row : rows)
        for (const layoutsim::ControlView &c : panel.controls) {
            if (c.state == layoutsim::ControlState::Erased)
                continue;
            EXPECT_TRUE(c.y + c.h <= row - 1 || c.y > row + 1)
                << "the divider at " << row << " crosses " << c.number << " " << c.label;
        }
}

// The dividers' rows as layoutsim shows them, measured once: under the
// content row in both modes; in modify mode also under the list, the entry's
// fields and the settings file's row.
TEST(MainPanelDividers, OneInNormalModeAndFourInModifyMode)
{
    DirvaneSession session;
    session.Start();
    EXPECT_THAT(DividerRows(*session.Host().topPanel()), ElementsAre(27));
    ExpectInGaps(*session.Host().topPanel(), {27});

    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    EXPECT_THAT(DividerRows(*session.Host().topPanel()), ElementsAre(27, 321, 370, 400));
    ExpectInGaps(*session.Host().topPanel(), {27, 321, 370, 400});

    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    EXPECT_THAT(DividerRows(*session.Host().topPanel()), ElementsAre(27));
}

} // namespace
