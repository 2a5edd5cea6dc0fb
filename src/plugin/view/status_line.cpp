#include "plugin/view/status_line.h"

#include "plugin/state/plugin_state.h"
#include "plugin/view/message_bar.h"

namespace {

struct StatusLook {
    BarColour Bar;
    int TextColour;
};

constexpr StatusLook IdleLook{IdleGrey, COLOUR_TEXT_WHITE};
constexpr StatusLook SuccessLook{SuccessBlue, COLOUR_TEXT_WHITE};
constexpr StatusLook FailureLook{FailureRed, COLOUR_TEXT_YELLOW};

} // namespace

void HOST_CALL DrawStatus(ControlID canvas, void *, int)
{
    WithActiveState([&](PluginState &state) {
        if (!canvas || !Drawing(state))
            return;
        const BarArea area = BarAreaOf(state, canvas);
        const char *text = state.StatusText ? state.StatusText.get() : "Welcome to Dirvane!";
        const StatusLook &look = !state.StatusText ? IdleLook : state.StatusOk ? SuccessLook : FailureLook;
        DrawBarBackground(state, state.MainPanel, area, look.Bar);
        DrawBarText(state, state.MainPanel, area, text, look.TextColour);
    });
}

void SetStatus(const char *text, bool ok)
{
    if (!ActiveState)
        return;
    SetString(ActiveState->StatusText, text);
    ActiveState->StatusOk = ok;
    if (ActiveState->MainPanelOpen)
        DrawStatus(ActiveState->StatusLine, nullptr, DRAW_REFRESH);
}
