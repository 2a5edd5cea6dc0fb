/*
 * Supplies the geometry, fill and text shared by the status bars. The background has to be drawn
 * before the text, which it would otherwise cover.
 */
#include "plugin/view/message_bar.h"

BarArea BarAreaOf(const HostServices &host, ControlID canvas)
{
    return {GetControlInt(host, canvas, CTL_HOT_X), GetControlInt(host, canvas, CTL_HOT_Y),
            GetControlInt(host, canvas, CTL_HOT_W), GetControlInt(host, canvas, CTL_HOT_H)};
}

void DrawBarBackground(const HostServices &host, PanelID panel, const BarArea &area, BarColour colour)
{
    if (const DrawServices *drawing = Drawing(host))
        drawing->drawRGBBox(panel, colour.Red, colour.Green, colour.Blue, area.X, area.Y + 1, area.W, area.H - 2);
}

void DrawBarText(const HostServices &host, PanelID panel, const BarArea &area, const char *text, int colour)
{
    DrawHostText(host, panel, text, colour, area.X + 3, area.Y + 2);
}
