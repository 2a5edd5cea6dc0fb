// The drawing table of "LWPanelServices": the plug-in draws in panel
// coordinates; each operation is recorded and, while the panel is open,
// painted into its picture.  Colour arguments are palette codes or packed
// RGB; the RGB entries take the channels one by one.
#include "colours.h"
#include "control_chrome.h"
#include "host_geometry.h"
#include "host_state.h"

namespace layoutsim {

namespace {

// What a drawing records and how it paints.
struct Paint {
    // What goes into the drawing record: the channels as plain numbers, or -1 for each when the
    // ink is not a plain colour.
    Colour recorded;
    Ink ink;
};

// Drawing into a panel that exists but is not open is an error; nothing is drawn.
bool drawable(HostState &host, const HostPanel &panel, const char *operation)
{
    // The report and the answer go together, so callers simply stop on false without reporting
    // again.
    if (!panel.open)
        host.transcript.error(std::string(operation) + " \"" + panel.title + "\": drew into a panel that is not open");
    return panel.open;
}

// Runs the work on the panel's picture with the offset of panel coordinate (0, 0). Without an open
// panel or a picture it does nothing, so a drawing can be recorded without being painted.
void paintPicture(HostPanel &panel, const std::function<void(Image &, int, int)> &work)
{
    if (!panel.open || !panel.picture)
        return;
    // Limits the drawing to the client area, so a plug-in's coordinates cannot reach the title bar
    // or frame. The clip is cleared afterwards for whatever paints next.
    panel.picture->setClip(panel.client);
    work(*panel.picture, panel.originX, panel.originY);
    panel.picture->clearClip();
}

Paint rgbPaint(int r, int g, int b)
{
    // Only the ink is clamped; the record keeps the channels as given. For (300, -5, 128) the
    // record holds those numbers and the picture gets (255, 0, 128).
    auto channel = [](int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); };
    return {{r, g, b}, Rgb{channel(r), channel(g), channel(b)}};
}

// The paint of a colour argument, or an error report.
std::optional<Paint> colourPaint(HostState &host, const char *operation, int colour)
{
    std::optional<Ink> ink = inkOf(colour);
    if (!ink) {
        host.transcript.error(std::string(operation) + ": unknown colour " + std::to_string(colour));
        return std::nullopt;
    }
    // Such an ink has no single RGB value to record, so -1 stands in, which no channel of a plain
    // colour can be.
    if (ink->kind != Ink::Kind::Colour)
        return Paint{{-1, -1, -1}, *ink};
    return Paint{{ink->rgb.r, ink->rgb.g, ink->rgb.b}, *ink};
}

// The paint of a drawing call into the panel: a known colour and an open panel.
std::optional<Paint> drawingPaint(HostState &host, const HostPanel &panel, const char *operation, int colour)
{
    // The colour is checked first, so a call with an unknown colour into a closed panel reports
    // only the colour.
    std::optional<Paint> paint = colourPaint(host, operation, colour);
    if (paint && !drawable(host, panel, operation))
        return std::nullopt;
    return paint;
}

// Shared by the palette and RGB entries, which have checked the panel and made the paint. The
// record keeps panel coordinates and only the picture adds the origin: with the origin at (1, 24),
// pixel (5, 5) is painted at (6, 29).
void pixel(HostState &host, HostPanel &panel, const Paint &paint, int x, int y)
{
    const Colour &c = paint.recorded;
    host.recordDrawing(panel, x, y, [&](DrawingRecord &record) { record.pixels.push_back({c.r, c.g, c.b, x, y}); });
    paintPicture(panel, [&](Image &image, int ox, int oy) { image.pixel(ox + x, oy + y, paint.ink); });
}

// Works like pixel: the size is recorded and painted unchanged, and only the corner is shifted by
// the origin.
void box(HostState &host, HostPanel &panel, const Paint &paint, int x, int y, int w, int h)
{
    const Colour &c = paint.recorded;
    host.recordDrawing(panel, x, y,
                       [&](DrawingRecord &record) { record.boxes.push_back({c.r, c.g, c.b, x, y, w, h}); });
    paintPicture(panel, [&](Image &image, int ox, int oy) { image.fill({ox + x, oy + y, w, h}, paint.ink); });
}

void HOST_CALL drawPixel(PanelID id, int colour, int x, int y)
{
    withPanel(id, "draw pixel", [&](HostState *host, HostPanel *panel) {
        if (std::optional<Paint> paint = drawingPaint(*host, *panel, "draw pixel", colour))
            pixel(*host, *panel, *paint, x, y);
    });
}

void HOST_CALL drawRGBPixel(PanelID id, int r, int g, int b, int x, int y)
{
    withPanel(id, "draw RGB pixel",
              [&](HostState *host, HostPanel *panel) {
                  // Any three channel values make a paint, so only the panel needs checking here.
                  if (drawable(*host, *panel, "draw RGB pixel"))
                      pixel(*host, *panel, rgbPaint(r, g, b), x, y);
              });
}

void HOST_CALL drawLine(PanelID id, int colour, int x, int y, int x2, int y2)
{
    withPanel(id, "draw line", [&](HostState *host, HostPanel *panel) {
        std::optional<Paint> paint = drawingPaint(*host, *panel, "draw line", colour);
        if (!paint)
            return;
        const Colour &c = paint->recorded;
        // The start point alone is passed as the drawing's position; the record itself holds both
        // ends.
        host->recordDrawing(*panel, x, y,
                            [&](DrawingRecord &record) { record.lines.push_back({c.r, c.g, c.b, x, y, x2, y2}); });
        paintPicture(*panel,
                     [&](Image &image, int ox, int oy) { image.line(ox + x, oy + y, ox + x2, oy + y2, paint->ink); });
    });
}

void HOST_CALL drawBox(PanelID id, int colour, int x, int y, int w, int h)
{
    withPanel(id, "draw box", [&](HostState *host, HostPanel *panel) {
        if (std::optional<Paint> paint = drawingPaint(*host, *panel, "draw box", colour))
            box(*host, *panel, *paint, x, y, w, h);
    });
}

void HOST_CALL drawRGBBox(PanelID id, int r, int g, int b, int x, int y, int w, int h)
{
    withPanel(id, "draw RGB box",
              [&](HostState *host, HostPanel *panel) {
                  if (drawable(*host, *panel, "draw RGB box"))
                      box(*host, *panel, rgbPaint(r, g, b), x, y, w, h);
              });
}

void HOST_CALL drawBorder(PanelID id, int indent, int x, int y, int w, int h)
{
    withPanel(id, "draw border", [&](HostState *host, HostPanel *panel) {
        if (!drawable(*host, *panel, "draw border"))
            return;
        host->recordDrawing(*panel, x, y,
                            [&](DrawingRecord &record) { record.borders.push_back({indent, x, y, w, h}); });
        paintPicture(*panel, [&](Image &image, int ox, int oy) {
            // A height of 0 asks for a divider, for which indent has no effect. Otherwise any
            // indent other than 0 gives a sunken frame.
            if (h == 0)
                drawGroove(image, ox + x, oy + y, w);
            else
                drawBorderChrome(image, {ox + x, oy + y, w, h}, indent != 0);
        });
    });
}

// The width depends only on the host's font, so the panel ID is ignored and no panel needs to be
// open. Without an active host or a text the answer is 0.
int HOST_CALL textWidth(PanelID, const char *text)
{
    HostState *host = activeHost();
    if (!host || !text)
        return 0;
    int width = 0;
    host->guarded("text width", [&] { width = host->font.textWidth(host->fromPlugin(text, "text width")); });
    return width;
}

void HOST_CALL drawText(PanelID id, const char *text, int colour, int x, int y)
{
    withPanel(id, "draw text", [&](HostState *host, HostPanel *panel) {
        std::optional<Paint> paint = drawingPaint(*host, *panel, "draw text", colour);
        if (!paint)
            return;
        // The text is taken over once, so the record and the picture show the same string.
        std::string line = host->fromPlugin(text, "draw text");
        // Unlike the other drawings, a text records the colour argument itself and not its
        // channels.
        host->recordDrawing(*panel, x, y, [&](DrawingRecord &record) { record.texts.push_back({colour, x, y, line}); });
        paintPicture(*panel,
                     [&](Image &image, int ox, int oy) { host->font.draw(image, line, ox + x, oy + y, paint->ink); });
    });
}

const DisplayMetrics *HOST_CALL displayMetrics()
{
    constexpr int kColourDepth = 24;
    // Static, because the plug-in gets a pointer that must outlive this call. Each call with an
    // active host refills the same object, so earlier pointers see the new values too; before the
    // first such call all fields are 0.
    static DisplayMetrics metrics{};
    if (HostState *host = activeHost()) {
        const ModuleTime::Turn turn = host->moduleTime.inHost();
        // The number of colours follows from the depth: 1 << 24 is 16777216.
        metrics = {host->options.screenWidth, host->options.screenHeight, 1, 1, 1 << kColourDepth, kColourDepth,
                   host->options.textHeight, host->font.ascent()};
    }
    return &metrics;
}

}  // namespace

DrawServices drawServicesTable()
{
    // The entries are matched to the table's members by position, so their order must follow the
    // declaration of DrawServices.
    return {&drawPixel,  &drawRGBPixel, &drawLine, &drawBox, &drawRGBBox,
            &drawBorder, &textWidth,    &drawText, &displayMetrics};
}

}  // namespace layoutsim
