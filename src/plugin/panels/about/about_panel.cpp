/*
 * Shows the product's credits beside its logo in a panel that lives for one showing. The
 * constructor creates the host panel, has Measure walk the lines to find its size, registers the
 * object as the callbacks' user data and, if asked, runs the panel until it closes. Meanwhile the
 * host calls Draw, which paints through DrawLines, and Keys, which closes the panel on Return or
 * Enter. Measure and DrawLines walk the same lines with the same heights and share TopMargin, so a
 * change to one walk must be made in the other.
 */
#include "plugin/panels/about/about_panel.h"

#include "core/product/product.h"
#include "core/text/equal_ignoring_case.h"
#include "plugin/host/callback_guard.h"
#include "plugin/panels/about/about_lines.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/divider.h"

#include <algorithm>
#include <string>

namespace {

constexpr int TextMargin = 10;    // from the logo to the text area, and above the text
constexpr int SideMargins = 20;   // the text area's margins together
constexpr int BottomMargin = 45;  // below the content
constexpr int LogoInset = 3;      // the logo's distance from the panel's corner
constexpr int DividerExtra = 5;   // a divider is this much taller than a line
constexpr int OpenFlags = PANEL_OPEN_PASS_ALL_KEYS;

enum class LineKind { Yellow, Black, Blank, Divider, Text };

// A line counts as a tag only when the whole of it matches; anything else is shown as it stands.
LineKind KindOf(const char *line)
{
    if (EqualIgnoringCase(line, YellowTag))
        return LineKind::Yellow;
    if (EqualIgnoringCase(line, BlackTag))
        return LineKind::Black;
    if (EqualIgnoringCase(line, BlankLineTag))
        return LineKind::Blank;
    if (EqualIgnoringCase(line, DividerTag))
        return LineKind::Divider;
    return LineKind::Text;
}

// The keys that close the panel: Return as the host sends it, the keypad's
// Enter, and a plain carriage return.
bool ClosesThePanel(unsigned short key)
{
    return key == '\r' || key == KEY_RETURN || key == KEY_KEYPAD_ENTER;
}

} // namespace

AboutPanel::AboutPanel(const HostServices &host, const char *productName, const char *const *lines, PanelID parent,
                       bool openNow)
    : Host(host), Parent(parent), Lines(lines), Logo(DirvaneLogo())
{
    const std::string title = std::string("About ") + productName;
    // The panel must exist before Measure runs, since text widths are asked of it. When it is
    // refused, Panel stays null, nothing is opened and the destructor has nothing to destroy.
    Panel = Host.PanelServices->create(title.c_str(), nullptr);
    if (!Panel)
        return;
    int content = 0;
    int widest = 0;
    Measure(content, widest);
    SetPanelInt(Host, Panel, PAN_W, Logo.Width() + widest + SideMargins);
    SetPanelInt(Host, Panel, PAN_H, content + BottomMargin);
    // The callbacks find the object through this pointer, so it must outlive the open panel and
    // stay at one address; the class cannot be copied.
    SetPanelPointer(Host, Panel, PAN_USER_DATA, this);
    SetPanelPointer(Host, Panel, PAN_USER_DRAW, reinterpret_cast<void *>(&AboutPanel::Draw));
    SetPanelPointer(Host, Panel, PAN_USER_KEYS, reinterpret_cast<void *>(&AboutPanel::Keys));
    if (openNow)
        Open();
}

AboutPanel::~AboutPanel()
{
    if (Panel)
        Host.PanelServices->destroy(Panel);
}

int AboutPanel::TextHeight() const
{
    // Without drawing services or metrics the height is 0, so only dividers, at 5 each, add to the
    // text block.
    const DrawServices *drawing = Drawing(Host);
    const DisplayMetrics *metrics = drawing ? drawing->dispMetrics() : nullptr;
    return metrics ? metrics->textHeight : 0;
}

// The content's height (the text block, or the logo when taller) and the
// widest text line; the text block is centred beside a taller logo.
void AboutPanel::Measure(int &contentHeight, int &widest)
{
    const int lineHeight = TextHeight();
    int total = 0;
    widest = 0;
    for (const char *const *line = Lines; *line; ++line) {
        switch (KindOf(*line)) {
        case LineKind::Yellow:
        case LineKind::Black:
            break;
        case LineKind::Divider:
            total += lineHeight + DividerExtra;
            break;
        case LineKind::Blank:
            total += lineHeight;
            break;
        case LineKind::Text:
            total += lineHeight;
            widest = std::max(widest, HostTextWidth(Host, Panel, *line));
            break;
        }
    }
    TopMargin = TextMargin;
    contentHeight = total;
    // With a text height of 13, Dirvane's six text lines, one blank and two dividers make 9 * 13 +
    // 2 * 5 = 127. As 127 + 10 is below the logo's 200, TopMargin becomes (200 - 127 - 4) / 2 = 34
    // and the content height 200, for a panel 245 high.
    if (total + TextMargin < Logo.Height()) {
        TopMargin = (Logo.Height() - total - 4) / 2;
        contentHeight = Logo.Height();
    }
    // Takes effect only when the logo has not set the height: a total of 300 gives 305.
    if (total + DividerExtra > contentHeight)
        contentHeight = total + DividerExtra;
}

void AboutPanel::Open()
{
    int refX = 0, refY = 0, refW = 0, refH = 0;
    if (Parent) {
        refX = GetPanelInt(Host, Parent, PAN_X);
        refY = GetPanelInt(Host, Parent, PAN_Y);
        refW = GetPanelInt(Host, Parent, PAN_W);
        refH = GetPanelInt(Host, Parent, PAN_H);
    } else if (const DrawServices *drawing = Drawing(Host)) {
        const DisplayMetrics *metrics = drawing->dispMetrics();
        refW = metrics ? metrics->width : 0;
        refH = metrics ? metrics->height : 0;
    }
    // A parent at 100 and 640 wide, with a panel 380 wide, gives 100 + (320 - 190) = 230.
    const int x = refX + (refW / 2 - GetPanelInt(Host, Panel, PAN_W) / 2);
    const int y = refY + (refH / 2 - GetPanelInt(Host, Panel, PAN_H) / 2);
    // The position is set before opening, where the host takes it as the
    // place to open at, and again after, since a host may place a panel of
    // its own accord as it opens it.
    SetPanelInt(Host, Panel, PAN_X, x);
    SetPanelInt(Host, Panel, PAN_Y, y);
    Host.PanelServices->open(Panel, OpenFlags);
    SetPanelInt(Host, Panel, PAN_X, x);
    SetPanelInt(Host, Panel, PAN_Y, y);
    Host.PanelServices->handle(Panel, PANEL_EVENTS_UNTIL_CLOSED);
}

void AboutPanel::DrawLines() const
{
    const DrawServices *drawing = Drawing(Host);
    if (!drawing)
        return;
    for (int row = 0; row < Logo.Height(); ++row) {
        for (int column = 0; column < Logo.Width(); ++column) {
            const Rgb pixel = Logo.Pixel(column, row);
            drawing->drawRGBPixel(Panel, pixel.Red, pixel.Green, pixel.Blue, LogoInset + column, LogoInset + row);
        }
    }
    const int lineHeight = TextHeight();
    const int areaX = Logo.Width() + TextMargin;
    const int areaWidth = GetPanelInt(Host, Panel, PAN_W) - Logo.Width() - SideMargins;
    int y = TopMargin;
    int colour = COLOUR_TEXT_BLACK;
    for (const char *const *line = Lines; *line; ++line) {
        switch (KindOf(*line)) {
        case LineKind::Yellow:
            colour = COLOUR_TEXT_YELLOW;
            break;
        case LineKind::Black:
            colour = COLOUR_TEXT_BLACK;
            break;
        case LineKind::Blank:
            y += lineHeight;
            break;
        case LineKind::Divider:
            DrawDivider(Panel, drawing, areaX + TextMargin, y + 8, areaWidth - SideMargins, 1);
            y += lineHeight + DividerExtra;
            break;
        case LineKind::Text: {
            const int width = HostTextWidth(Host, Panel, *line);
            DrawHostText(Host, Panel, *line, colour, areaX + (areaWidth / 2 - width / 2), y);
            y += lineHeight;
            break;
        }
        }
    }
}

void HOST_CALL AboutPanel::Draw(PanelID, void *userData, int)
{
    if (const auto *about = static_cast<const AboutPanel *>(userData))
        Guarded([&] { about->DrawLines(); });
}

int HOST_CALL AboutPanel::Keys(PanelID, void *userData, unsigned short key)
{
    auto *about = static_cast<AboutPanel *>(userData);
    if (!about || !ClosesThePanel(key))
        return 0;
    about->Host.PanelServices->close(about->Panel);
    return 1;
}

void HOST_CALL ShowAbout(ControlID, void *)
{
    WithActiveState([](PluginState &state) {
        // The constructor runs the panel's whole showing, so the test below is reached once the
        // user has closed it; leaving the scope destroys the panel.
        const AboutPanel about(state, ProductName, AboutLines, state.MainPanel, true);
        if (!about.Created())
            ShowError(state, "Dirvane Error:  The About panel could not be opened", nullptr);
    });
}
