/*
 * Builds the creation panel once and runs it modally on request. BuildCreatePanel adds the
 * controls, wires their handlers and applies the first Base choice, in that order, as each step
 * uses what the one before stored in the shared PluginState. OpenCreatePanel later clears the
 * status and runs the panel, whose open and draw callbacks centre it and paint its divider.
 */
#include "plugin/panels/create/create_panel.h"

#include "plugin/create/create_content_dirs.h"
#include "plugin/create/save_example_template.h"
#include "plugin/view/base_choice.h"
#include "plugin/view/control_builder.h"
#include "plugin/view/create_status_line.h"
#include "plugin/view/divider.h"
#include "plugin/view/placement.h"

namespace {

const char *BaseItems[] = {"Default", "Root Only", "Template", nullptr};

constexpr int ButtonWidth = 85;
constexpr int StatusWidth = 389;

ControlID Add(PluginState &state, const char *type, ControlDesc desc, const char *label)
{
    return AddPanelControl(state, state.CreatePanel, type, desc, label);
}

void AddControls(PluginState &s)
{
    s.AddToList = Add(s, "BoolControl", BooleanDescriptor(), "Add To List");
    SetControlInt(s, s.AddToList, CTL_VALUE, 1);

    s.ContentRoot = Add(s, "DirControl", StringDescriptor(40), "Content Root");
    // The order of these two calls matters: Content Root is first set beside Add To List, and Add
    // To List then goes to the right of where Content Root now stands.
    PlaceRightOf(s, s.AddToList, s.ContentRoot, 10);
    PlaceRightOf(s, s.ContentRoot, s.AddToList, 10);

    s.Base = Add(s, "PopupControl", ChoiceDescriptor(BaseItems, 70), "Base");

    s.Template = Add(s, "LoadControl", StringDescriptor(40), "Template");
    PlaceBelowLabelAligned(s, s.ContentRoot, s.Template, 7);
    SetControlText(s, s.Template, "*.txt");

    s.SaveExample = Add(s, "SaveButtonControl", StringDescriptor(ButtonWidth), "Save Example");
    PlaceRightOf(s, s.Template, s.SaveExample, 0);
    // The later placement has the last word, so the button lines up under Add To List, which must
    // already be in its final place.
    PlaceBelowLabelAligned(s, s.AddToList, s.SaveExample, 7);
    SetControlText(s, s.SaveExample, "DirvaneExample.txt");

    // The status canvas takes its height from the Base popup, so Base has to be created first.
    const int statusHeight = GetControlInt(s, s.Base, CTL_HOT_H);
    s.CreateStatusLine = Add(s, "CanvasControl", AreaDescriptor(StatusWidth, statusHeight), "");
    PlaceBelow(s, s.Template, s.CreateStatusLine, 20);

    s.CreateDirs = Add(s, "ButtonControl", AreaDescriptor(ButtonWidth, 0), "Create Dirs");
    PlaceRightOf(s, s.CreateStatusLine, s.CreateDirs, 5);
}

void WireCallbacks(PluginState &s)
{
    SetPanelPointer(s, s.CreatePanel, PAN_USER_DRAW, reinterpret_cast<void *>(DrawCreatePanel));
    SetControlPointer(s, s.CreateStatusLine, CTL_USER_DRAW, reinterpret_cast<void *>(DrawCreateStatus));
    WireControlEvents(s, {
        {s.Base, ApplyBaseChoice},
        {s.SaveExample, SaveExampleTemplate},
        {s.CreateDirs, CreateContentDirs},
    });
    SetPanelPointer(s, s.CreatePanel, PAN_USER_OPEN, reinterpret_cast<void *>(CentreCreatePanel));
}

} // namespace

void BuildCreatePanel(PluginState &state)
{
    state.CreatePanel = state.PanelServices->create("Create Content Directory Structure", nullptr);
    if (!state.CreatePanel) {
        ShowError(state, "Error creating Create Content Directory Structure panel, aborting");
        return;
    }
    AddControls(state);
    WireCallbacks(state);
    // Applied once by hand so that the controls match the popup's starting value before the user
    // has touched it.
    ApplyBaseChoice(state);
}

void HOST_CALL OpenCreatePanel(ControlID, void *)
{
    WithActiveState([](PluginState &state) {
        // A panel refused at build time leaves this null, and the button then does nothing.
        if (!state.CreatePanel)
            return;
        SetCreateStatus(state, nullptr, 0.0f);
        RunPanelModally(state, state.CreatePanel, state.CreatePanelOpen);
    });
}

void HOST_CALL CentreCreatePanel(PanelID, void *)
{
    WithActiveState([&](PluginState &state) {
        // Worked out at each opening, so the panel follows a main panel that has been moved. With
        // the main panel at 100 and 640 wide, a panel 500 wide goes to 100 + (320 - 250) = 170.
        const int width = GetPanelInt(state, state.CreatePanel, PAN_W);
        const int height = GetPanelInt(state, state.CreatePanel, PAN_H);
        const int mainX = GetPanelInt(state, state.MainPanel, PAN_X);
        const int mainY = GetPanelInt(state, state.MainPanel, PAN_Y);
        const int mainWidth = GetPanelInt(state, state.MainPanel, PAN_W);
        const int mainHeight = GetPanelInt(state, state.MainPanel, PAN_H);
        SetPanelInt(state, state.CreatePanel, PAN_X, mainX + (mainWidth / 2 - width / 2));
        SetPanelInt(state, state.CreatePanel, PAN_Y, mainY + (mainHeight / 2 - height / 2));
    });
}

void HOST_CALL DrawCreatePanel(PanelID, void *, int)
{
    WithActiveState([&](PluginState &state) {
        // The groove falls in the gap of 20 that AddControls leaves between Template and the
        // status line.
        DrawDividerUnder(state, state.CreatePanel, state.Template);
    });
}
