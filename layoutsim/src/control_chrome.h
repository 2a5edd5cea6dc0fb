// The host's own look: window frame and the chrome of every control type,
// painted into a panel's picture in a grey style.
#ifndef LAYOUTSIM_CONTROL_CHROME_H
#define LAYOUTSIM_CONTROL_CHROME_H

#include "font.h"
#include "image.h"
#include "panel_model.h"

namespace layoutsim {

constexpr int kTitleHeight = 24;
constexpr int kFrameWidth = 1;

// Window frame, title bar and background for a picture of the given size.
void drawWindowFrame(Image &image, const Font &font, const std::string &title);
// One control; (ox, oy) is where panel coordinate (0, 0) lies in the picture.
void drawControlChrome(Image &image, const Font &font, const HostControl &control, int ox, int oy);
// A bevelled frame without a fill, raised or sunken, in the controls' style.
void drawBorderChrome(Image &image, Rect area, bool sunken);
// A divider groove: a shadow line over a light one, w wide from (x, y).
void drawGroove(Image &image, int x, int y, int w);

}  // namespace layoutsim

#endif
