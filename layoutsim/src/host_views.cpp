// Snapshots of the panels for the user: views, the "show" text, pictures.
#include <cstdio>
#include <sstream>

#include "control_content.h"
#include "control_reference.h"
#include "host_geometry.h"
#include "host_state.h"

namespace layoutsim {

// Gives the word that show() prints for a state; a value matching none of the cases gives "?"
// instead of running off the end of the function.
const char *controlStateName(ControlState state)
{
    switch (state) {
    case ControlState::Drawn: return "drawn";
    case ControlState::Ghosted: return "ghosted";
    case ControlState::Erased: return "erased";
    }
    return "?";
}

// The result points into this view's own controls, so it is valid only while the view exists and
// its controls stay unchanged.
const ControlView *PanelView::control(const std::string &reference) const
{
    // A reference that reads as a number is a position counted from 1: with three controls, "3"
    // gives controls[2], while "0" and "4" give null. It is not tried as a label afterwards, so a
    // control labelled with a number cannot be reached by that label.
    if (std::optional<int> number = referenceNumber(reference))
        return *number >= 1 && *number <= static_cast<int>(controls.size()) ? &controls[*number - 1] : nullptr;
    // Labels may repeat. The first match that is not erased wins, ghosted ones included, and an
    // erased one is returned only when nothing else matches. With an erased "Size" followed by a
    // drawn "Size", the second is found.
    const ControlView *found = nullptr;
    for (const ControlView &each : controls) {
        if (each.label != reference)
            continue;
        if (each.state != ControlState::Erased)
            return &each;
        if (!found)
            found = &each;
    }
    return found;
}

namespace {

// Copies the control's values and its computed geometry, so the view keeps showing this moment
// however the panel changes later.
ControlView viewOf(const HostControl &control, const Font &font)
{
    ControlView view;
    view.number = control.number;
    view.type = control.type;
    view.label = control.label;
    view.kind = control.descKind;
    Rect whole = controlRect(control, font), hot = hotArea(control, font);
    view.x = whole.x;
    view.y = whole.y;
    view.w = whole.w;
    view.h = whole.h;
    view.labelWidth = labelWidth(control, font);
    view.hotX = hot.x;
    view.hotY = hot.y;
    view.hotW = hot.w;
    view.hotH = hot.h;
    view.state = control.state;
    view.holdsText = holdsText(control.kind);
    view.value = control.value;
    view.text = control.text;
    if (control.kind == ControlClass::Popup || control.kind == ControlClass::CustomPopup)
        view.items = popupItems(control);
    if (control.kind == ControlClass::List) {
        // Row -1 stands for the header; the data rows count from 0. Other kinds of control leave
        // header and rows empty, which showText() relies on.
        view.header = listRow(control, -1);
        int count = listRowCount(control);
        for (int row = 0; row < count; ++row)
            view.rows.push_back(listRow(control, row));
        view.firstRow = control.firstRow;
        view.visibleRows = control.visibleRows;
    }
    view.drawing = control.drawing;
    view.actionDrawing = control.actionDrawing;
    return view;
}

PanelView viewOf(HostState &host, const HostPanel &panel)
{
    PanelView view;
    view.title = panel.title;
    // The same centring as in openPanel(), so a panel without a position reports the place where
    // it would open. On a screen 1280 wide, a panel 300 wide gets x = 490.
    view.x = panel.x.value_or((host.options.screenWidth - panelWidth(panel, host.font)) / 2);
    view.y = panel.y.value_or((host.options.screenHeight - panelHeight(panel, host.font)) / 2);
    view.w = panelWidth(panel, host.font);
    view.h = panelHeight(panel, host.font);
    view.open = panel.open;
    for (const auto &control : panel.controls)
        view.controls.push_back(viewOf(*control, host.font));
    view.drawing = panel.drawing;
    return view;
}

std::string quoted(const std::string &text)
{
    std::string out = "\"";
    // The bytes are read as unsigned so that those of a multi-byte UTF-8 character, 0x80 and up,
    // pass through unchanged; as negative values they would fall under the c < 0x20 test below.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Texts are UTF-8: only control characters are escaped.
            if (c < 0x20 || c == 0x7F) {
                // The escape takes four characters and the closing null, so it fits the eight
                // bytes: byte 0x1B becomes \x1B.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string rowLine(int row, const std::vector<std::string> &cells)
{
    // The header goes through here as row -1. Cells "a" and "b" in row 0 give: row 0: "a" | "b",
    // and a row without cells ends at the colon.
    std::string line = "  row " + std::to_string(row) + ":";
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += (i ? " | " : " ") + quoted(cells[i]);
    return line;
}

// A canvas's record, one line an operation, grouped by kind.
std::string drawingText(const DrawingRecord &drawing)
{
    std::ostringstream out;
    // Writes the kind and colour that boxes, pixels and lines share, and returns the stream so
    // that the caller can append its coordinates. Grouping by kind means the text does not show in
    // which order, say, a box and a line were drawn.
    auto start = [&out](const char *kind, int r, int g, int b) -> std::ostream & {
        return out << "  " << kind << " " << r << "," << g << "," << b << " ";
    };
    for (const DrawnBox &box : drawing.boxes)
        start("box", box.r, box.g, box.b) << box.x << "," << box.y << " " << box.w << "x" << box.h << "\n";
    for (const DrawnPixel &pixel : drawing.pixels)
        start("pixel", pixel.r, pixel.g, pixel.b) << pixel.x << "," << pixel.y << "\n";
    for (const DrawnLine &line : drawing.lines)
        start("line", line.r, line.g, line.b) << line.x << "," << line.y << " " << line.x2 << "," << line.y2 << "\n";
    for (const DrawnBorder &border : drawing.borders)
        out << "  border " << border.indent << " " << border.x << "," << border.y << " " << border.w << "x"
            << border.h << "\n";
    for (const DrawnText &text : drawing.texts)
        out << "  text " << text.colour << " " << text.x << "," << text.y << " " << quoted(text.text) << "\n";
    return out.str();
}

std::string showText(const PanelView &panel)
{
    std::ostringstream out;
    out << "panel " << quoted(panel.title) << " x=" << panel.x << " y=" << panel.y << " w=" << panel.w
        << " h=" << panel.h << "\n";
    for (const ControlView &control : panel.controls) {
        out << "#" << control.number << " " << control.type << " " << quoted(control.label) << " x=" << control.x
            << " y=" << control.y << " w=" << control.w << " h=" << control.h << " " << controlStateName(control.state)
            << " value=" << (control.holdsText ? quoted(control.text) : std::to_string(control.value)) << "\n";
        // A multi-column list prints its header line even when the header is empty, so its output
        // always begins with row -1.
        if (!control.header.empty() || control.type == "MultiListBoxControl") {
            out << rowLine(-1, control.header) << "\n";
            for (std::size_t row = 0; row < control.rows.size(); ++row)
                out << rowLine(static_cast<int>(row), control.rows[row]) << "\n";
        }
        // Only the full record is printed; what the last user action drew is in actionDrawing and
        // does not appear here.
        if (control.type == "CanvasControl")
            out << drawingText(control.drawing);
    }
    return out.str();
}

}  // namespace

std::vector<PanelView> Host::panels()
{
    std::vector<PanelView> views;
    // The views are built inside run() and hold copies, so the caller can read them afterwards
    // without going back to the host's panels. They keep the bottom-to-top order of openPanels(),
    // on which topPanel() depends.
    state_->ui.run([&] {
        for (HostPanel *panel : state_->openPanels())
            views.push_back(viewOf(*state_, *panel));
    });
    return views;
}

std::optional<PanelView> Host::topPanel()
{
    std::vector<PanelView> open = panels();
    if (open.empty())
        return std::nullopt;
    return open.back();
}

std::optional<ControlView> Host::control(const std::string &reference)
{
    std::optional<PanelView> panel = topPanel();
    if (!panel)
        return std::nullopt;
    const ControlView *found = panel->control(reference);
    if (!found)
        return std::nullopt;
    // Returned as a copy, because found points into the local panel, which ends with this
    // function.
    return *found;
}

std::string Host::show()
{
    std::optional<PanelView> panel = topPanel();
    if (!panel) {
        reportError("show: no open panel");
        return "";
    }
    return showText(*panel);
}

std::optional<Colour> Host::colourAt(int x, int y)
{
    std::optional<Colour> colour;
    state_->ui.run([&] {
        HostPanel *panel = state_->topPanel();
        // Nothing is drawn for this question: a panel that has no picture yet gives no colour,
        // whereas snapshot() would draw it first.
        if (!panel || !panel->picture)
            return;
        // x and y count from the panel's origin inside the picture: with originX 4, x = 10 reads
        // picture column 14. The bounds are tested here because at() answers black outside the
        // picture, which could not be told from a black pixel.
        int px = panel->originX + x, py = panel->originY + y;
        if (px < 0 || py < 0 || px >= panel->picture->width() || py >= panel->picture->height())
            return;
        Rgb rgb = panel->picture->at(px, py);
        colour = Colour{rgb.r, rgb.g, rgb.b};
    });
    return colour;
}

bool Host::snapshot(const std::string &pngPath)
{
    bool saved = false;
    state_->ui.run([&] {
        HostPanel *panel = state_->topPanel();
        if (!panel) {
            state_->transcript.mistake("snapshot " + pngPath + ": no open panel");
            return;
        }
        // A picture that is already there is saved as it stands. The pointer is tested again
        // below, so a redraw that leaves no picture is reported as a failure.
        if (!panel->picture)
            state_->redraw(*panel);
        saved = panel->picture && panel->picture->savePng(pngPath);
        if (!saved)
            state_->transcript.mistake("snapshot " + pngPath + ": cannot write the picture");
    });
    return saved;
}

}  // namespace layoutsim
