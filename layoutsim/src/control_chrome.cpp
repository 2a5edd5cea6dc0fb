/*
 * Paints the window frame and the look of the controls as filled rectangles, one-pixel edges and
 * clipped text. drawWindowFrame fills the entire picture with the background, so it has to run
 * before any control is painted. drawControlChrome takes a control's geometry in panel
 * coordinates, shifts it by (ox, oy) into the picture and chooses the painting by control kind;
 * lists go on to drawList, which asks the plug-in for titles and cells through the control_content
 * functions. Later fills cover earlier ones, so the order of calls within a function is part of
 * the result.
 */
#include "control_chrome.h"

#include <algorithm>

#include "control_content.h"
#include "host_geometry.h"

namespace layoutsim {

namespace {

const Rgb kBackground{168, 168, 168};
const Rgb kFrame{40, 40, 44};
const Rgb kTitleBar{62, 70, 90};
const Rgb kTitleText{236, 236, 240};
const Rgb kFace{186, 186, 186};
const Rgb kPressedFace{146, 156, 178};
const Rgb kLight{236, 236, 236};
const Rgb kShadow{100, 100, 100};
const Rgb kDark{52, 52, 52};
const Rgb kField{222, 222, 218};
const Rgb kInfoField{150, 150, 150};
const Rgb kText{0, 0, 0};
const Rgb kGhostText{118, 118, 118};
const Rgb kRows{206, 206, 204};
const Rgb kRowsAlternate{196, 196, 194};
const Rgb kSelection{52, 84, 140};
const Rgb kSelectionText{255, 255, 255};

Rect shifted(Rect area, int ox, int oy)
{
    return {area.x + ox, area.y + oy, area.w, area.h};
}

// The bottom and right edges are painted last and so own the two shared corners: in a 10 by 10
// area at (0, 0), pixels (9, 0) and (0, 9) get bottomRight.
void bevel(Image &image, Rect area, Rgb topLeft, Rgb bottomRight)
{
    image.fill({area.x, area.y, area.w, 1}, topLeft);
    image.fill({area.x, area.y, 1, area.h}, topLeft);
    image.fill({area.x, area.y + area.h - 1, area.w, 1}, bottomRight);
    image.fill({area.x + area.w - 1, area.y, 1, area.h}, bottomRight);
}

void raised(Image &image, Rect area, Rgb face)
{
    image.fill(area, face);
    bevel(image, area, kLight, kDark);
    // The second bevel lies one pixel further in. Its light side has the face colour, so only a
    // soft shadow shows inside the dark outer edge.
    bevel(image, {area.x + 1, area.y + 1, area.w - 2, area.h - 2}, face, kShadow);
}

void sunken(Image &image, Rect area, Rgb face)
{
    image.fill(area, face);
    bevel(image, area, kShadow, kLight);
    bevel(image, {area.x + 1, area.y + 1, area.w - 2, area.h - 2}, kDark, face);
}

enum class Align { Left, Centre };

// A text inside an area, vertically centred and cut at the area's edges.
void text(Image &image, const Font &font, const std::string &line, Rect area, Rgb colour, Align align,
          int inset = 4)
{
    int width = font.textWidth(line);
    // A centred text wider than its area gets a negative offset and so loses both ends to the
    // clip. A 30 wide text in a 50 wide area starts 10 in.
    int x = align == Align::Centre ? area.x + (area.w - width) / 2 : area.x + inset;
    int y = area.y + (area.h - kTextHeight) / 2;
    Rect outer = image.clip();
    // Intersecting with the clip already set keeps a narrower outer limit in force. One pixel at
    // the left and right stays free for the area's edge, and the outer clip is put back after
    // drawing.
    image.setClip(intersection(outer, {area.x + 1, area.y, area.w - 2, area.h}));
    font.draw(image, line, x, y, colour);
    image.setClip(outer);
}

void downArrow(Image &image, Rect area, Rgb colour)
{
    // The four rows are 7, 5, 3 and 1 pixels wide, each starting one pixel further right, so the
    // tip ends at cx.
    int cx = area.x + area.w / 2, cy = area.y + area.h / 2 - 2;
    for (int row = 0; row < 4; ++row)
        image.fill({cx - 3 + row, cy + row, 7 - 2 * row, 1}, colour);
}

void checkMark(Image &image, Rect box, Rgb colour)
{
    // The short stroke steps down for three columns and the long one climbs for five. In a 14
    // pixel box they cover columns 3 to 5 and 6 to 10, with the long stroke's top at row 3.
    int x = box.x + 3, y = box.y + box.h / 2 - 1;
    for (int i = 0; i < 3; ++i)
        image.fill({x + i, y + i, 1, 3}, colour);
    for (int i = 0; i < 5; ++i)
        image.fill({x + 3 + i, y + 1 - i, 1, 3}, colour);
}

// Paints from top to bottom: the label line, the header cells, the row bands with their cells, and
// last the scroll bar.
void drawList(Image &image, const Font &font, const HostControl &list, int ox, int oy, Rgb textColour)
{
    Rect whole = shifted(controlRect(list, font), ox, oy);
    text(image, font, list.label, {whole.x, whole.y, whole.w, kListRowHeight}, textColour, Align::Left, 0);
    Rect header = shifted(listHeaderArea(list, font), ox, oy);
    Rect rows = shifted(listRowsArea(list, font), ox, oy);
    sunken(image, rows, kRows);
    std::vector<int> widths = listColumnWidths(list);
    int count = listRowCount(list);
    int x = header.x;
    std::vector<std::string> titles = listRow(list, -1);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        Rect cell{x, header.y, widths[column], header.h};
        raised(image, cell, kFace);
        text(image, font, titles[column], cell, textColour, Align::Left);
        x += widths[column];
    }
    // The scroll bar's column is the right end of the header. Its header piece is painted after
    // the column cells, so it covers a column that reaches too far.
    int barX = header.x + header.w - kScrollBarWidth;
    if (x < barX)  // the header beyond the last column
        raised(image, {x, header.y, barX - x, header.h}, kFace);
    raised(image, {barX, header.y, kScrollBarWidth, header.h}, kFace);
    Rect scrollBar{barX, rows.y, kScrollBarWidth, rows.h};
    for (int line = 0; line < list.visibleRows; ++line) {
        int row = list.firstRow + line;
        Rect band{rows.x + 2, rows.y + 2 + line * kListRowHeight, barX - rows.x - 2, kListRowHeight};
        // The area's last pixel row belongs to its edge, so a line that would reach into it is
        // left out whole, not cut.
        if (band.y + band.h > rows.y + rows.h - 1)
            break;
        // A selected row at or past the present row count is not highlighted, which matters when
        // the plug-in's list has shrunk.
        bool selected = row == list.value && row < count;
        // The stripes follow the line on screen, not the row number, so they stay in place while
        // the list scrolls. Lines past the last row still get their stripe.
        image.fill(band, selected ? kSelection : line % 2 ? kRowsAlternate : kRows);
        if (row >= count)
            continue;
        int cellX = rows.x;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            text(image, font, listCell(list, row, static_cast<int>(column)), {cellX, band.y, widths[column], band.h},
                 selected ? kSelectionText : textColour, Align::Left);
            cellX += widths[column];
        }
    }
    {
        // Filling the bar after the rows hides cell text from columns that run under it.
        image.fill(scrollBar, kRowsAlternate);
        bevel(image, scrollBar, kShadow, kLight);
        int total = std::max(count, list.visibleRows);
        // The thumb takes the visible share of the track but at least 12 pixels. With a bar height
        // of 104, 10 visible rows and 40 in total, it is 100 * 10 / 40 = 25 high.
        int thumbH = std::max(12, (scrollBar.h - 4) * list.visibleRows / std::max(total, 1));
        // The free track is divided by the number of scroll steps: in the same example firstRow 15
        // gives 75 * 15 / 30 = 37 and firstRow 30 reaches the bottom. When all rows fit, the
        // divisor is raised to 1 to avoid dividing by zero.
        int thumbY = scrollBar.y + 2 + (scrollBar.h - 4 - thumbH) * list.firstRow / std::max(total - list.visibleRows, 1);
        raised(image, {scrollBar.x + 2, thumbY, scrollBar.w - 4, thumbH}, kFace);
    }
}

std::string popupText(const HostControl &popup)
{
    std::vector<std::string> items = popupItems(popup);
    // A value outside the items, as with an empty popup, shows as an empty text.
    return popup.value >= 0 && popup.value < static_cast<int>(items.size()) ? items[popup.value] : "";
}

}  // namespace

void drawWindowFrame(Image &image, const Font &font, const std::string &title)
{
    image.fill({0, 0, image.width(), image.height()}, kBackground);
    bevel(image, {0, 0, image.width(), image.height()}, kFrame, kFrame);
    Rect bar{kFrameWidth, kFrameWidth, image.width() - 2 * kFrameWidth, kTitleHeight - kFrameWidth};
    image.fill(bar, kTitleBar);
    // The title's area ends 26 pixels before the bar's right end, which keeps a long title clear
    // of the close box that starts 20 before it.
    text(image, font, title, {bar.x + 4, bar.y, bar.w - 30, bar.h}, kTitleText, Align::Left);
    Rect closeBox{bar.x + bar.w - 20, bar.y + 4, 15, 15};
    raised(image, closeBox, kFace);
    // Two diagonals of seven pixels cross at offset (7, 7), the middle of the 15 pixel box.
    for (int i = 0; i < 7; ++i) {
        image.fill({closeBox.x + 4 + i, closeBox.y + 4 + i, 1, 1}, kDark);
        image.fill({closeBox.x + 10 - i, closeBox.y + 4 + i, 1, 1}, kDark);
    }
}

void drawBorderChrome(Image &image, Rect area, bool sunken)
{
    if (sunken)
        bevel(image, area, kShadow, kLight);
    else
        bevel(image, area, kLight, kDark);
}

void drawGroove(Image &image, int x, int y, int w)
{
    image.fill({x, y, w, 1}, kShadow);
    image.fill({x, y + 1, w, 1}, kLight);
}

void drawControlChrome(Image &image, const Font &font, const HostControl &control, int ox, int oy)
{
    // Only Ghosted changes the look. Erased is not tested here, so leaving out erased controls is
    // up to the caller.
    bool ghosted = control.state == ControlState::Ghosted;
    Rgb ink = ghosted ? kGhostText : kText;
    Rect whole = shifted(controlRect(control, font), ox, oy);
    Rect hot = shifted(hotArea(control, font), ox, oy);
    // The label takes the space between the control's left edge and its hot area, at the hot
    // area's height.
    if (labelWidth(control, font) > 0)
        text(image, font, control.label, {whole.x, hot.y, hot.x - whole.x, hot.h}, ink, Align::Left, 0);

    switch (control.kind) {
    case ControlClass::Info:
        sunken(image, hot, kInfoField);
        text(image, font, control.text, hot, ghosted ? kGhostText : kText, Align::Left);
        break;
    case ControlClass::TextField:
        // A ghosted field takes the window's background colour, so only its edges set it apart.
        sunken(image, hot, ghosted ? kBackground : kField);
        text(image, font, control.text, hot, ink, Align::Left);
        break;
    case ControlClass::FileField: {
        Rect field{hot.x, hot.y, hot.w - kBrowseWidth, hot.h};
        sunken(image, field, ghosted ? kBackground : kField);
        text(image, font, control.text, field, ink, Align::Left);
        Rect browse{field.x + field.w, hot.y, kBrowseWidth, hot.h};
        raised(image, browse, kFace);
        text(image, font, "...", browse, ink, Align::Centre);
        break;
    }
    case ControlClass::Button:
    case ControlClass::SaveButton:
        raised(image, hot, kFace);
        text(image, font, control.label, hot, ink, Align::Centre);
        break;
    case ControlClass::ToggleButton:
        if (control.value)
            sunken(image, hot, kPressedFace);
        else
            raised(image, hot, kFace);
        text(image, font, control.label, hot, ink, Align::Centre);
        break;
    case ControlClass::CheckBox: {
        // The 14 pixel box is centred in height: a hot area 20 high leaves 3 pixels above it.
        Rect box{hot.x + 2, hot.y + (hot.h - 14) / 2, 14, 14};
        sunken(image, box, ghosted ? kBackground : kField);
        if (control.value)
            checkMark(image, box, ink);
        break;
    }
    case ControlClass::Popup:
    case ControlClass::CustomPopup: {
        raised(image, hot, kFace);
        Rect arrow{hot.x + hot.w - 16, hot.y, 16, hot.h};
        // Only the choice popup shows its current item, from the items copied when it was added; a
        // custom popup gets an empty text and the arrow.
        text(image, font, control.kind == ControlClass::Popup ? popupText(control) : "",
             {hot.x, hot.y, hot.w - 16, hot.h}, ink, Align::Left);
        downArrow(image, arrow, ink);
        break;
    }
    case ControlClass::List:
        drawList(image, font, control, ox, oy, ink);
        break;
    case ControlClass::Canvas:
        break;  // the plug-in draws it
    }
}

}  // namespace layoutsim
