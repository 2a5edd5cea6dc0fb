/*
 * Creates the main panel and its controls, stores their IDs in the PluginState that the other
 * panel code shares, and wires them to their handlers. BuildMainPanel runs the steps in a fixed
 * order: the rows, then the starting values, then the callbacks, then the first layout through
 * ApplyModifyMode. The content row and the list are placed here for good, each control against one
 * placed before it. The editing block is only created here; its places come from ApplyModifyMode,
 * at the first build and again at each toggle of "Modify Dirs".
 */
#include "plugin/panels/main/main_panel.h"

#include "plugin/settings/settings_location.h"
#include "plugin/panels/about/about_panel.h"
#include "plugin/panels/create/create_panel.h"
#include "core/product/product.h"
#include "plugin/view/list_display.h"
#include "plugin/panels/main/entry_fields.h"
#include "plugin/panels/main/list_commands.h"
#include "plugin/panels/main/modify_mode.h"
#include "plugin/view/control_builder.h"
#include "plugin/view/placement.h"
#include "plugin/view/selection_refresh.h"
#include "plugin/view/status_line.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/switching/switch_to_selected.h"

#include <utility>

namespace {

// ChoiceDescriptor is given no item count, so the closing null has to stay last in both lists.
const char *EntryModeItems[] = {"Specific Dir", "Env Variable", nullptr};
const char *ConfigFromItems[] = {"Local Settings", "Shared Settings", nullptr};

// The command column and "About" share this width, which gives them one right edge; modify mode
// lines "Set Content Directory" up with that edge, reading it from "Add".
constexpr int CommandWidth = 68;

ControlID AddControl(PluginState &state, const char *type, ControlDesc desc, const char *label = "")
{
    return AddPanelControl(state, state.MainPanel, type, desc, label);
}

int Attribute(PluginState &state, ControlID control, int attribute)
{
    return GetControlInt(state, control, attribute);
}

void AddContentRow(PluginState &s)
{
    s.CurrentContent = AddControl(s, "InfoControl", StringDescriptor(30), "Current Content");
    s.ContentPathInfo = AddControl(s, "InfoControl", StringDescriptor(43));
    s.Select = AddControl(s, "ButtonControl", AreaDescriptor(42), "Select");
    // Sets the row's start left by half the label's width, before the other two controls are
    // placed against it. A label 91 wide gives x = -45, since the integer division drops the half.
    MoveControl(s, s.CurrentContent, -(Attribute(s, s.CurrentContent, CTL_LABEL_WIDTH) / 2), 0);
    PlaceRightOf(s, s.CurrentContent, s.ContentPathInfo, -10);
    PlaceRightOf(s, s.ContentPathInfo, s.Select, 0);
}

void AddListAndCommands(PluginState &s)
{
    // The list gets functions for its row count, cell texts and column widths, so no rows are
    // added here.
    s.AvailableContentDirs = AddControl(s, "MultiListBoxControl", MultiListDescriptor(420, 14, EntryRowCount, EntryCellText, EntryColumnWidth), "Available Content Dirs");
    PlaceBelow(s, s.CurrentContent, s.AvailableContentDirs, 18);

    s.Add = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "Add");
    s.AddCurrent = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "Add Current");
    s.Duplicate = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "Duplicate");
    s.Remove = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "Remove");
    s.Create = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "Create");
    s.ShiftUp = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "Shift Up");
    s.ShiftDown = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "Shift Down");
    PlaceRightOf(s, s.AvailableContentDirs, s.Add, 0);
    // Each number is the offset from the control above. "Create" and "Shift Up" take 15 instead of
    // 7, which splits the column into three groups: the entry commands, "Create", and the two
    // shifts.
    const std::pair<ControlID, int> column[] = {
        {s.AddCurrent, 7}, {s.Duplicate, 7}, {s.Remove, 7}, {s.Create, 15}, {s.ShiftUp, 15}, {s.ShiftDown, 7},
    };
    ControlID above = s.Add;
    // Each control hangs on the one before it, so a new command needs just a pair at its place in
    // the array and the rest move down.
    for (const auto &[control, offset] : column) {
        PlaceBelowLabelAligned(s, above, control, offset);
        above = control;
    }

    s.ModifyDirs = AddControl(s, "BoolButtonControl", BooleanDescriptor(), "Modify Dirs");
    s.About = AddControl(s, "ButtonControl", AreaDescriptor(CommandWidth), "About");
    // Read only now, because "Add" and the list must already have their places.
    const int x = Attribute(s, s.Add, CTL_X);
    const int listBottom = Attribute(s, s.AvailableContentDirs, CTL_Y) + Attribute(s, s.AvailableContentDirs, CTL_H);
    const int aboutHeight = Attribute(s, s.About, CTL_H);
    // The two controls are stacked upwards from the list's bottom edge. With a list at y 60 and
    // 300 high and "About" 20 high, the bottom is 360, "About" goes to 340 and "Modify Dirs" to
    // 360 - 40 + 5 = 325.
    MoveControl(s, s.About, x, listBottom - aboutHeight);
    MoveControl(s, s.ModifyDirs, x, listBottom - 2 * aboutHeight + 5);
}

void AddEditingBlock(PluginState &s)
{
    s.Comment = AddControl(s, "EditControl", StringDescriptor(40), "Comment");
    s.MarkAsSkipto = AddControl(s, "BoolControl", BooleanDescriptor(), "Mark as Skipto's path");
    s.EntryPathField = AddControl(s, "DirControl", StringDescriptor(63));
    s.TestPath = AddControl(s, "ButtonControl", AreaDescriptor(65), "Test Path");
    s.EntryModePopup = AddControl(s, "PopupControl", ChoiceDescriptor(EntryModeItems, 90));
    s.EnvVarField = AddControl(s, "EditControl", StringDescriptor(63));
    s.EnvVarPopup = AddControl(s, "CustomPopupControl", CustomPopupDescriptor(20, EnvVarCount, EnvVarName));
    s.ConfigFrom = AddControl(s, "PopupControl", ChoiceDescriptor(ConfigFromItems, 100), "Config From");
    s.SharedConfigPath = AddControl(s, "LoadControl", StringDescriptor(30), "Shared Config Path");
    s.Reload = AddControl(s, "ButtonControl", AreaDescriptor(65), "Reload");
    // The status line takes its height from "Reload", which therefore has to be created first.
    s.StatusLine = AddControl(s, "CanvasControl", AreaDescriptor(380, Attribute(s, s.Reload, CTL_HOT_H)));
    s.SetContentDirectory = AddControl(s, "ButtonControl", AreaDescriptor(120), "Set Content Directory");
}

// Takes the control IDs from the state as they are at the call, so all three Add functions must
// have run before it. The two draw functions go in separately, as plain pointers.
void WireCallbacks(PluginState &s)
{
    WireControlEvents(s, {
        {s.Select, SelectCurrentEntry},
        {s.AvailableContentDirs, RefreshEntryControls},
        {s.Add, AddNewEntry},
        {s.AddCurrent, AddCurrentEntry},
        {s.Duplicate, DuplicateEntry},
        {s.Remove, RemoveSelectedEntry},
        {s.Create, OpenCreatePanel},
        {s.ShiftUp, ShiftEntryUp},
        {s.ShiftDown, ShiftEntryDown},
        {s.ModifyDirs, ApplyModifyMode},
        {s.About, ShowAbout},
        {s.EntryPathField, ApplyEntryPath},
        {s.MarkAsSkipto, ApplySkiptoMark},
        {s.Comment, ApplyComment},
        {s.TestPath, TestEntryPath},
        {s.EntryModePopup, ApplyEntryMode},
        {s.EnvVarField, ApplyEnvVar},
        {s.EnvVarPopup, ApplyEnvVarChoice},
        {s.ConfigFrom, ApplyConfigFrom},
        {s.SharedConfigPath, RestoreSharedConfigPath},
        {s.Reload, ReloadSettings},
        {s.SetContentDirectory, SwitchToSelected},
    });
    SetPanelPointer(s, s.MainPanel, PAN_USER_DRAW, reinterpret_cast<void *>(DrawMainPanel));
    SetControlPointer(s, s.StatusLine, CTL_USER_DRAW, reinterpret_cast<void *>(DrawStatus));
}

} // namespace

bool BuildMainPanel(PluginState &state)
{
    // A repeated call builds a new panel from nothing. The old one is destroyed first, since the
    // creation below overwrites its ID in the state.
    if (state.MainPanel) {
        state.PanelServices->destroy(state.MainPanel);
        state.MainPanel = nullptr;
    }
    const std::string title = MainPanelTitle();
    // File and directory controls open requesters that need the lookup.
    state.PanelServices->globalFun = state.HostLookup;
    state.MainPanel = state.PanelServices->create(title.c_str(), nullptr);
    // Nothing has been added or wired yet, so the failure leaves just a null panel in the state.
    if (!state.MainPanel) {
        ShowError(state, "Error creating main panel, aborting");
        return false;
    }
    AddContentRow(state);
    AddListAndCommands(state);
    AddEditingBlock(state);

    // Set before ApplyModifyMode reads it, so that a new panel starts in normal mode.
    SetControlInt(state, state.ModifyDirs, CTL_VALUE, 0);
    if (const std::optional<std::string> content = HostDirectory(state, HOST_DIR_CONTENT))
        SetControlText(state, state.ContentPathInfo, content->c_str());
    // More than a display default: reading the settings takes the path from this field when a file
    // redirects without naming a path of its own.
    SetControlText(state, state.SharedConfigPath, DefaultSharedSettingsName);
    WireCallbacks(state);

    // Needs every control to exist, as it moves and draws them all by ID.
    ApplyModifyMode(state);
    BuildCreatePanel(state);
    return true;
}
