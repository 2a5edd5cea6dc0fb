// The host's own geometry rules: where a new control lands, default sizes,
// label widths and hot areas, and a panel's fitted size and visible area.
// docs/layoutsim-geometry.md describes the same rules for users.
#ifndef LAYOUTSIM_HOST_GEOMETRY_H
#define LAYOUTSIM_HOST_GEOMETRY_H

#include "image.h"

struct HostControl;
struct HostPanel;

namespace layoutsim {
class Font;

constexpr int kFontPixelSize = 11;   // em size of the font, pixels
constexpr int kTextHeight = 15;      // the text height the display metrics report
constexpr int kRowHeight = 24;       // default height of one-row controls
constexpr int kRowPadding = 6;       // below the body of a control (not lists, not canvases)
constexpr int kLabelGap = 8;         // between a label's text and the value area
constexpr int kCharWidth = 7;        // one character of a kind-1 width
constexpr int kBrowseWidth = 20;     // the browse button of directory and file fields
constexpr int kCheckBoxWidth = 20;   // the value area of a check box
constexpr int kButtonPadding = 12;   // each side of a text-sized button's label
constexpr int kListRowHeight = 18;   // list caption, header and rows
constexpr int kScrollBarWidth = 18;  // right of a list's descriptor width
constexpr int kControlGap = 4;       // between a new control and the one above
constexpr int kNewControlX = 4;      // X of a new control
constexpr int kWindowEdge = 4;       // the window shows this much left of X 0 and above Y 0
constexpr int kPanelMargin = 10;     // right and bottom margin of a fitted panel
constexpr int kLeftMargin = 8;       // left of a control placed at a negative X
constexpr int kMinPanelWidth = 120;  // room for a title

int labelWidth(const HostControl &control, const Font &font);
int controlWidth(const HostControl &control, const Font &font);
int controlHeight(const HostControl &control);
Rect controlRect(const HostControl &control, const Font &font);
Rect hotArea(const HostControl &control, const Font &font);
// Lists: the header row and the rows area inside the hot area.
Rect listHeaderArea(const HostControl &list, const Font &font);
Rect listRowsArea(const HostControl &list, const Font &font);

// Y of a control added now: under the lowest existing control.
int newControlY(const HostPanel &panel, const Font &font);

int panelWidth(const HostPanel &panel, const Font &font);
int panelHeight(const HostPanel &panel, const Font &font);
// The smallest X the panel's window shows: -kWindowEdge, or further left
// when a drawn control lies at a negative X.  The window's top is -kWindowEdge.
int visibleLeft(const HostPanel &panel, const Font &font);

}  // namespace layoutsim

#endif
