/*
 * Reads and writes a panel's attributes for the plug-in. Both directions name the attribute first,
 * which reports an unknown number before the value is touched. Pointer attributes then go through
 * a PointerSlot and integers through a switch; a known attribute that neither handles ends as an
 * error line.
 */
#include "panel_attributes.h"

#include "attribute_names.h"
#include "host_geometry.h"
#include "host_state.h"
#include "pointer_slot.h"

namespace layoutsim {

namespace {

// "OPERATION "TITLE": attribute N (NAME)", or an error report and "" when
// the host knows no attribute N.
std::string attributeText(HostState &host, const HostPanel &panel, const char *operation, int attribute)
{
    std::string what = std::string(operation) + " \"" + panel.title + "\"";
    const char *name = panelAttributeName(attribute);
    if (!name) {
        // The error is reported here, so callers return silently on the empty string.
        host.transcript.error(what + ": unknown attribute " + std::to_string(attribute));
        return "";
    }
    return what + ": attribute " + std::to_string(attribute) + " (" + name + ")";
}

void notServed(HostState &host, const std::string &what)
{
    host.transcript.error(what + " is not served by layoutsim");
}

}  // namespace

void HOST_CALL getPanel(PanelID id, int attribute, void *value)
{
    withPanel(id, "panel get", [&](HostState *host, HostPanel *panel) {
        std::string what = attributeText(*host, *panel, "panel get", attribute);
        if (what.empty())
            return;
        if (!value) {
            host->transcript.error(what + ": null value");
            return;
        }
        // Here value is the address of the plug-in's pointer variable, which receives the stored
        // pointer.
        if (std::optional<PointerSlot> slot = panelPointerSlot(*panel, attribute)) {
            *static_cast<void **>(value) = slot->get();
            return;
        }
        int &number = *static_cast<int *>(value);
        switch (attribute) {
        case PAN_X:
            // Until a position is set, the panel is centred afresh at each get: a width of 400 on
            // a screen of 1920 gives x = 760. Nothing is stored.
            number = panel->x.value_or((host->options.screenWidth - panelWidth(*panel, host->font)) / 2);
            return;
        case PAN_Y:
            number = panel->y.value_or((host->options.screenHeight - panelHeight(*panel, host->font)) / 2);
            return;
        case PAN_W:
            number = panelWidth(*panel, host->font);
            return;
        case PAN_H:
            number = panelHeight(*panel, host->font);
            return;
        }
        notServed(*host, what);
    });
}

void HOST_CALL setPanel(PanelID id, int attribute, void *value)
{
    withPanel(id, "panel set", [&](HostState *host, HostPanel *panel) {
        // Comes before the checks, so a refused set calls it too.
        host->changed();
        std::string what = attributeText(*host, *panel, "panel set", attribute);
        if (what.empty())
            return;
        // Must precede the null check: for a pointer attribute null is a valid value that clears
        // the callback or user data.
        if (std::optional<PointerSlot> slot = panelPointerSlot(*panel, attribute)) {
            storePointer(*host, *slot, value, what);
            return;
        }
        if (!value) {
            host->transcript.error(what + ": null value");
            return;
        }
        // Copies the integer during the call, so the plug-in's variable need not outlive it. The
        // filled optional then replaces the default that getPanel computes for x or y.
        auto store = [value](std::optional<int> &field) { field = *static_cast<int *>(value); };
        switch (attribute) {
        case PAN_X:
            return store(panel->x);
        case PAN_Y:
            return store(panel->y);
        case PAN_W:
            return store(panel->w);
        case PAN_H:
            return store(panel->h);
        }
        notServed(*host, what);
    });
}

}  // namespace layoutsim
