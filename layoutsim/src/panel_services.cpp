// The panel half of "LWPanelServices": create, open, run, close, redraw and
// the panel attributes.
#include <cstring>

#include "control_services.h"
#include "host_geometry.h"
#include "host_state.h"

namespace layoutsim {

namespace {

PanelID createPanel(const char *title)
{
    HostState *host = activeHost();
    if (!host)
        return nullptr;
    PanelID created = nullptr;
    host->guarded("create panel", [&] {
        std::string text = title ? title : "";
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

void destroyPanel(PanelID id)
{
    withPanel(id, "destroy panel", [](HostState *host, HostPanel *panel) { host->destroyPanel(*panel); });
}

int openPanel(PanelID id, int flags)
{
    int opened = 0;
    withPanel(id, "open panel", [&](HostState *host, HostPanel *panel) {
        if (flags != PANEL_OPEN_MODAL && flags != PANEL_OPEN_NONBLOCK) {
            host->transcript.error("open panel \"" + panel->title + "\": unknown flags " + std::to_string(flags));
            return;
        }
        if (panel->open) {
            host->transcript.error("open panel \"" + panel->title + "\": already open");
            return;
        }
        if (flags == PANEL_OPEN_MODAL && !host->ui.onUiThread()) {
            host->transcript.error("open panel \"" + panel->title + "\": modal open outside the activation");
            return;
        }
        host->openPanel(*panel);
        opened = 1;
        if (flags == PANEL_OPEN_MODAL)
            host->runModalLoop(panel);
    });
    return opened;
}

int processEvents(PanelID id, int flags)
{
    int processed = 0;
    withPanel(id, "process events", [&](HostState *host, HostPanel *panel) {
        if (flags != PANEL_PROCESS_EVENTS) {
            host->transcript.error("process events \"" + panel->title + "\": unknown flags " + std::to_string(flags));
            return;
        }
        if (!panel->open || !host->ui.onUiThread()) {
            host->transcript.error("process events \"" + panel->title + "\": panel not open on the UI thread");
            return;
        }
        host->runModalLoop(panel);
        processed = 1;
    });
    return processed;
}

void closePanel(PanelID id)
{
    withPanel(id, "close panel", [](HostState *host, HostPanel *panel) { host->closePanel(*panel); });
}

void drawPanel(PanelID id, int)
{
    withPanel(id, "draw panel", [](HostState *host, HostPanel *panel) {
        if (panel->open && !panel->drawingNow)
            host->redraw(*panel);
    });
}

template <typename Function>
Function functionFrom(void *value)
{
    return reinterpret_cast<Function>(*static_cast<void **>(value));
}

void getPanel(PanelID id, int attribute, void *value)
{
    withPanel(id, "panel get", [&](HostState *host, HostPanel *panel) {
        if (!value) {
            host->transcript.error("panel get \"" + panel->title + "\": null value");
            return;
        }
        int *number = static_cast<int *>(value);
        void **pointer = static_cast<void **>(value);
        switch (attribute) {
        case PAN_X:
            *number = panel->x.value_or((host->options.screenWidth - panelWidth(*panel, host->font)) / 2);
            break;
        case PAN_Y:
            *number = panel->y.value_or((host->options.screenHeight - panelHeight(*panel, host->font)) / 2);
            break;
        case PAN_W:
            *number = panelWidth(*panel, host->font);
            break;
        case PAN_H:
            *number = panelHeight(*panel, host->font);
            break;
        case PAN_USER_DATA:
            *pointer = panel->userData;
            break;
        case PAN_USER_DRAW:
            *pointer = reinterpret_cast<void *>(panel->userDraw);
            break;
        case PAN_USER_OPEN:
            *pointer = reinterpret_cast<void *>(panel->userOpen);
            break;
        case PAN_USER_KEYS:
            *pointer = reinterpret_cast<void *>(panel->userKeys);
            break;
        default:
            host->transcript.error("panel get \"" + panel->title + "\": unknown attribute " + std::to_string(attribute));
        }
    });
}

void setPanel(PanelID id, int attribute, void *value)
{
    withPanel(id, "panel set", [&](HostState *host, HostPanel *panel) {
        if (!value) {
            host->transcript.error("panel set \"" + panel->title + "\": null value");
            return;
        }
        int number = *static_cast<int *>(value);
        switch (attribute) {
        case PAN_X:
            panel->x = number;
            break;
        case PAN_Y:
            panel->y = number;
            break;
        case PAN_W:
            panel->w = number;
            break;
        case PAN_H:
            panel->h = number;
            break;
        case PAN_USER_DATA:
            panel->userData = *static_cast<void **>(value);
            break;
        case PAN_USER_DRAW:
            panel->userDraw = functionFrom<PanelDrawFunc>(value);
            break;
        case PAN_USER_OPEN:
            panel->userOpen = functionFrom<PanelOpenFunc>(value);
            break;
        case PAN_USER_KEYS:
            panel->userKeys = functionFrom<PanelKeysFunc>(value);
            break;
        default:
            host->transcript.error("panel set \"" + panel->title + "\": unknown attribute " + std::to_string(attribute));
        }
    });
}

const PanelServices kPanelServices = {
    &createPanel, &destroyPanel, &openPanel, &processEvents, &closePanel, &drawPanel, &getPanel, &setPanel,
    &addControl,  &drawControl,  &getControl, &setControl, drawServicesTable(),
};

}  // namespace

const PanelServices *panelServicesTable()
{
    return &kPanelServices;
}

}  // namespace layoutsim
