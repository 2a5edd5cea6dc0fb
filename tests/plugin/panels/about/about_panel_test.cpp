// The About panel: its size and lines for the host's text height, its
// opening over the main panel, its keys, and the logo drawn from the
// module's data exactly as the picture in the repository.
#include "support/dirvane_session.h"

#include "plugin/panels/about/about_panel.h"
#include "plugin/panels/about/logo_image.h"
#include "plugin/state/plugin_state.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

constexpr const char *AboutTitle = "About Dirvane";

// Only the text height changes; the other options keep the host's defaults.
layoutsim::HostOptions WithTextHeight(int height)
{
    layoutsim::HostOptions options;
    options.textHeight = height;
    return options;
}

// The width the host gives a text on a panel.
int TextWidth(DirvaneSession &session, const std::string &text)
{
    // The lambda writes to this local by reference and the value is returned straight afterwards,
    // so the width is valid only because onUiThread finishes the lambda before it returns.
    int width = 0;
    session.Host().onUiThread(
        [&] { width = Drawing(*ActiveState)->textWidth(ActiveState->MainPanel, text.c_str()); });
    return width;
}

// The function returns a value, so it can use only EXPECT checks, since a fatal ASSERT needs a
// void function. Callers must therefore assert on the optional before they dereference it.
std::optional<layoutsim::PanelView> OpenAbout(DirvaneSession &session)
{
    EXPECT_TRUE(session.Host().click("About"));
    std::optional<layoutsim::PanelView> panel = session.Host().topPanel();
    EXPECT_TRUE(panel && panel->title == AboutTitle);
    return panel;
}

// The lines the panel drew, as (text, colour, x, y).
std::vector<std::tuple<std::string, int, int, int>> TextsOf(const layoutsim::PanelView &panel)
{
    // The tuples have the same order of fields as those built by at() in the size test, so the two
    // can be compared directly.
    std::vector<std::tuple<std::string, int, int, int>> texts;
    for (const layoutsim::DrawnText &text : panel.drawing.texts)
        texts.emplace_back(text.text, text.colour, text.x, text.y);
    return texts;
}

// Expected results for one text height. With 15 the content height S is 9 x 15 + 10 = 145, the
// first line is at 51 / 2 = 25 and the panel is 245 high. With 20, S is 190, the first line is at
// 10 and the panel is 240 high.
struct SizeCase {
    int textHeight;
    int height;
    int top; // the first line's y
};

class AboutSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(AboutSizes, FitTheLinesAndTheLogoForTheHostsTextHeight)
{
    const SizeCase &c = GetParam();
    DirvaneSession session(WithTextHeight(c.textHeight));
    session.Start();
    const std::optional<layoutsim::PanelView> panel = OpenAbout(session);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->h, c.height);
    int widest = 0;
    for (const layoutsim::DrawnText &text : panel->drawing.texts)
        widest = std::max(widest, TextWidth(session, text.text));
    // The width is the 100 pixels of the logo, the widest drawn line and 20 more, so the longest
    // text decides how wide the panel gets.
    EXPECT_EQ(panel->w, 100 + widest + 20);

    const int th = c.textHeight;
    // Taking 120 off the width leaves exactly the widest line, so that line starts at x 110 and
    // the shorter ones are centred beside it.
    const int area = panel->w - 120;
    auto at = [&](const std::string &text, int colour, int y) {
        // Both halves are rounded down before the subtraction. For an area of 200 and a text of
        // 101 that gives 100 - 50 = 50, while halving the difference of 99 would give 49, so the
        // form of the expression matters.
        return std::make_tuple(text, colour, 110 + (area / 2 - TextWidth(session, text) / 2), y);
    };
    const int top = c.top;
    // Each divider takes one line and 5 extra pixels, hence the + 5 after the first and + 10 after
    // the second. For height 15 and top 25 the texts are at y 25, 55, 90, 105, 140 and 155.
    EXPECT_THAT(TextsOf(*panel),
                ElementsAre(at("Dirvane " DIRVANE_VERSION_TEXT, 4146, top), at("Content Directory Switcher/Manager for Lightwave 3D", 4139, top + 2 * th),
                            at(DIRVANE_SOURCE_DATE, 4139, top + 4 * th + 5), at("Copyright (c) 2026 the Dirvane authors", 4139, top + 5 * th + 5),
                            at("https://dirvane.org", 4139, top + 7 * th + 10),
                            at("support@dirvane.org", 4139, top + 8 * th + 10)));
    // The two grooves: under the description and under the copyright line.
    std::vector<int> grooves;
    // The filter keeps only black boxes inset 10 pixels from both ends of the text area, which
    // starts at 110 and is as wide as the area. For height 15 they lie at y 78 and 128.
    for (const layoutsim::DrawnBox &box : panel->drawing.boxes)
        if (box.r == 0 && box.g == 0 && box.b == 0 && box.x == 120 && box.w == area - 20)
            grooves.push_back(box.y);
    EXPECT_THAT(grooves, ElementsAre(top + 3 * th + 8, top + 6 * th + 5 + 8));
}

// Nine lines' worth (six texts, a blank, two dividers): S = 9 th + 10.
INSTANTIATE_TEST_SUITE_P(TextHeights, AboutSizes,
                         ::testing::Values(SizeCase{15, 245, (200 - 145 - 4) / 2}, SizeCase{20, 240, 10}));

TEST(AboutPanel, ATableTallerThanTheLogoGrowsThePanelAndLowerCaseTagsAreTags)
{
    DirvaneSession session;
    session.Start();
    std::vector<const char *> lines = {"<yellow>", "Title", "<vtab>", "<Black>", "<hdiv>"};
    for (int i = 0; i < 12; ++i)
        lines.push_back("A line of the table");
    // The panel receives only a pointer to the first line and no count, so the null entry is what
    // ends the table.
    lines.push_back(nullptr);
    int width = 0, height = 0;
    session.Host().onUiThread([&] {
        // The panel is built, measured and destroyed inside one lambda on the UI thread. Its
        // handle must be read before the lambda ends, because the object goes out of scope there.
        const AboutPanel about(*ActiveState, "Test", lines.data(), ActiveState->MainPanel, false);
        width = GetPanelInt(*ActiveState, about.Handle(), PAN_W);
        height = GetPanelInt(*ActiveState, about.Handle(), PAN_H);
    });
    // 13 text lines, a blank and a divider: S = 15 x 15 + 5 = 230, taller
    // than the logo; the tags add no width and no line of their own.
    EXPECT_EQ(height, 230 + 5 + 45);
    EXPECT_EQ(width, 100 + std::max(TextWidth(session, "Title"), TextWidth(session, "A line of the table")) + 20);
}

TEST(AboutPanel, OpensCentredOverTheMainPanelWhereverItWasMoved)
{
    DirvaneSession session;
    session.Start();
    ASSERT_TRUE(session.Host().movePanel(41, 67));
    // The main panel is captured after the move and before About opens, because from then on
    // topPanel() returns the About panel.
    const layoutsim::PanelView main = *session.Host().topPanel();
    const std::optional<layoutsim::PanelView> about = OpenAbout(session);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->x, main.x + (main.w / 2 - about->w / 2));
    EXPECT_EQ(about->y, main.y + (main.h / 2 - about->h / 2));
}

TEST(AboutPanel, ReturnClosesItAndOtherKeysDoNot)
{
    DirvaneSession session;
    session.Start();
    for (const unsigned short closing : {static_cast<unsigned short>(KEY_RETURN),
                                         static_cast<unsigned short>(KEY_KEYPAD_ENTER), static_cast<unsigned short>(13)}) {
        // The closing key of the previous round shut the panel, so each round opens it again. The
        // other keys are tried first, while the panel must still be on top.
        ASSERT_TRUE(OpenAbout(session));
        for (const unsigned short other : {static_cast<unsigned short>('a'), static_cast<unsigned short>(27),
                                           static_cast<unsigned short>(KEY_F1)}) {
            ASSERT_TRUE(session.Host().key(other));
            EXPECT_EQ(session.Host().topPanel()->title, AboutTitle) << other;
        }
        ASSERT_TRUE(session.Host().key(closing));
        EXPECT_NE(session.Host().topPanel()->title, AboutTitle) << closing;
    }
    EXPECT_FALSE(session.Host().failed());
}

TEST(AboutPanel, ARefusedPanelIsReportedAndTheManagerGoesOn)
{
    layoutsim::HostOptions options;
    // Only the About panel's title starts with this word, so the main panel still opens and the
    // button can be clicked.
    options.failPanelPrefix = "About";
    DirvaneSession session(options);
    session.Start();
    ASSERT_TRUE(session.Host().click("About"));
    EXPECT_THAT(session.Host().transcript(),
                ::testing::Contains("message: Dirvane Error:  The About panel could not be opened"));
    // rfind with position 0 can match only at the very start, so 0 means that the title begins
    // with "Dirvane". The title "About Dirvane" would give npos and fail.
    EXPECT_EQ(session.Host().topPanel()->title.rfind("Dirvane", 0), 0u);
}

TEST(AboutLogo, IsDrawnPixelForPixelAsThePictureInTheRepository)
{
    int width = 0, height = 0, channels = 0;
    // The last argument makes the loader return three bytes a pixel whatever the file holds, which
    // the index calculation below relies on. The file's own channel count goes to channels and is
    // not used.
    unsigned char *picture = stbi_load(DIRVANE_LOGO_PNG, &width, &height, &channels, 3);
    ASSERT_NE(picture, nullptr) << DIRVANE_LOGO_PNG;
    ASSERT_EQ(width, 100);
    ASSERT_EQ(height, 200);
    DirvaneSession session;
    session.Start();
    const std::optional<layoutsim::PanelView> about = OpenAbout(session);
    ASSERT_TRUE(about);
    // 100 x 200 pixels make 20000, so a skipped pixel or one drawn twice changes the count even if
    // every colour is right.
    ASSERT_EQ(about->drawing.pixels.size(), 20000u);
    int mismatches = 0;
    for (const layoutsim::DrawnPixel &pixel : about->drawing.pixels) {
        // The logo is drawn 3 pixels in from the left and the top, so that offset comes off first.
        // The pixel at (33, 30) is column 30 of row 27, which is pixel 2730 and starts at byte
        // 8190 of the picture.
        const unsigned char *expected = picture + ((pixel.y - 3) * 100 + (pixel.x - 3)) * 3;
        mismatches += pixel.r != expected[0] || pixel.g != expected[1] || pixel.b != expected[2];
    }
    EXPECT_EQ(mismatches, 0);
    // Pixel 2730 (row 27, column 30) has two bytes in the first block and one in the second.
    const layoutsim::DrawnPixel &spanning = about->drawing.pixels[2730];
    // Looking up the pixel by index works only if the logo is drawn row by row from the left. The
    // position check proves that before the blue byte, the one from the second block, is compared.
    EXPECT_EQ(std::make_pair(spanning.x, spanning.y), std::make_pair(33, 30));
    EXPECT_EQ(spanning.b, picture[2730 * 3 + 2]);
    stbi_image_free(picture);
}

TEST(LogoImage, ReadsOneStreamThroughItsBlocks)
{
    // Two blocks of 4 bytes hold two pixels of 3 bytes and two spare bytes;
    // the second pixel starts in the first block and ends in the second.
    const unsigned char first[4] = {1, 2, 3, 4};
    const unsigned char second[4] = {5, 6, 7, 8};
    const unsigned char *const blocks[2] = {first, second};
    const LogoImage image(blocks, 4, 2, 2, 1, 3);
    // Pixel (1, 0) takes byte 4 from the first block and bytes 5 and 6 from the second. Column 2
    // is past the two-pixel width and must give black, although the spare bytes 7 and 8 are there
    // to be read.
    const Rgb a = image.Pixel(0, 0), b = image.Pixel(1, 0), outside = image.Pixel(2, 0);
    EXPECT_EQ(std::make_tuple(a.Red, a.Green, a.Blue), std::make_tuple(1, 2, 3));
    EXPECT_EQ(std::make_tuple(b.Red, b.Green, b.Blue), std::make_tuple(4, 5, 6));
    EXPECT_EQ(std::make_tuple(outside.Red, outside.Green, outside.Blue), std::make_tuple(0, 0, 0));
}

} // namespace
