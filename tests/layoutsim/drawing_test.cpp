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
using ::testing::HasSubstr;

namespace {

// Runs small plug-in functions against the simulated host and checks what it recorded and painted.
// Each test passes start a function that builds a panel; where that function ends in a blocking
// open, the test body goes on while the panel waits for the user, clicks buttons and reads
// controls, the "show" text, pixels or a PNG. The callbacks have no captures, so they share the
// panel, canvas and status text through globals, which have to be set before a callback uses them.
PanelID g_panel = nullptr;
ControlID g_canvas = nullptr;
// Outlives a single test, so a panel whose first text matters has to set it again, as buildPanel
// does.
std::string g_status = "Welcome";

void HOST_CALL drawStatus(ControlID canvas, void *, int)
{
    // The position comes from the host on each call, so the drawing follows the layout. A canvas
    // at 4,28 of 200 x 18 gets a box at 4,29 of 200 x 16, one pixel short at top and bottom, and
    // its text at 7,30.
    int x = plugin().get(canvas, CTL_HOT_X), y = plugin().get(canvas, CTL_HOT_Y);
    int w = plugin().get(canvas, CTL_HOT_W), h = plugin().get(canvas, CTL_HOT_H);
    plugin().panels->drawFuncs->drawRGBBox(g_panel, 175, 0, 0, x, y + 1, w, h - 2);
    plugin().panels->drawFuncs->drawText(g_panel, g_status.c_str(), COLOUR_TEXT_YELLOW, x + 3, y + 2);
}

void HOST_CALL setStatus(ControlID, void *)
{
    g_status = "Dir \"C:\\x\" set";
    // Draws straight from the event, outside the host's own redraw. The arguments are those of a
    // draw callback, but drawStatus uses only the canvas.
    drawStatus(g_canvas, nullptr, DRAW_REFRESH);
}

int buildPanel(PluginSide &p)
{
    g_status = "Welcome";
    g_panel = p.create("Drawing");
    p.onEvent(p.addButton(g_panel, "Set"), setStatus);
    ControlDesc area{};
    // The height is given as 0; the host still makes the canvas 18 pixels high, as the "show" test
    // expects.
    area.area = {DESC_AREA, 200, 0};
    g_canvas = p.add(g_panel, "CanvasControl", area, "");
    p.setPointer(g_canvas, CTL_USER_DRAW, (void *)drawStatus);
    // The unary plus turns the lambda into a plain function pointer, which can then be cast to
    // void *; a lambda object cannot. This box at y=50 belongs to the panel, so the tests can tell
    // the two records apart.
    p.panelSetPointer(g_panel, PAN_USER_DRAW, (void *)+[](PanelID panel, void *, int) {
        plugin().panels->drawFuncs->drawRGBBox(panel, 0, 0, 0, 0, 50, 100, 1);
    });
    // Blocks until the panel closes, so controls and callbacks have to be in place by now.
    p.panels->open(g_panel, PANEL_OPEN_BLOCKING);
    return 0;
}

TEST_F(HostTest, ACanvasRecordHoldsItsLastDrawingAndDirectDrawsFollow)
{
    start(buildPanel);
    // "#2" is the second control added: the button is #1, the canvas #2.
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
    // Fetched again so that the checks see the state after the click. One text, not two, shows
    // that a redraw replaces the canvas's record and does not add to it.
    canvas = host->control("#2");
    ASSERT_EQ(canvas->drawing.texts.size(), 1u) << "the host redraws the canvas after the action";
    EXPECT_EQ(canvas->drawing.texts[0].text, "Dir \"C:\\x\" set");
}

// At file scope because the draw callback cannot capture; the test resets it before the panel is
// created.
int g_panelDrawings = 0;

TEST_F(HostTest, APanelIsDrawnWhenItOpensAndAgainOnlyAfterAChange)
{
    start([](PluginSide &p) {
        g_panelDrawings = 0;
        PanelID panel = p.create("Counted");
        p.addButton(panel, "Press");
        p.panelSetPointer(panel, PAN_USER_DRAW, (void *)+[](PanelID, void *, int) { ++g_panelDrawings; });
        p.panels->open(panel, PANEL_OPEN_BLOCKING);
        return 0;
    });
    EXPECT_EQ(g_panelDrawings, 1) << "nothing changed between its opening and the wait for the user";
    // The button has no event callback, yet pressing it counts as an action and brings a second
    // drawing.
    ASSERT_TRUE(host->click("Press"));
    EXPECT_EQ(g_panelDrawings, 2) << "an action may change what the panel shows";
}

TEST_F(HostTest, AnActionRecordKeepsEveryDrawingOfTheLastActionInOrder)
{
    start([](PluginSide &p) {
        g_panel = p.create("Steps");
        // The event uses g_canvas, which is assigned only further down. That works because the
        // event runs on a click, after the panel has opened.
        p.onEvent(p.addButton(g_panel, "Run"), [](ControlID, void *) {
            for (const char *step : {"1 of 3", "2 of 3", "3 of 3"}) {
                g_status = step;
                drawStatus(g_canvas, nullptr, DRAW_REFRESH);
            }
        });
        p.addButton(g_panel, "Idle");
        ControlDesc area{};
        area.area = {DESC_AREA, 200, 0};
        g_canvas = p.add(g_panel, "CanvasControl", area, "");
        p.setPointer(g_canvas, CTL_USER_DRAW, (void *)drawStatus);
        p.panels->open(g_panel, PANEL_OPEN_BLOCKING);
        return 0;
    });
    // Reduces a record to its texts, so that one comparison checks content, number and order.
    auto texts = [](const layoutsim::DrawingRecord &record) {
        std::vector<std::string> shown;
        for (const layoutsim::DrawnText &text : record.texts)
            shown.push_back(text.text);
        return shown;
    };
    EXPECT_TRUE(host->control("#3")->actionDrawing.texts.empty()) << "no action ran yet";
    ASSERT_TRUE(host->click("Run"));
    auto canvas = host->control("#3");
    EXPECT_EQ(texts(canvas->actionDrawing), (std::vector<std::string>{"1 of 3", "2 of 3", "3 of 3"}))
        << "without the host's redraw after the action";
    EXPECT_EQ(canvas->actionDrawing.boxes.size(), 3u);
    // The host's redraw after the action replaced this record, and g_status still holds the last
    // step, so one text remains while actionDrawing keeps all three.
    EXPECT_EQ(texts(canvas->drawing), (std::vector<std::string>{"3 of 3"}));
    ASSERT_TRUE(host->click("Idle"));
    canvas = host->control("#3");
    EXPECT_TRUE(canvas->actionDrawing.texts.empty()) << "the next action starts a new record";
    EXPECT_EQ(texts(canvas->drawing), (std::vector<std::string>{"3 of 3"}));
}

TEST_F(HostTest, ShowListsThePanelItsControlsListsAndCanvases)
{
    start([](PluginSide &p) {
        buildPanel(p);
        return 0;
    });
    std::string shown = host->show();
    // The panel is centred: 693 + 214 + 693 = 1600 and 572 + 56 + 572 = 1200. Boxes are written
    // with their red, green and blue, a text with its raw colour number. The panel's own box at
    // y=50 is not listed.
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
        PanelID panel = p.create("List");
        ControlDesc list{};
        // Three function pointers drive the list: the number of rows, the text of a cell and the
        // width of a column. Width 0 for column 2 ends the columns, so the cell function is asked
        // for columns 0 and 1 only, all its array has.
        list.multiList = {DESC_MULTI_LIST, 200, 3, 0, [](void *) { return 2; },
                          [](void *, int row, int column) {
                              static const char *cells[3][2] = {{"SKP", "At"}, {"", "C:\\a \"b\""}, {"x", ""}};
                              // The host asks for the header as row -1, so the array is shifted by
                              // one: row -1 reads cells[0] and row 1 reads cells[2].
                              return cells[row + 1][column];
                          },
                          [](void *, int column) { return column < 2 ? 60 : 0; }};
        p.add(panel, "MultiListBoxControl", list, "Dirs");
        p.panels->open(panel, PANEL_OPEN_BLOCKING);
        return 0;
    });
    // Backslashes and quotes are escaped in the output, so a cell that contains quotes can still
    // be told from the end of its text.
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

// One call of each drawing entry, inside a 200 x 110 canvas at (4, 0).
void HOST_CALL drawEveryEntry(ControlID, void *, int)
{
    const DrawServices &d = *plugin().panels->drawFuncs;
    d.drawPixel(g_panel, COLOUR_HIGHLIGHT, 10, 5);
    d.drawRGBPixel(g_panel, 10, 20, 30, 11, 5);
    d.drawPixel(g_panel, PACKED_RGB(10, 20, 30), 12, 5);
    d.drawLine(g_panel, PACKED_RGB(200, 0, 0), 10, 10, 50, 10);
    d.drawBox(g_panel, COLOUR_BLACK, 10, 20, 30, 10);
    d.drawRGBBox(g_panel, 0, 0, 255, 50, 20, 30, 10);
    // Has to follow the blue box, since it inverts what is already painted there: 0,0,255 becomes
    // 255,255,0.
    d.drawBox(g_panel, COLOUR_INVERT, 50, 20, 10, 10);
    d.drawBorder(g_panel, 1, 10, 40, 60, 20);
    // Height 0 gives a groove, two lines at y=70 and y=71, instead of a frame.
    d.drawBorder(g_panel, 0, 10, 70, 100, 0);
    d.drawText(g_panel, "Hi", PACKED_RGB(0, 128, 0), 10, 80);
}

TEST_F(HostTest, EveryDrawingEntryIsRecordedAndPainted)
{
    start([](PluginSide &p) {
        g_panel = p.create("Paint");
        ControlDesc area{};
        area.area = {DESC_AREA, 200, 110};
        p.setPointer(p.add(g_panel, "CanvasControl", area, ""), CTL_USER_DRAW, (void *)drawEveryEntry);
        p.panels->open(g_panel, PANEL_OPEN_BLOCKING);
        return 0;
    });
    // The text groups the drawing by kind, boxes first, although the pixels were drawn first;
    // calls of one kind keep their order. An inverting box has no colour of its own and shows
    // -1,-1,-1. The text's 16777344 is 16777216 + 128, the packed form of green 128.
    EXPECT_THAT(host->show(), HasSubstr("  box 0,0,0 10,20 30x10\n"
                                        "  box 0,0,255 50,20 30x10\n"
                                        "  box -1,-1,-1 50,20 10x10\n"
                                        "  pixel 236,236,236 10,5\n"
                                        "  pixel 10,20,30 11,5\n"
                                        "  pixel 10,20,30 12,5\n"
                                        "  line 200,0,0 10,10 50,10\n"
                                        "  border 1 10,40 60x20\n"
                                        "  border 0 10,70 100x0\n"
                                        "  text 16777344 10,80 \"Hi\"\n"));
    using layoutsim::Colour;
    const Colour highlight{236, 236, 236}, shadow{100, 100, 100};
    struct Case {
        int x, y;
        Colour colour;
        const char *what;
    } cases[] = {
        {10, 5, highlight, "palette pixel"},      {11, 5, {10, 20, 30}, "RGB pixel"},
        {12, 5, {10, 20, 30}, "packed pixel"},    {30, 10, {200, 0, 0}, "line"},
        {20, 25, {0, 0, 0}, "palette box"},       {70, 25, {0, 0, 255}, "RGB box"},
        {55, 25, {255, 255, 0}, "inverted box"},  {10, 40, shadow, "sunken border, top left"},
        {69, 59, highlight, "sunken border, bottom right"}, {50, 70, shadow, "groove, upper line"},
        {50, 71, highlight, "groove, lower line"},
    };
    // The records prove only that the calls arrived; these points prove the painting. The sunken
    // border at 10,40 of 60 x 20 ends at 10 + 60 - 1 = 69 and 40 + 20 - 1 = 59.
    for (const Case &c : cases)
        EXPECT_EQ(host->colourAt(c.x, c.y), c.colour) << c.what;
    // The text's edges blend into the grey background; green shows where it covers.
    bool textPainted = false;
    // Searches the area for a greenish pixel instead of naming one, as glyph shapes depend on the
    // font. Grey has equal parts, so blending it half and half with 0,128,0 leaves red and blue
    // equal and green 64 higher, above the limit of 40.
    for (int y = 80; y < 96; ++y)
        for (int x = 10; x < 30; ++x)
            if (std::optional<Colour> colour = host->colourAt(x, y))
                textPainted = textPainted || (colour->g > colour->r + 40 && colour->r == colour->b);
    EXPECT_TRUE(textPainted);
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, TextWidthAndDisplayMetricsFollowTheFontAndTheScreen)
{
    layoutsim::HostOptions options;
    options.screenWidth = 1280;
    options.screenHeight = 1024;
    start([](PluginSide &p) {
        PanelID panel = p.create("Metrics");
        int width = p.panels->drawFuncs->textWidth(panel, "Hi");
        // The checks run inside the plug-in function, which returns an int, so EXPECT is used: a
        // failing ASSERT returns without a value and would not compile here. No panel is opened,
        // so the function simply ends.
        EXPECT_GT(width, 0);
        EXPECT_EQ(p.panels->drawFuncs->textWidth(panel, "HiHi"), 2 * width);
        const DisplayMetrics &metrics = *p.panels->drawFuncs->dispMetrics();
        EXPECT_EQ((std::vector<int>{metrics.width, metrics.height, metrics.pixelX, metrics.pixelY,
                                    metrics.maxColours, metrics.depth, metrics.textHeight}),
                  (std::vector<int>{1280, 1024, 1, 1, 1 << 24, 24, 15}));
        EXPECT_GT(metrics.textAscent, 0);
        EXPECT_LT(metrics.textAscent, metrics.textHeight);
        return 0;
    }, options);
    EXPECT_FALSE(host->failed());
}

// Reads a PNG's size from its header; false when it is no PNG.
bool pngSize(const std::string &path, int &width, int &height)
{
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk name, then
    // width at 16 and height at 20.
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char *>(header), sizeof header))
        return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    // PNG stores numbers with the highest byte first, so they are put together byte by byte: 00 00
    // 00 DC gives 220.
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
    // GetTempPathA ends the path with a backslash, so the name can follow directly.
    std::string path = std::string(directory) + "layoutsim_snapshot_test.png";
    // Removes what an earlier run may have left, so that the file read below can only come from
    // this snapshot.
    std::remove(path.c_str());
    ASSERT_TRUE(host->snapshot(path));
    int width = 0, height = 0;
    ASSERT_TRUE(pngSize(path, width, height));
    auto panel = host->topPanel();
    // With the 214 x 56 panel of buildPanel this gives 214 + 4 + 2 = 220, and the height below 56
    // + 4 + 24 + 1 = 85.
    EXPECT_EQ(width, panel->w + 4 + 2) << "the panel, the window's edge and the frame";
    EXPECT_EQ(height, panel->h + 4 + 24 + 1) << "the panel, the edge, the title bar and the frame";
    std::remove(path.c_str());
    // A file that cannot be written must give false and also mark the host as failed. It comes
    // last because the host counts as failed from here on.
    EXPECT_FALSE(host->snapshot("Q:\\no\\such\\dir\\x.png"));
    EXPECT_TRUE(host->failed());
}

}  // namespace
