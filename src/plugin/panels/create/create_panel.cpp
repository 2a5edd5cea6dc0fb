#include "plugin/panels/create/create_panel.h"

#include "plugin/create/create_content_dirs.h"
#include "plugin/create/save_example_template.h"
#include "plugin/view/base_choice.h"
#include "plugin/view/create_status_line.h"
#include "plugin/view/divider.h"
#include "plugin/view/placement.h"

#include <utility>


namespace {

const char *BaseItems[] = {"Default", "Root Only", "Template", nullptr};

constexpr int ButtonWidth = 85;
constexpr int StatusWidth = 389;

ControlID Add(PluginState &state, const char *type, ControlDesc desc, const char *label)
{
    return state.PanelServices->addControl(state.CreatePanel, type, &desc, label);
}

ControlDesc StringDescriptor(int width)
{
    ControlDesc desc = BlankDescriptor();
    desc.string = {DESC_STRING, width};
    return desc;
}

ControlDesc AreaDescriptor(int width, int height)
{
    ControlDesc desc = BlankDescriptor();
    desc.area = {DESC_AREA, width, height};
    return desc;
}

void AddControls(PluginState &s)
{
    ControlDesc boolean{};
    boolean.type = DESC_BOOLEAN;
    s.AddToList = Add(s, "BoolControl", boolean, "Add To List");
    SetControlInt(s, s.AddToList, CTL_VALUE, 1);

    s.ContentRoot = Add(s, "DirControl", StringDescriptor(40), "Content Root");
    PlaceRightOf(s, s.AddToList, s.ContentRoot, 10);
    PlaceRightOf(s, s.ContentRoot, s.AddToList, 10);

    ControlDesc base{};
    base.choice = {DESC_CHOICE, BaseItems, 70};
    s.Base = Add(s, "PopupControl", base, "Base");

    s.Template = Add(s, "LoadControl", StringDescriptor(40), "Template");
    PlaceBelowLabelAligned(s, s.ContentRoot, s.Template, 7);
    SetControlText(s, s.Template, "*.txt");

    s.SaveExample = Add(s, "SaveButtonControl", StringDescriptor(ButtonWidth), "Save Example");
    PlaceRightOf(s, s.Template, s.SaveExample, 0);
    PlaceBelowLabelAligned(s, s.AddToList, s.SaveExample, 7);
    SetControlText(s, s.SaveExample, "DirvaneExample.txt");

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
    const std::pair<ControlID, ControlEventFunc> handlers[] = {
        {s.Base, ApplyBaseChoice},
        {s.SaveExample, SaveExampleTemplate},
        {s.CreateDirs, CreateContentDirs},
    };
    for (const auto &[control, handler] : handlers) {
        SetControlPointer(s, control, CTL_USER_DATA, nullptr);
        SetControlPointer(s, control, CTL_USER_EVENT, reinterpret_cast<void *>(handler));
    }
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
    ApplyBaseChoice(state);
}

void HOST_CALL OpenCreatePanel(ControlID, void *)
{
    WithActiveState([](PluginState &state) {
        if (!state.CreatePanel)
            return;
        SetCreateStatus(state, nullptr, 0.0f);
        RunPanelModally(state, state.CreatePanel, state.CreatePanelOpen);
    });
}

void HOST_CALL CentreCreatePanel(PanelID, void *)
{
    WithActiveState([&](PluginState &state) {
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
        DrawDividerUnder(state, state.CreatePanel, state.Template);
    });
}
