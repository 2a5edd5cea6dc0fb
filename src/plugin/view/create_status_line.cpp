/*
 * Keeps the creation panel's status text and progress in the plugin state and paints them as one
 * bar. SetCreateStatus stores both values before drawing, because DrawCreateBar reads them from
 * the state; the host's redraw callback paints from the same values.
 */
#include "plugin/view/create_status_line.h"

#include "plugin/state/plugin_state.h"
#include "plugin/view/message_bar.h"

namespace {

void DrawCreateBar(PluginState &state, ControlID canvas)
{
    const DrawServices *drawing = Drawing(state);
    if (!drawing || !canvas)
        return;
    const BarArea area = BarAreaOf(state, canvas);
    PanelID panel = state.CreatePanel;
    // Tested before the progress, so a negative progress without a text still shows the
    // instruction.
    if (!state.CreateStatusText) {
        DrawBarBackground(state, panel, area, IdleGrey);
        DrawBarText(state, panel, area, "Click \"Create Dirs\" to build the content directory structure.",
                    COLOUR_TEXT_WHITE);
        return;
    }
    if (state.CreateProgress < 0) {
        DrawBarBackground(state, panel, area, FailureRed);
        DrawBarText(state, panel, area, state.CreateStatusText.get(), COLOUR_TEXT_YELLOW);
        return;
    }
    DrawBarBackground(state, panel, area, IdleGrey);
    // Progress is a fraction of the width inside a one-pixel margin, rounded down: an area 202
    // wide at 0.5 gives a bar of 100. It is drawn over the grey and under the text, so the order
    // of these calls matters.
    const int barWidth = static_cast<int>(static_cast<float>(area.W - 2) * state.CreateProgress);
    const BarColour bar = SuccessBlue;
    drawing->drawRGBBox(panel, bar.Red, bar.Green, bar.Blue, area.X + 1, area.Y + 1, barWidth, area.H - 2);
    DrawBarText(state, panel, area, state.CreateStatusText.get(), COLOUR_TEXT_WHITE);
}

} // namespace

void HOST_CALL DrawCreateStatus(ControlID canvas, void *, int)
{
    WithActiveState([&](PluginState &state) { DrawCreateBar(state, canvas); });
}

void SetCreateStatus(PluginState &state, const char *text, float progress)
{
    SetString(state.CreateStatusText, text);
    state.CreateProgress = progress;
    if (state.CreatePanelOpen)
        DrawCreateBar(state, state.CreateStatusLine);
}
