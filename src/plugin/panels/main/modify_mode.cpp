/*
 * Lays the main panel out in one of two modes, chosen by the value of "Modify Dirs". Normal mode
 * parks the editing block out of sight and erases it together with the command column; modify mode
 * places the block row by row under the list and draws it again. Both end by fitting the panel's
 * height to the lowest visible row. ApplyModifyMode then refreshes the entry controls and the
 * config choice on top of the new layout.
 */
#include "plugin/panels/main/modify_mode.h"

#include "plugin/settings/settings_location.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/placement.h"
#include "plugin/view/selection_refresh.h"

#include <initializer_list>

namespace {

// Where the editing block waits, above the panel's top edge, in normal mode.
constexpr int ParkX = 4;
constexpr int ParkY = -100;
// Space below the last visible control.
constexpr int BottomMargin = 37;
// How far "Comment" moves right of the mode popup's column.
constexpr int CommentShift = 53;

void DrawAll(PluginState &state, std::initializer_list<ControlID> controls, int mode)
{
    for (ControlID control : controls)
        DrawControl(state, control, mode);
}

int BottomOf(PluginState &state, ControlID control)
{
    return GetControlInt(state, control, CTL_Y) + GetControlInt(state, control, CTL_H);
}

void SetPanelHeight(PluginState &state, int height)
{
    SetPanelInt(state, state.MainPanel, PAN_H, height);
    // The height is set for a closed panel too; only the redraw needs an open one.
    if (state.PanelServices && state.MainPanel && state.MainPanelOpen)
        state.PanelServices->draw(state.MainPanel, DRAW_REFRESH);
}

void LayOutNormalMode(PluginState &s)
{
    // The command column is not moved: its buttons keep their places beside the list and are only
    // erased, so modify mode has just to draw them again.
    for (ControlID control : {s.Comment, s.MarkAsSkipto, s.EntryPathField, s.TestPath, s.EntryModePopup,
                              s.EnvVarField, s.EnvVarPopup, s.ConfigFrom, s.SharedConfigPath, s.Reload,
                              s.StatusLine, s.SetContentDirectory})
        MoveControl(s, control, ParkX, ParkY);
    // Ghosted first, so that a control takes no input whatever a host does
    // with an erased one, then erased, so that nothing of it stays drawn.
    DrawAll(s,
            {s.Comment, s.MarkAsSkipto, s.EntryPathField, s.TestPath, s.ConfigFrom, s.SharedConfigPath, s.Reload,
             s.EntryModePopup, s.EnvVarField, s.EnvVarPopup, s.StatusLine, s.SetContentDirectory, s.Add,
             s.AddCurrent, s.Remove, s.Duplicate, s.Create, s.ShiftUp, s.ShiftDown},
            DRAW_GHOST);
    DrawAll(s,
            {s.Comment, s.MarkAsSkipto, s.EntryPathField, s.TestPath, s.EntryModePopup, s.EnvVarField,
             s.EnvVarPopup, s.ConfigFrom, s.SharedConfigPath, s.Reload, s.StatusLine, s.SetContentDirectory,
             s.Add, s.AddCurrent, s.Remove, s.Duplicate, s.Create, s.ShiftUp, s.ShiftDown},
            DRAW_ERASE);
    // A list at y 60 and 300 high gives a panel of 60 + 300 + 37 = 397.
    SetPanelHeight(s, BottomOf(s, s.AvailableContentDirs) + BottomMargin);
}

void LayOutModifyMode(PluginState &s)
{
    PlaceBelow(s, s.AvailableContentDirs, s.Comment, 18);
    // The popup takes its column from "Comment" before "Comment" moves right. With "Comment" at x
    // 10 the popup lands on 10 and "Comment" then goes to 63; in the other order both would stand
    // at 63.
    PlaceBelowAligned(s, s.Comment, s.EntryModePopup, 7);
    MoveControl(s, s.Comment, GetControlInt(s, s.Comment, CTL_X) + CommentShift, GetControlInt(s, s.Comment, CTL_Y));
    PlaceRightOf(s, s.Comment, s.MarkAsSkipto, 0);
    PlaceRightOf(s, s.EntryModePopup, s.EntryPathField, -3);
    // The variable field and its popup share the path field's place.
    PlaceRightOf(s, s.EntryModePopup, s.EnvVarField, -3);
    PlaceRightOf(s, s.EnvVarField, s.EnvVarPopup, -10);
    PlaceRightOf(s, s.EntryPathField, s.TestPath, 0);
    PlaceBelow(s, s.EntryPathField, s.ConfigFrom, 18);
    PlaceRightOf(s, s.ConfigFrom, s.SharedConfigPath, 4);
    PlaceRightOf(s, s.SharedConfigPath, s.Reload, 0);
    PlaceBelow(s, s.ConfigFrom, s.StatusLine, 20);
    // This gives the button the status line's height on the panel; its x is replaced just below.
    PlaceBelow(s, s.ConfigFrom, s.SetContentDirectory, 20);
    // Right edge on the command column's right edge.
    const int columnRight = GetControlInt(s, s.Add, CTL_X) + GetControlInt(s, s.Add, CTL_W);
    // With "Add" at x 500 and 68 wide the edge is 568, so a button 120 wide starts at 448.
    MoveControl(s, s.SetContentDirectory, columnRight - GetControlInt(s, s.SetContentDirectory, CTL_W),
                GetControlInt(s, s.SetContentDirectory, CTL_Y));
    // The path field, the variable's field and popup and the skipto mark are left out here;
    // RefreshEntryControls runs right after the layout.
    DrawAll(s,
            {s.Comment, s.EntryModePopup, s.TestPath, s.ConfigFrom, s.SharedConfigPath, s.Reload, s.StatusLine,
             s.SetContentDirectory, s.Add, s.AddCurrent, s.Remove, s.Duplicate, s.Create, s.ShiftUp, s.ShiftDown},
            DRAW_RENDER);
    SetPanelHeight(s, BottomOf(s, s.StatusLine) + BottomMargin);
}

} // namespace

void ApplyModifyMode(PluginState &state)
{
    if (GetControlInt(state, state.ModifyDirs, CTL_VALUE) == 0)
        LayOutNormalMode(state);
    else
        LayOutModifyMode(state);
    // Both calls follow the layout in either mode, so that its ghosting and drawing cannot
    // override what they set.
    RefreshEntryControls(state);
    ApplyConfigFrom(state);
}

void HOST_CALL ApplyModifyMode(ControlID, void *)
{
    WithActiveState([](PluginState &state) { ApplyModifyMode(state); });
}
