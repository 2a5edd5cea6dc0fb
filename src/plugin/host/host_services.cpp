#include "plugin/host/host_services.h"

#include <cstring>

void ShowError(const HostServices &host, const char *line1, const char *line2)
{
    if (host.Messages && host.Messages->error)
        host.Messages->error(line1, line2);
}

const char *HostDirectory(const HostServices &host, const char *kind)
{
    return host.DirectoryInfo ? host.DirectoryInfo(kind) : nullptr;
}

int GetControlInt(const HostServices &, ControlID control, int attribute)
{
    if (!control)
        return 0;
    ValueRecord value{};
    value.integer.type = VALUE_INTEGER;
    control->get(control, attribute, &value);
    return value.integer.value;
}

void SetControlInt(const HostServices &, ControlID control, int attribute, int value)
{
    if (!control)
        return;
    ValueRecord record{};
    record.integer.type = VALUE_INTEGER;
    record.integer.value = value;
    control->set(control, attribute, &record);
}

void SetControlPointer(const HostServices &, ControlID control, int attribute, void *pointer)
{
    if (!control)
        return;
    // The host reads callbacks and user data from the pointer member whatever
    // the type says; hosts of this era expect the integer type there.
    ValueRecord record{};
    record.pointer.type = VALUE_INTEGER;
    record.pointer.pointer = pointer;
    control->set(control, attribute, &record);
}

std::string GetControlText(const HostServices &, ControlID control)
{
    if (!control)
        return {};
    char buffer[TextBufferSize] = {};
    ValueRecord record{};
    record.string = {VALUE_STRING, buffer, static_cast<int>(TextBufferSize)};
    control->get(control, CTL_VALUE, &record);
    buffer[TextBufferSize - 1] = '\0';
    return buffer;
}

void SetControlText(const HostServices &, ControlID control, const char *text)
{
    if (!control)
        return;
    ValueRecord record{};
    const char *value = text ? text : "";
    record.string = {VALUE_STRING, const_cast<char *>(value), static_cast<int>(std::strlen(value)) + 1};
    control->set(control, CTL_VALUE, &record);
}

void DrawControl(const HostServices &, ControlID control, int mode)
{
    if (control)
        control->draw(control, mode);
}

void MoveControl(const HostServices &host, ControlID control, int x, int y)
{
    SetControlInt(host, control, CTL_X, x);
    SetControlInt(host, control, CTL_Y, y);
}

int GetPanelInt(const HostServices &host, PanelID panel, int attribute)
{
    int value = 0;
    if (host.PanelServices && panel)
        host.PanelServices->get(panel, attribute, &value);
    return value;
}

void SetPanelInt(const HostServices &host, PanelID panel, int attribute, int value)
{
    if (host.PanelServices && panel)
        host.PanelServices->set(panel, attribute, &value);
}

void SetPanelPointer(const HostServices &host, PanelID panel, int attribute, void *pointer)
{
    // Pointer attributes travel as the argument itself, not through it.
    if (host.PanelServices && panel)
        host.PanelServices->set(panel, attribute, pointer);
}

const DrawServices *Drawing(const HostServices &host)
{
    return host.PanelServices ? host.PanelServices->drawFuncs : nullptr;
}
