/*
 * Holds the main panel's last message with its success flag and paints it in matching colours.
 * SetStatus stores both and paints at once if the panel is open; otherwise they wait in the state
 * for the DrawStatus callback.
 */
#include "plugin/view/status_line.h"

#include "plugin/state/plugin_state.h"
#include "plugin/view/message_bar.h"

namespace {

struct StatusLook {
    BarColour Bar;
    int TextColour;
};

constexpr const char *WelcomeStatus = "Welcome to Dirvane!";

constexpr StatusLook IdleLook{IdleGrey, COLOUR_TEXT_WHITE};
constexpr StatusLook SuccessLook{SuccessBlue, COLOUR_TEXT_WHITE};
constexpr StatusLook FailureLook{FailureRed, COLOUR_TEXT_YELLOW};

void DrawStatusBar(PluginState &state, ControlID canvas)
{
    if (!canvas || !Drawing(state))
        return;
    const BarArea area = BarAreaOf(state, canvas);
    const char *text = state.StatusText ? state.StatusText.get() : WelcomeStatus;
    // The text is tested first, so without a message the idle look applies whatever StatusOk
    // holds. The welcome text above follows the same test, which keeps text and colours in step.
    const StatusLook &look = !state.StatusText ? IdleLook : state.StatusOk ? SuccessLook : FailureLook;
    DrawBarBackground(state, state.MainPanel, area, look.Bar);
    DrawBarText(state, state.MainPanel, area, text, look.TextColour);
}

} // namespace

void HOST_CALL DrawStatus(ControlID canvas, void *, int)
{
    WithActiveState([&](PluginState &state) { DrawStatusBar(state, canvas); });
}

void SetStatus(PluginState &state, const char *text, bool ok)
{
    // Both values are stored before the redraw, which takes them from the state and not from the
    // arguments.
    SetString(state.StatusText, text);
    state.StatusOk = ok;
    if (state.MainPanelOpen)
        DrawStatusBar(state, state.StatusLine);
}
