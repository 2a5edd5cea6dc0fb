#ifndef DIRVANE_DIVIDER_H
#define DIRVANE_DIVIDER_H

#include "layout/host_interface.h"

// A horizontal groove: dark grey, black and light grey lines, each a third
// of the height thick (at least one pixel).
void DrawDivider(PanelID panel, const DrawServices *drawing, int x, int y, int width, int height);

#endif
