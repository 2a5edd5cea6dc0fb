// The host's own records behind the plug-in's panel handles and control
// records.
#ifndef LAYOUTSIM_PANEL_MODEL_H
#define LAYOUTSIM_PANEL_MODEL_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/host_interface.h"
#include "image.h"
#include "layoutsim/views.h"

namespace layoutsim {
struct HostState;

// How the host treats each control type.
enum class ControlClass {
    Info,        // read-only text
    TextField,   // editable text (EditControl)
    FileField,   // text with a browse button (DirControl, LoadControl)
    SaveButton,  // a button that holds a file name (SaveButtonControl)
    Button,
    ToggleButton,  // BoolButtonControl
    CheckBox,      // BoolControl
    Popup,         // PopupControl
    CustomPopup,
    List,  // MultiListBoxControl
    Canvas
};

std::optional<ControlClass> controlClassOf(const std::string &type);
bool holdsText(ControlClass kind);
int descriptorKindFor(ControlClass kind);
}  // namespace layoutsim

struct HostControl {
    // What the plug-in holds: its address is the control's id; privateData
    // points back here.
    ControlRecord record{};
    HostPanel *panel = nullptr;
    int number = 0;
    std::string type;
    layoutsim::ControlClass kind = layoutsim::ControlClass::Info;
    std::string label;
    int descKind = 0;

    // Descriptor data.
    int descWidth = 0;   // characters (kind 1) or pixels
    int descHeight = 0;  // kind 19; 0 = default
    std::vector<std::string> items;  // kind 9
    ItemCountFunc itemCount = nullptr;  // kind 18
    ItemNameFunc itemName = nullptr;
    int visibleRows = 0;  // kind 22
    int firstRow = 0;  // the descriptor's top row, then the list's scroll position
    ItemCountFunc rowCount = nullptr;
    CellTextFunc cellText = nullptr;
    ColumnWidthFunc columnWidth = nullptr;

    // Geometry: W and H are the host's defaults until the plug-in sets them.
    int x = 0, y = 0;
    std::optional<int> setW, setH;

    layoutsim::ControlState state = layoutsim::ControlState::Drawn;
    int value = 0;
    std::string text;

    ControlEventFunc event = nullptr;
    ControlDrawFunc userDraw = nullptr;
    void *userData = nullptr;

    layoutsim::DrawingRecord drawing;        // canvases
    layoutsim::DrawingRecord actionDrawing;  // canvases: drawn while the last user action ran
    bool drawingNow = false;                 // inside its user-draw callback
};

struct HostPanel {
    layoutsim::HostState *host = nullptr;
    std::string title;
    std::vector<std::unique_ptr<HostControl>> controls;

    std::optional<int> x, y, w, h;  // set by the plug-in (or frozen at open)
    bool open = false;
    int openOrder = 0;  // stacking: higher is on top

    void *userData = nullptr;
    PanelDrawFunc userDraw = nullptr;
    PanelHookFunc userOpen = nullptr;
    PanelHookFunc userClose = nullptr;
    PanelHookFunc userActivate = nullptr;
    PanelKeysFunc userKeys = nullptr;

    layoutsim::DrawingRecord drawing;
    std::unique_ptr<layoutsim::Image> picture;  // the last drawing, while open
    int originX = 0, originY = 0;  // where panel coordinate (0, 0) lies in the picture
    layoutsim::Rect client{};      // the client area in the picture
    bool drawingNow = false;
    std::uint64_t drawnAtChange = 0;  // the host's change count its picture shows
};

#endif
