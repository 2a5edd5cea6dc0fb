// Building a panel's controls: their descriptors, adding them, and wiring
// their event callbacks; shared by the main and the creation panel.
#ifndef DIRVANE_CONTROL_BUILDER_H
#define DIRVANE_CONTROL_BUILDER_H

#include "plugin/host/host_services.h"

#include <initializer_list>

// Descriptors, each blank but for what the control uses.
ControlDesc StringDescriptor(int width);
ControlDesc BooleanDescriptor();
ControlDesc ChoiceDescriptor(const char **items, int width);
ControlDesc AreaDescriptor(int width, int height = 0);
ControlDesc CustomPopupDescriptor(int width, ItemCountFunc count, ItemNameFunc name);
ControlDesc MultiListDescriptor(int width, int visibleRows, ItemCountFunc count, CellTextFunc cell,
                                ColumnWidthFunc columnWidth);

// Adds a control of the host's type name to the panel; null when the host
// refused it.
ControlID AddPanelControl(const HostServices &host, PanelID panel, const char *type, ControlDesc desc,
                          const char *label = "");

// A control and the callback its events go to.
struct ControlEvent {
    ControlID Control;
    ControlEventFunc Handler;
};

// Sets each control's event callback, with no user data: the callbacks reach
// the activation's state on their own.
void WireControlEvents(const HostServices &host, std::initializer_list<ControlEvent> events);

#endif
