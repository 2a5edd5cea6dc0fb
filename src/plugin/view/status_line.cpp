#include "plugin/view/status_line.h"

#include "plugin/state/plugin_state.h"

namespace {

struct StatusLook {
    int Red, Green, Blue;
    int TextColour;
};

constexpr StatusLook IdleLook{132, 130, 132, COLOUR_TEXT_WHITE};
constexpr StatusLook SuccessLook{0, 60, 150, COLOUR_TEXT_WHITE};
constexpr StatusLook FailureLook{175, 0, 0, COLOUR_TEXT_YELLOW};

} // namespace

void HOST_CALL DrawStatus(ControlID canvas, void *, int)
{
    PluginState *state = ActiveState;
    const DrawServices *drawing = state ? Drawing(*state) : nullptr;
    if (!drawing || !canvas)
        return;
    const int x = GetControlInt(*state, canvas, CTL_HOT_X);
    const int y = GetControlInt(*state, canvas, CTL_HOT_Y);
    const int w = GetControlInt(*state, canvas, CTL_HOT_W);
    const int h = GetControlInt(*state, canvas, CTL_HOT_H);
    const char *text = state->StatusText ? state->StatusText.get() : "Welcome to Dirvane!";
    const StatusLook &look = !state->StatusText ? IdleLook : state->StatusOk ? SuccessLook : FailureLook;
    drawing->drawRGBBox(state->MainPanel, look.Red, look.Green, look.Blue, x, y + 1, w, h - 2);
    drawing->drawText(state->MainPanel, text, look.TextColour, x + 3, y + 2);
}

void SetStatus(const char *text, bool ok)
{
    if (!ActiveState)
        return;
    SetString(ActiveState->StatusText, text);
    ActiveState->StatusOk = ok;
    DrawStatus(ActiveState->StatusLine, nullptr, DRAW_REFRESH);
}
