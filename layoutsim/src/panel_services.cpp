// The panel half of "LWPanelServices": create, open, handle, close, redraw,
// walk the controls, and the table itself.
#include <algorithm>

#include "control_services.h"
#include "host_state.h"
#include "panel_attributes.h"

namespace layoutsim {

namespace {

// Every open flag the host knows; only PANEL_OPEN_BLOCKING changes what layoutsim does.
constexpr int kKnownOpenFlags = PANEL_OPEN_BLOCKING | PANEL_OPEN_CANCEL | PANEL_OPEN_FRAME | PANEL_OPEN_MOUSE_TRAP |
                                PANEL_OPEN_PASS_ALL_KEYS | PANEL_OPEN_ABORT | PANEL_OPEN_NO_BUTTONS |
                                PANEL_OPEN_RESIZE;

std::string named(const char *operation, const HostPanel &panel)
{
    return std::string(operation) + " \"" + panel.title + "\"";
}

PanelID HOST_CALL createPanel(const char *title, void *reserved)
{
    HostState *host = activeHost();
    if (!host)
        return nullptr;
    PanelID created = nullptr;
    host->guarded("create panel", [&] {
        std::string text = host->fromPlugin(title, "create panel");
        if (reserved)
            host->transcript.error("create panel \"" + text + "\": the second argument must be null");
        const std::string &refused = host->options.failPanelPrefix;
        if (!refused.empty() && text.rfind(refused, 0) == 0)
            return;
        auto panel = std::make_unique<HostPanel>();
        panel->host = host;
        panel->title = text;
        created = panel.get();
        host->panels.push_back(std::move(panel));
    });
    return created;
}

void HOST_CALL destroyPanel(PanelID id)
{
    withPanel(id, "destroy panel", [](HostState *host, HostPanel *panel) { host->destroyPanel(*panel); });
}

int HOST_CALL openPanel(PanelID id, int flags)
{
    int opened = 0;
    withPanel(id, "open panel", [&](HostState *host, HostPanel *panel) {
        bool blocking = flags & PANEL_OPEN_BLOCKING;
        if (flags & ~kKnownOpenFlags) {
            host->transcript.error(named("open panel", *panel) + ": unknown flags " + std::to_string(flags));
            return;
        }
        if (panel->open) {
            host->transcript.error(named("open panel", *panel) + ": already open");
            return;
        }
        if (blocking && !host->ui.onUiThread()) {
            host->transcript.error(named("open panel", *panel) + ": blocking open outside the activation");
            return;
        }
        host->openPanel(*panel);
        opened = 1;
        if (blocking)
            host->runModalLoop(panel);
    });
    return opened;
}

// Flags 1 wait for one user action and run it, 2 run what is pending (the
// user acts only while the host waits, so nothing is), 3 run until the panel
// closes.  Gives 1 while the panel stays open, 0 once it has closed.
int HOST_CALL handlePanel(PanelID id, int flags)
{
    int open = 0;
    withPanel(id, "handle panel", [&](HostState *host, HostPanel *panel) {
        host->changed();
        if (flags != PANEL_EVENTS_BLOCKING && flags != PANEL_EVENTS_ALL && flags != PANEL_EVENTS_UNTIL_CLOSED) {
            host->transcript.error(named("handle panel", *panel) + ": unknown flags " + std::to_string(flags));
            return;
        }
        if (!panel->open) {
            host->transcript.error(named("handle panel", *panel) + ": the panel is not open");
            return;
        }
        if ((flags & PANEL_EVENTS_BLOCKING) && !host->ui.onUiThread()) {
            host->transcript.error(named("handle panel", *panel) + ": waiting outside the activation");
            return;
        }
        if (flags == PANEL_EVENTS_UNTIL_CLOSED)
            host->runModalLoop(panel);
        else if (flags == PANEL_EVENTS_BLOCKING)
            host->handleOneAction();
        open = host->isLive(panel) && panel->open ? 1 : 0;
    });
    return open;
}

void HOST_CALL closePanel(PanelID id)
{
    withPanel(id, "close panel", [](HostState *host, HostPanel *panel) { host->closePanel(*panel); });
}

void HOST_CALL drawPanel(PanelID id, int)
{
    withPanel(id, "draw panel", [](HostState *host, HostPanel *panel) {
        if (panel->open && !panel->drawingNow)
            host->redraw(*panel);
    });
}

// The control after `after` in the panel's creation order; the first for null.
ControlID HOST_CALL nextControl(PanelID id, ControlID after)
{
    ControlID next = nullptr;
    withPanel(id, "next control", [&](HostState *host, HostPanel *panel) {
        auto &controls = panel->controls;
        if (!after) {
            next = controls.empty() ? nullptr : &controls.front()->record;
            return;
        }
        HostControl *control = host->checkControl(after, "next control");
        if (!control)
            return;
        if (control->panel != panel) {
            host->transcript.error(named("next control", *panel) + ": the control belongs to \"" +
                                   control->panel->title + "\"");
            return;
        }
        auto at = std::find_if(controls.begin(), controls.end(),
                               [control](const auto &owned) { return owned.get() == control; });
        if (at != controls.end() && ++at != controls.end())
            next = &(*at)->record;
    });
    return next;
}

// The entries the later eras append, which layoutsim does not serve.
void HOST_CALL destroyControl(PanelID, ControlID)
{
    notServed("panel table", "destroyControl");
}

void HOST_CALL setParent(PanelID, PanelID)
{
    notServed("panel table", "setParent");
}

void *HOST_CALL getRaster(PanelID)
{
    notServed("panel table", "getRaster");
    return nullptr;
}

}  // namespace

PanelServices2020 panelServicesTable(const EraTraits &era)
{
    PanelServices2020 table{};
    table.base.base = {&createPanel, &destroyPanel, &openPanel, &handlePanel, &drawPanel, &closePanel, &getPanel,
                       &setPanel,    &addControl,   &nextControl,
                       nullptr,  // drawFuncs: the host's own copy of the drawing table
                       nullptr,  // userData and globalFun belong to the plug-in
                       nullptr};
    if (era.panelSlots >= 14)
        table.base.destroyControl = &destroyControl;
    if (era.panelSlots >= 16) {
        table.setParent = &setParent;
        table.getRaster = &getRaster;
    }
    return table;
}

}  // namespace layoutsim
