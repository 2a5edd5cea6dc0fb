// What the host draws and records: canvas records, the "show" text, the
// panel's picture as a PNG.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "fake_plugin.h"

using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;
using layoutsim_test::plugin;

namespace {

PanelID g_panel = nullptr;
ControlID g_canvas = nullptr;
std::string g_status = "Welcome";

void drawStatus(ControlID canvas, void *, int)
{
    int x = plugin().get(canvas, CTL_HOT_X), y = plugin().get(canvas, CTL_HOT_Y);
    int w = plugin().get(canvas, CTL_HOT_W), h = plugin().get(canvas, CTL_HOT_H);
    plugin().panels->drawing->rgbBox(g_panel, 175, 0, 0, x, y + 1, w, h - 2);
    plugin().panels->drawing->text(g_panel, g_status.c_str(), COLOUR_TEXT_YELLOW, x + 3, y + 2);
}

void setStatus(ControlID, void *)
{
    g_status = "Dir \"C:\\x\" set";
    drawStatus(g_canvas, nullptr, DRAW_REFRESH);
}

int buildPanel(PluginSide &p)
{
    g_status = "Welcome";
    g_panel = p.panels->create("Drawing");
    p.onEvent(p.addButton(g_panel, "Set"), setStatus);
    ControlDesc area{};
    area.area = {DESC_AREA, 200, 0};
    g_canvas = p.add(g_panel, "CanvasControl", area, "");
    p.setPointer(g_canvas, CTL_USER_DRAW, (void *)drawStatus);
    p.panelSetPointer(g_panel, PAN_USER_DRAW, (void *)+[](PanelID panel, void *, int) {
        plugin().panels->drawing->rgbBox(panel, 0, 0, 0, 0, 50, 100, 1);
    });
    p.panels->open(g_panel, PANEL_OPEN_MODAL);
    return 0;
}

TEST_F(HostTest, ACanvasRecordHoldsItsLastDrawingAndDirectDrawsFollow)
{
    start(buildPanel);
    auto canvas = host->control("#2");
    ASSERT_TRUE(canvas);
    ASSERT_EQ(canvas->drawing.boxes.size(), 1u);
    const layoutsim::DrawnBox &box = canvas->drawing.boxes[0];
    EXPECT_EQ((std::vector<int>{box.r, box.g, box.b, box.x, box.y, box.w, box.h}),
              (std::vector<int>{175, 0, 0, 4, 29, 200, 16}));
    ASSERT_EQ(canvas->drawing.texts.size(), 1u);
    EXPECT_EQ(canvas->drawing.texts[0].text, "Welcome");
    EXPECT_EQ(canvas->drawing.texts[0].colour, COLOUR_TEXT_YELLOW);
    // The panel's own drawing is not the canvas's.
    EXPECT_EQ(host->topPanel()->drawing.boxes.front().y, 50);

    ASSERT_TRUE(host->click("Set"));
    canvas = host->control("#2");
    ASSERT_EQ(canvas->drawing.texts.size(), 1u) << "the host redraws the canvas after the action";
    EXPECT_EQ(canvas->drawing.texts[0].text, "Dir \"C:\\x\" set");
}

TEST_F(HostTest, ShowListsThePanelItsControlsListsAndCanvases)
{
    start([](PluginSide &p) {
        buildPanel(p);
        return 0;
    });
    std::string shown = host->show();
    EXPECT_EQ(shown,
              "panel \"Drawing\" x=693 y=572 w=214 h=56\n"
              "#1 ButtonControl \"Set\" x=4 y=0 w=80 h=24 drawn value=0\n"
              "#2 CanvasControl \"\" x=4 y=28 w=200 h=18 drawn value=0\n"
              "  box 175,0,0 4,29 200x16\n"
              "  text 4146 7,30 \"Welcome\"\n");
}

TEST_F(HostTest, ShowWritesListRowsAsTheHostDrawsThem)
{
    start([](PluginSide &p) {
        PanelID panel = p.panels->create("List");
        ControlDesc list{};
        list.multiList = {DESC_MULTI_LIST, 200, 3, 0, [](void *) { return 2; },
                          [](void *, int row, int column) {
                              static const char *cells[3][2] = {{"SKP", "At"}, {"", "C:\\a \"b\""}, {"x", ""}};
                              return cells[row + 1][column];
                          },
                          [](void *, int column) { return column < 2 ? 60 : 0; }};
        p.add(panel, "MultiListBoxControl", list, "Dirs");
        p.panels->open(panel, PANEL_OPEN_MODAL);
        return 0;
    });
    EXPECT_EQ(host->show(), "panel \"List\" x=684 y=550 w=232 h=100\n"
                            "#1 MultiListBoxControl \"Dirs\" x=4 y=0 w=218 h=90 drawn value=-1\n"
                            "  row -1: \"SKP\" | \"At\"\n"
                            "  row 0: \"\" | \"C:\\\\a \\\"b\\\"\"\n"
                            "  row 1: \"x\" | \"\"\n");
    auto view = host->control("Dirs");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->header, (std::vector<std::string>{"SKP", "At"}));
    EXPECT_EQ(view->rows.size(), 2u);
}

// Reads a PNG's size from its header; false when it is no PNG.
bool pngSize(const std::string &path, int &width, int &height)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char *>(header), sizeof header))
        return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    auto big = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    width = big(16);
    height = big(20);
    return true;
}

TEST_F(HostTest, SnapshotWritesTheTopmostPanelsPictureAsAPng)
{
    start(buildPanel);
    char directory[MAX_PATH];
    GetTempPathA(sizeof directory, directory);
    std::string path = std::string(directory) + "layoutsim_snapshot_test.png";
    std::remove(path.c_str());
    ASSERT_TRUE(host->snapshot(path));
    int width = 0, height = 0;
    ASSERT_TRUE(pngSize(path, width, height));
    auto panel = host->topPanel();
    EXPECT_EQ(width, panel->w + 4 + 2) << "the panel, the window's edge and the frame";
    EXPECT_EQ(height, panel->h + 4 + 24 + 1) << "the panel, the edge, the title bar and the frame";
    std::remove(path.c_str());
    EXPECT_FALSE(host->snapshot("Q:\\no\\such\\dir\\x.png"));
    EXPECT_TRUE(host->failed());
}

}  // namespace
