// What the user (a test or the script) can see of the host's panels: plain
// snapshots, taken while the UI thread is idle, that stay valid on their own.
#ifndef LAYOUTSIM_VIEWS_H
#define LAYOUTSIM_VIEWS_H

#include <optional>
#include <string>
#include <vector>

namespace layoutsim {

enum class ControlState { Drawn, Ghosted, Erased };

const char *controlStateName(ControlState state);

// A colour as the user sees it.
struct Colour {
    int r, g, b;
    bool operator==(const Colour &) const = default;
};

// Boxes, pixels and lines hold the colour they paint: the RGB the plug-in
// gave or its palette code's; -1, -1, -1 for "none" and "invert".
struct DrawnBox {
    int r, g, b;
    int x, y, w, h;
    bool operator==(const DrawnBox &) const = default;
};

struct DrawnPixel {
    int r, g, b;
    int x, y;
    bool operator==(const DrawnPixel &) const = default;
};

struct DrawnLine {
    int r, g, b;
    int x, y, x2, y2;
    bool operator==(const DrawnLine &) const = default;
};

// A bevelled border (indent 0 raised, otherwise sunken); h 0 is a divider groove.
struct DrawnBorder {
    int indent;
    int x, y, w, h;
    bool operator==(const DrawnBorder &) const = default;
};

struct DrawnText {
    int colour;  // the colour argument the plug-in gave (palette code or packed RGB)
    int x, y;
    std::string text;
    bool operator==(const DrawnText &) const = default;
};

// The drawing operations the plug-in made, in panel coordinates.
struct DrawingRecord {
    std::vector<DrawnBox> boxes;
    std::vector<DrawnPixel> pixels;
    std::vector<DrawnLine> lines;
    std::vector<DrawnBorder> borders;
    std::vector<DrawnText> texts;
};

struct ControlView {
    int number = 0;  // creation number in its panel, from 1
    std::string type;
    std::string label;
    int kind = 0;  // descriptor kind
    int x = 0, y = 0, w = 0, h = 0;
    int labelWidth = 0;
    int hotX = 0, hotY = 0, hotW = 0, hotH = 0;
    ControlState state = ControlState::Drawn;
    bool holdsText = false;  // the value is a text (else an integer)
    int value = 0;
    std::string text;
    std::vector<std::string> items;  // popup items (choice or custom popup)
    // Lists: the header (row -1) and every row, each cell as the host draws it.
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    int firstRow = 0;     // lists: first visible row
    int visibleRows = 0;  // lists: rows the list shows at once
    DrawingRecord drawing;  // canvases: what their last drawing put into them
    // Canvases: everything drawn into them, in order, while the callbacks of
    // the last user action ran (the host's redraw after it excluded).
    DrawingRecord actionDrawing;

    bool usable() const { return state == ControlState::Drawn; }
};

struct PanelView {
    std::string title;
    int x = 0, y = 0, w = 0, h = 0;
    bool open = false;
    std::vector<ControlView> controls;
    DrawingRecord drawing;  // everything drawn since the host last started drawing the panel

    // A control by label, or by "#N" (creation number); null when there is none.
    const ControlView *control(const std::string &reference) const;
};

}  // namespace layoutsim

#endif
