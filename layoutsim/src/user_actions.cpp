// The user's actions on the topmost open panel.  Each runs on the UI thread;
// one that cannot act reports the user's mistake ("error: ...") and changes
// nothing.
#include <cstdlib>
#include <windows.h>

#include "control_content.h"
#include "control_reference.h"
#include "host_geometry.h"
#include "host_state.h"
#include "text_encoding.h"

namespace layoutsim {

namespace {

// The names carry their article because refuse() puts them straight into its sentence.
const char *className(ControlClass kind)
{
    switch (kind) {
    case ControlClass::Info: return "an info field";
    case ControlClass::TextField: return "a text field";
    case ControlClass::FileField: return "a file field";
    case ControlClass::SaveButton: return "a save button";
    case ControlClass::Button: return "a button";
    case ControlClass::ToggleButton: return "a toggle button";
    case ControlClass::CheckBox: return "a check box";
    case ControlClass::Popup: return "a popup";
    case ControlClass::CustomPopup: return "a popup";
    case ControlClass::List: return "a list";
    case ControlClass::Canvas: return "a canvas";
    }
    return "a control";
}

// A #N reference counts from 1 in the order of the panel's controls: with 5 controls, #5 is index
// 4, while #0 and #6 give null. Any other reference is compared with the whole label.
HostControl *findControl(HostPanel &panel, const std::string &reference)
{
    if (std::optional<int> number = referenceNumber(reference)) {
        if (*number >= 1 && *number <= static_cast<int>(panel.controls.size()))
            return panel.controls[*number - 1].get();
        return nullptr;
    }
    // Labels may repeat. The first control that is not erased wins; an erased one is returned only
    // if nothing better matches, so that the report can name its state instead of saying there is
    // no such control.
    HostControl *found = nullptr;
    for (const auto &control : panel.controls) {
        if (control->label != reference)
            continue;
        if (control->state != ControlState::Erased)
            return control.get();
        if (!found)
            found = control.get();
    }
    return found;
}

// The control an action acts on, or an error report and null.
HostControl *usableControl(HostState &host, const std::string &action, const std::string &reference)
{
    // The checks go from panel to control to state to position, and the first that fails writes
    // the one report. A caller that gets null must refuse without reporting again.
    std::string what = action + " " + quotedReference(reference);
    HostPanel *panel = host.topPanel();
    if (!panel) {
        host.transcript.mistake(what + ": no open panel");
        return nullptr;
    }
    HostControl *control = findControl(*panel, reference);
    if (!control) {
        host.transcript.mistake(what + ": no such control on \"" + panel->title + "\"");
        return nullptr;
    }
    if (control->state != ControlState::Drawn) {
        host.transcript.mistake(what + ": the control is " + controlStateName(control->state));
        return nullptr;
    }
    // A control moved wholly above the panel's top edge is out of the user's reach.
    if (control->y + controlHeight(*control) <= 0) {
        // A control 20 high at y -20 ends at 0 and is refused; at y -19 it is still in reach.
        host.transcript.mistake(what + ": the control lies outside the panel");
        return nullptr;
    }
    return control;
}

// Only reports; the caller still has to return kRefused.
void refuse(HostState &host, const std::string &action, const std::string &reference, const HostControl &control)
{
    host.transcript.mistake(action + " " + quotedReference(reference) + ": " + className(control.kind) +
                          " cannot take it");
}

void fire(HostControl &control)
{
    // A control without a callback is no mistake: the action counts as done and nobody is told.
    if (control.event)
        control.panel->host->callModule(control.event, &control.record, control.userData);
}

}  // namespace

namespace {

// What an action does once it was accepted: the callbacks it triggers,
// which may open a modal panel and so wait for the user in turn.
using Followup = std::function<void()>;
using Acceptance = std::optional<Followup>;  // nullopt: the action could not act

// The two differ in what act() returns: kRefused makes it false, while kNothingFollows is an
// accepted action with an empty follow-up and makes it true.
const Acceptance kRefused = std::nullopt;
const Acceptance kNothingFollows = Followup([] {});

// Runs an action on the UI thread, with the canvases' action records kept
// for it; redraws when no modal loop will.
bool act(HostState &host, const std::function<Acceptance()> &action)
{
    bool done = false;
    host.ui.run([&] {
        host.beginAction();
        host.guarded("user action", [&] {
            Acceptance accepted = action();
            // Must be set before the follow-up runs. If a callback opens a modal loop, ui.run()
            // returns while the follow-up is still under way, and act() then returns this value.
            // For the same reason nothing after the follow-up may touch done or action, whose
            // owners may be gone by then.
            done = accepted.has_value();
            if (done)
                (*accepted)();
        });
        host.endAction();
        if (!host.ui.onUiThread())
            host.redrawOpenPanels();
    });
    return done;
}

// Puts the callback off until act() has noted the acceptance. The follow-up holds the control and
// not the action's arguments, since it can outlast the call that made it.
Acceptance firing(HostControl &control)
{
    return Followup([&control] { fire(control); });
}

}  // namespace

bool Host::click(const std::string &reference)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        HostControl *control = usableControl(host, "click", reference);
        if (!control)
            return kRefused;
        switch (control->kind) {
        case ControlClass::ToggleButton:
        case ControlClass::CheckBox:
            // Any value other than 0 counts as on and becomes 0. The change is made before the
            // callback is called.
            control->value = control->value ? 0 : 1;
            break;
        case ControlClass::Button:
        case ControlClass::SaveButton:  // the file dialog accepted with the name shown
        case ControlClass::FileField:
            break;
        default:
            // Kinds that need more than a click, such as popups and lists, have actions of their
            // own.
            refuse(host, "click", reference, *control);
            return kRefused;
        }
        return firing(*control);
    });
}

bool Host::type(const std::string &reference, const std::string &text)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        HostControl *control = usableControl(host, "type", reference);
        if (!control)
            return kRefused;
        if (control->kind != ControlClass::TextField && control->kind != ControlClass::FileField &&
            control->kind != ControlClass::SaveButton) {
            refuse(host, "type", reference, *control);
            return kRefused;
        }
        // Replaces the whole text instead of adding to it, and fires once for the whole text, not
        // for each character.
        control->text = text;
        return firing(*control);
    });
}

bool Host::choose(const std::string &reference, int index)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        HostControl *control = usableControl(host, "choose", reference);
        if (!control)
            return kRefused;
        if (control->kind != ControlClass::Popup && control->kind != ControlClass::CustomPopup) {
            refuse(host, "choose", reference, *control);
            return kRefused;
        }
        // Counted at the time of the action. With 3 items the indexes 0 to 2 pass; an empty popup
        // refuses every index.
        int count = static_cast<int>(popupItems(*control).size());
        if (index < 0 || index >= count) {
            host.transcript.mistake("choose " + quotedReference(reference) + ": no item " + std::to_string(index) +
                                  " (the popup has " + std::to_string(count) + ")");
            return kRefused;
        }
        // Choosing the item already chosen is not filtered out: the callback fires again.
        control->value = index;
        return firing(*control);
    });
}

bool Host::select(const std::string &reference, int row)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        HostControl *control = usableControl(host, "select", reference);
        if (!control)
            return kRefused;
        if (control->kind != ControlClass::List) {
            refuse(host, "select", reference, *control);
            return kRefused;
        }
        // Rows count from 0, so the last valid one is count - 1, and an empty list refuses every
        // row.
        int count = listRowCount(*control);
        if (row < 0 || row >= count) {
            host.transcript.mistake("select " + quotedReference(reference) + ": no row " + std::to_string(row) +
                                  " (the list has " + std::to_string(count) + ")");
            return kRefused;
        }
        // With 5 visible rows and firstRow 0, selecting row 7 sets firstRow to 7 - 5 + 1 = 3, so
        // rows 3 to 7 show; selecting row 2 next moves it up to 2. When visibleRows is 0 the list
        // scrolls only upwards.
        control->value = row;
        // The list scrolls so that the selected row shows.
        if (row < control->firstRow)
            control->firstRow = row;
        else if (control->visibleRows > 0 && row >= control->firstRow + control->visibleRows)
            control->firstRow = row - control->visibleRows + 1;
        return firing(*control);
    });
}

bool Host::key(unsigned short code)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        HostPanel *panel = host.topPanel();
        if (!panel) {
            host.transcript.mistake("key " + std::to_string(code) + ": no open panel");
            return kRefused;
        }
        // The panel is settled when the key is accepted. One without a key callback still accepts
        // the key, so the action succeeds with no effect.
        return Followup([panel, code] {
            if (panel->userKeys)
                panel->host->callModule(panel->userKeys, panel, panel->userData, code);
        });
    });
}

bool Host::close()
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        HostPanel *panel = host.topPanel();
        if (!panel) {
            host.transcript.mistake("close: no open panel");
            return kRefused;
        }
        host.closePanel(*panel);
        // closePanel() has already done the work, so no callback is left to run from here.
        return kNothingFollows;
    });
}

bool Host::movePanel(int x, int y)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        HostPanel *panel = host.topPanel();
        if (!panel) {
            host.transcript.mistake("move: no open panel");
            return kRefused;
        }
        // The position is taken as given, with no range check, and no callback is told of the
        // move.
        panel->x = x;
        panel->y = y;
        return kNothingFollows;
    });
}

void Host::answer(Answer answer)
{
    // Goes straight into the queue without act(), so it needs no open panel and triggers no
    // redraw. Earlier answers stay ahead of it.
    state_->answers.push_back(answer);
}

bool Host::setEnv(const std::string &name, const std::string &value)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        // An empty value reaches only the Windows environment: _wputenv_s takes an empty value as
        // a request to remove the variable.
        const std::wstring wideName = wideOfUtf8(name), wideValue = wideOfUtf8(value);
        // An = separates name and value in the environment, so a name cannot contain one. The
        // variable is set only if the name passes, and a failing Windows call gets the same
        // report.
        if (name.empty() || name.find('=') != std::string::npos ||
            !SetEnvironmentVariableW(wideName.c_str(), wideValue.c_str())) {
            host.transcript.mistake("setenv " + name + ": not a valid variable name");
            return kRefused;
        }
        // The C runtime keeps its own copy of the environment.
        if (!value.empty())
            _wputenv_s(wideName.c_str(), wideValue.c_str());
        return kNothingFollows;
    });
}

bool Host::unsetEnv(const std::string &name)
{
    HostState &host = *state_;
    return act(host, [&]() -> Acceptance {
        if (name.empty() || name.find('=') != std::string::npos) {
            host.transcript.mistake("unsetenv " + name + ": not a valid variable name");
            return kRefused;
        }
        const std::wstring wideName = wideOfUtf8(name);
        // A null value removes the variable. The result is not checked, so unsetting one that does
        // not exist succeeds.
        SetEnvironmentVariableW(wideName.c_str(), nullptr);
        // For the runtime's copy it is the empty string that removes the variable.
        _wputenv_s(wideName.c_str(), L"");
        return kNothingFollows;
    });
}

}  // namespace layoutsim
