// The host services of one activation and the small calls the plug-in makes
// through them.  Every call tolerates a missing table or handle: the host may
// not offer a service, and a control the host did not create is null.
#ifndef DIRVANE_HOST_SERVICES_H
#define DIRVANE_HOST_SERVICES_H

#include "layout/host_interface.h"
#include "core/text/text_buffer.h"

#include <string>

struct HostServices {
    HostLookupFunc HostLookup = nullptr;
    LayoutGeneric *GenericCommand = nullptr;
    const MessageServices *Messages = nullptr;
    DirectoryInfoFunc DirectoryInfo = nullptr;
    ::PanelServices *PanelServices = nullptr;
};

// Error message box of the host; line2 may be null.
void ShowError(const HostServices &host, const char *line1, const char *line2 = nullptr);

// The host's named directory ("Settings", "Content"), or null.
const char *HostDirectory(const HostServices &host, const char *kind);

// Control values and attributes.
int GetControlInt(const HostServices &host, ControlID control, int attribute);
void SetControlInt(const HostServices &host, ControlID control, int attribute, int value);
void SetControlPointer(const HostServices &host, ControlID control, int attribute, void *pointer);
std::string GetControlText(const HostServices &host, ControlID control);
void SetControlText(const HostServices &host, ControlID control, const char *text);
void DrawControl(const HostServices &host, ControlID control, int mode);
void MoveControl(const HostServices &host, ControlID control, int x, int y);

// Panel attributes.
int GetPanelInt(const HostServices &host, PanelID panel, int attribute);
void SetPanelInt(const HostServices &host, PanelID panel, int attribute, int value);
void SetPanelPointer(const HostServices &host, PanelID panel, int attribute, void *pointer);

// The drawing operations of the panel services, or null.
const DrawServices *Drawing(const HostServices &host);

#endif
