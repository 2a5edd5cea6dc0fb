/*
 * Draws a groove as three stacked boxes, the outer two one pixel shorter at each end than the
 * black one.
 */
#include "plugin/view/divider.h"

#include <algorithm>

void DrawDivider(PanelID panel, const DrawServices *drawing, int x, int y, int width, int height)
{
    if (!drawing)
        return;
    // Integer division gives 3 for a height of 9 but 0 for 1 or 2, which is raised to 1 so that
    // the lines still show.
    const int thickness = std::max(height / 3, 1);
    drawing->drawRGBBox(panel, 100, 100, 100, x + 1, y - 1, width - 2, thickness);
    drawing->drawRGBBox(panel, 0, 0, 0, x, y, width, thickness);
    drawing->drawRGBBox(panel, 200, 200, 200, x + 1, y + 1, width - 2, thickness);
}

void DrawDividerUnder(PluginState &state, PanelID panel, ControlID control)
{
    const int y = GetControlInt(state, control, CTL_Y) + GetControlInt(state, control, CTL_H) + 3;
    DrawDivider(panel, Drawing(state), 0, y, GetPanelInt(state, panel, PAN_W), 1);
}
