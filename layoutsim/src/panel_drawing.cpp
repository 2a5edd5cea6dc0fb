// Drawing a panel's picture: frame, control chrome, then the plug-in's
// user-draw callbacks for the panel and its canvases.
#include "control_chrome.h"
#include "host_geometry.h"
#include "host_state.h"

namespace layoutsim {

void HostState::redraw(HostPanel &panel)
{
    if (panel.drawingNow || !panel.open)
        return;
    // What the drawing's own callbacks change is drawn next time.
    panel.drawnAtChange = changes;
    int left = visibleLeft(panel, font);
    int width = panelWidth(panel, font) - left;
    int height = panelHeight(panel, font) + kWindowEdge;
    const int pictureWidth = width + 2 * kFrameWidth;
    const int pictureHeight = kTitleHeight + height + kFrameWidth;
    // A picture of the same size is painted over rather than made anew; the
    // window frame paints every pixel of it.
    if (panel.picture && panel.picture->width() == pictureWidth && panel.picture->height() == pictureHeight) {
        panel.picture->clearClip();
    } else {
        panel.picture = std::make_unique<Image>(pictureWidth, pictureHeight, Rgb{0, 0, 0});
    }
    panel.originX = kFrameWidth - left;
    panel.originY = kTitleHeight + kWindowEdge;
    panel.client = {kFrameWidth, kTitleHeight, width, height};
    drawWindowFrame(*panel.picture, font, panel.title);

    panel.drawingNow = true;
    panel.picture->setClip(panel.client);
    for (const auto &control : panel.controls)
        if (control->state != ControlState::Erased)
            drawControlChrome(*panel.picture, font, *control, panel.originX, panel.originY);
    panel.picture->clearClip();

    panel.drawing = {};
    if (panel.userDraw)
        callModule(panel.userDraw, &panel, panel.userData, DRAW_RENDER);
    for (const auto &control : panel.controls)
        if (control->kind == ControlClass::Canvas && control->state != ControlState::Erased && isLive(&panel))
            drawCanvas(*control, DRAW_RENDER);
    panel.drawingNow = false;
}

void HostState::drawCanvas(HostControl &canvas, int mode)
{
    if (canvas.drawingNow)
        return;
    canvas.drawing = {};
    if (!canvas.userDraw)
        return;
    canvas.drawingNow = true;
    callModule(canvas.userDraw, &canvas.record, canvas.userData, mode);
    canvas.drawingNow = false;
}

}  // namespace layoutsim
