/*
 * Computes sizes and rectangles in pixels from the state of controls and panels, and stores
 * nothing. A control's width is its label part plus its value part, and hotArea cuts the label and
 * padding off the whole rectangle to leave the part that takes clicks. The panel functions take
 * the furthest edges of their controls. Sizes set explicitly replace the computed ones, so a
 * change to a control shows at the next call.
 */
#include "host_geometry.h"

#include <algorithm>

#include "font.h"
#include "panel_model.h"

namespace layoutsim {

namespace {

// These kinds get no label width of their own, so their hot area begins at the control's X.
bool labelInside(ControlClass kind)
{
    switch (kind) {
    case ControlClass::Button:
    case ControlClass::ToggleButton:
    case ControlClass::SaveButton:
    case ControlClass::Canvas:
    case ControlClass::List:
        return true;
    default:
        return false;
    }
}

// The unit of descWidth depends on the kind. A text field of 20 is 20 * 7 = 140 pixels and a file
// field of 20 is 160, while a list of 140 is 140 + 18 = 158.
int valueWidth(const HostControl &control, const Font &font)
{
    switch (control.kind) {
    case ControlClass::Info:
    case ControlClass::TextField:
        return control.descWidth * kCharWidth;
    case ControlClass::FileField:
        return control.descWidth * kCharWidth + kBrowseWidth;
    case ControlClass::CheckBox:
        return kCheckBoxWidth;
    case ControlClass::List:
        return control.descWidth + kScrollBarWidth;
    case ControlClass::ToggleButton:
        return font.textWidth(control.label) + 2 * kButtonPadding;
    case ControlClass::Button:
    case ControlClass::SaveButton:
        // Kind-19 buttons and the save button count their width in pixels.
        return control.descWidth > 0 ? control.descWidth : font.textWidth(control.label) + 2 * kButtonPadding;
    default:
        return control.descWidth;
    }
}

// Erased controls take no part in a panel's fitted size or left edge, though newControlY still
// counts them.
bool counts(const HostControl &control)
{
    return control.state != ControlState::Erased;
}

}  // namespace

int labelWidth(const HostControl &control, const Font &font)
{
    if (control.label.empty() || labelInside(control.kind))
        return 0;
    return font.textWidth(control.label) + kLabelGap;
}

// A set width covers label and value together, so a longer label then shrinks the value area.
int controlWidth(const HostControl &control, const Font &font)
{
    if (control.setW)
        return *control.setW;
    return labelWidth(control, font) + valueWidth(control, font);
}

int controlHeight(const HostControl &control)
{
    if (control.setH)
        return *control.setH;
    switch (control.kind) {
    case ControlClass::List:
        // The two extra rows are the caption and the header. Five visible rows give 18 * 7 = 126
        // pixels; zero counts as one row and gives 54.
        return kListRowHeight * (2 + std::max(control.visibleRows, 1));
    case ControlClass::Canvas:
        return control.descHeight > 0 ? control.descHeight : kRowHeight - kRowPadding;
    case ControlClass::Button:
        return control.descHeight > 0 ? control.descHeight : kRowHeight;
    default:
        return kRowHeight;
    }
}

Rect controlRect(const HostControl &control, const Font &font)
{
    return {control.x, control.y, controlWidth(control, font), controlHeight(control)};
}

// A text field of 20 characters with a 42-pixel label is 50 + 140 wide and 24 high; its hot area
// starts 50 pixels in and measures 140 by 18. A list loses only its caption row.
Rect hotArea(const HostControl &control, const Font &font)
{
    Rect whole = controlRect(control, font);
    if (control.kind == ControlClass::List)
        return {whole.x, whole.y + kListRowHeight, whole.w, whole.h - kListRowHeight};
    if (control.kind == ControlClass::Canvas)
        return whole;  // the plug-in draws all of it
    // The body, where the control shows and takes clicks, leaves room below it.
    int label = labelWidth(control, font);
    // The height is kept at 1 or more, for a set height may be smaller than the padding.
    return {whole.x + label, whole.y, whole.w - label, std::max(whole.h - kRowPadding, 1)};
}

Rect listHeaderArea(const HostControl &list, const Font &font)
{
    Rect hot = hotArea(list, font);
    return {hot.x, hot.y, hot.w, kListRowHeight};
}

// For the 126-pixel list at Y 0 the hot area starts at 18, the header fills 18 to 36, and the rows
// get the remaining 90 pixels, five rows of 18.
Rect listRowsArea(const HostControl &list, const Font &font)
{
    Rect hot = hotArea(list, font);
    return {hot.x, hot.y + kListRowHeight, hot.w, hot.h - kListRowHeight};
}

// One default row at Y 0 puts the next control at 24 + 4 = 28. Erased controls keep their place,
// so a new one does not land on them.
int newControlY(const HostPanel &panel, const Font &)
{
    if (panel.controls.empty())
        return 0;
    int bottom = 0;
    for (const auto &control : panel.controls)
        bottom = std::max(bottom, control->y + controlHeight(*control));
    return bottom + kControlGap;
}

// A rightmost edge of 200 gives 210, and a panel without drawn controls gets the minimum of 120.
int panelWidth(const HostPanel &panel, const Font &font)
{
    if (panel.w)
        return *panel.w;
    int right = 0;
    for (const auto &control : panel.controls)
        if (counts(*control))
            right = std::max(right, control->x + controlWidth(*control, font));
    return std::max(right + kPanelMargin, kMinPanelWidth);
}

// Unlike the width there is no minimum, so an empty panel is just the 10-pixel margin.
int panelHeight(const HostPanel &panel, const Font &)
{
    if (panel.h)
        return *panel.h;
    int bottom = 0;
    for (const auto &control : panel.controls)
        if (counts(*control))
            bottom = std::max(bottom, control->y + controlHeight(*control));
    return bottom + kPanelMargin;
}

// A control at X -20 moves the edge to -28. Controls at zero or more leave it at -4.
int visibleLeft(const HostPanel &panel, const Font &)
{
    int left = -kWindowEdge;
    for (const auto &control : panel.controls)
        if (counts(*control) && control->x < 0)
            left = std::min(left, control->x - kLeftMargin);
    return left;
}

}  // namespace layoutsim
