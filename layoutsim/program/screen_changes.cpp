/*
 * Turns two looks at the host, one before a command and one after it, into readable lines about
 * what differs. Closed panels come first, then opened ones and the controls of those still open,
 * then new messages, the content directory and the scene. Panels are paired by title and controls
 * by creation number. A Screen keeps just the length of the transcript, so the comparison needs
 * the transcript itself, grown since the first look.
 */
#include "screen_changes.h"

namespace layoutsim {

namespace {

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// An unlabelled control gets the "#3" form, which PanelView::control also accepts as a reference.
std::string nameOf(const ControlView &control)
{
    return control.label.empty() ? "#" + std::to_string(control.number) : quoted(control.label);
}

// The last text a canvas drew (a status line's): what the user reads there.
std::optional<std::string> shownText(const ControlView &control)
{
    if (control.drawing.texts.empty())
        return std::nullopt;
    return control.drawing.texts.back().text;
}

std::string rowText(const std::vector<std::string> &row)
{
    std::string text;
    // The separator waits until there is some text: "a", "", "b" gives "a |  | b", while empty
    // cells at the start leave no trace.
    for (const std::string &cell : row)
        text += (text.empty() ? "" : " | ") + cell;
    return text;
}

void compareRows(const ControlView &before, const ControlView &after, std::vector<std::string> &changes)
{
    // Runs to the longer of the two lists, so that both added and removed rows are visited; a
    // missing row counts as "".
    for (std::size_t row = 0; row < std::max(before.rows.size(), after.rows.size()); ++row) {
        const std::string was = row < before.rows.size() ? rowText(before.rows[row]) : "";
        const std::string now = row < after.rows.size() ? rowText(after.rows[row]) : "";
        // Tested before the texts are compared, so a removed row is reported even when its cells
        // were empty. An added row shows up as a change from "".
        if (row >= after.rows.size())
            changes.push_back(nameOf(after) + " row " + std::to_string(row) + " removed: " + was);
        else if (was != now)
            changes.push_back(nameOf(after) + " row " + std::to_string(row) + ": " + now);
    }
}

void compareControls(const ControlView &before, const ControlView &after, std::vector<std::string> &changes)
{
    const std::string name = nameOf(after);
    if (before.state != after.state)
        changes.push_back(name + " is now " + (after.state == ControlState::Erased ? "hidden" : controlStateName(after.state)));
    if (after.holdsText && before.text != after.text)
        changes.push_back(name + " text: " + quoted(before.text) + " -> " + quoted(after.text));
    // A list's value is its selected row.
    if (!after.holdsText && before.value != after.value)
        changes.push_back(name + (after.rows.empty() ? " value: " : " selected row: ") + std::to_string(before.value) +
                          " -> " + std::to_string(after.value));
    compareRows(before, after, changes);
    // A canvas whose texts are gone gives no line; there must be a text now to quote.
    if (shownText(before) != shownText(after) && shownText(after))
        changes.push_back(name + " shows " + quoted(*shownText(after)));
}

const PanelView *panelTitled(const std::vector<PanelView> &panels, const std::string &title)
{
    for (const PanelView &panel : panels)
        if (panel.title == title)
            return &panel;
    return nullptr;
}

bool isMessage(const std::string &line)
{
    for (const char *kind : {"info: ", "message: ", "warning: ", "question: ", "file request: "})
        if (line.rfind(kind, 0) == 0)
            return true;
    return false;
}

}  // namespace

Screen lookAtScreen(Host &host)
{
    return {host.panels(), host.contentDir(), host.scene(), host.transcript().size()};
}

std::vector<std::string> screenChanges(const Screen &before, const Screen &after,
                                       const std::vector<std::string> &transcript)
{
    std::vector<std::string> changes;
    for (const PanelView &panel : before.panels)
        if (!panelTitled(after.panels, panel.title))
            changes.push_back("panel closed: " + quoted(panel.title));
    for (const PanelView &panel : after.panels) {
        const PanelView *was = panelTitled(before.panels, panel.title);
        if (!was) {
            changes.push_back("panel opened: " + quoted(panel.title));
            continue;
        }
        // Looked up by number because labels may be empty or repeated. A control without a
        // counterpart in the earlier look is passed over.
        for (const ControlView &control : panel.controls)
            if (const ControlView *old = was->control("#" + std::to_string(control.number)))
                compareControls(*old, control, changes);
    }
    for (std::size_t line = before.transcriptLines; line < transcript.size(); ++line)
        if (isMessage(transcript[line]))
            changes.push_back("shown: " + transcript[line]);
    if (before.contentDir != after.contentDir)
        changes.push_back("content directory: " + after.contentDir.value_or("(none)"));
    if (before.scene != after.scene)
        changes.push_back("scene: " + after.scene.value_or("(none)"));
    return changes;
}

}  // namespace layoutsim
