// The drawing operations of "LWPanelServices": the plug-in draws in panel
// coordinates; each operation is recorded and, while the panel is open,
// painted into its picture.
#include "control_services.h"
#include "host_geometry.h"
#include "host_state.h"

namespace layoutsim {

namespace {

void paint(HostPanel &panel, const std::function<void(Image &, int, int)> &work)
{
    if (!panel.open || !panel.picture)
        return;
    panel.picture->setClip(panel.client);
    work(*panel.picture, panel.originX, panel.originY);
    panel.picture->clearClip();
}

Rgb rgbOf(int r, int g, int b)
{
    auto channel = [](int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); };
    return {channel(r), channel(g), channel(b)};
}

void rgbPixel(PanelID id, int r, int g, int b, int x, int y)
{
    withPanel(id, "draw pixel", [&](HostState *host, HostPanel *panel) {
        host->recordDrawing(*panel, x, y, [&](DrawingRecord &record) { record.pixels.push_back({r, g, b, x, y}); });
        paint(*panel, [&](Image &image, int ox, int oy) { image.pixel(ox + x, oy + y, rgbOf(r, g, b)); });
    });
}

void rgbBox(PanelID id, int r, int g, int b, int x, int y, int w, int h)
{
    withPanel(id, "draw box", [&](HostState *host, HostPanel *panel) {
        host->recordDrawing(*panel, x, y, [&](DrawingRecord &record) { record.boxes.push_back({r, g, b, x, y, w, h}); });
        paint(*panel, [&](Image &image, int ox, int oy) { image.fill({ox + x, oy + y, w, h}, rgbOf(r, g, b)); });
    });
}

void drawText(PanelID id, const char *text, int colour, int x, int y)
{
    withPanel(id, "draw text", [&](HostState *host, HostPanel *panel) {
        std::string line = text ? text : "";
        host->recordDrawing(*panel, x, y, [&](DrawingRecord &record) { record.texts.push_back({colour, x, y, line}); });
        paint(*panel, [&](Image &image, int ox, int oy) {
            host->font.draw(image, line, ox + x, oy + y, paletteColour(colour));
        });
    });
}

int textWidth(PanelID, const char *text)
{
    HostState *host = activeHost();
    if (!host || !text)
        return 0;
    return host->font.textWidth(text);
}

const DisplayMetrics *displayMetrics()
{
    static DisplayMetrics metrics{};
    if (HostState *host = activeHost())
        metrics = {host->options.screenWidth, host->options.screenHeight, kTextHeight};
    return &metrics;
}

const DrawServices kDrawServices = {&rgbPixel, &rgbBox, &drawText, &textWidth, &displayMetrics};

}  // namespace

const DrawServices *drawServicesTable()
{
    return &kDrawServices;
}

}  // namespace layoutsim
