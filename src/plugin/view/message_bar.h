// The one-line message canvases of the panels: a coloured bar with a text.
#ifndef DIRVANE_MESSAGE_BAR_H
#define DIRVANE_MESSAGE_BAR_H

#include "plugin/host/host_services.h"

struct BarColour {
    int Red, Green, Blue;
};

// The grey of an idle or running bar, the blue of success and progress, the
// red of a failure.
inline constexpr BarColour IdleGrey{132, 130, 132};
inline constexpr BarColour SuccessBlue{0, 60, 150};
inline constexpr BarColour FailureRed{175, 0, 0};

// The canvas's hot area, where its bar is drawn.
struct BarArea {
    int X, Y, W, H;
};
BarArea BarAreaOf(const HostServices &host, ControlID canvas);

// Fills the bar's background, one pixel in from its top and bottom.
void DrawBarBackground(const HostServices &host, PanelID panel, const BarArea &area, BarColour colour);

// Draws the text at the bar's left, in a host palette colour.
void DrawBarText(const HostServices &host, PanelID panel, const BarArea &area, const char *text, int colour);

#endif
