/*
 * Wraps a host's optional service tables in calls that do nothing, or return zero, null or empty
 * text, when the table or the control or panel ID is missing. Control calls pack their argument
 * into a zeroed ValueRecord whose type tag matches the member filled; panel calls instead pass the
 * bare address of the value. Nothing is kept between calls, and no status from the host is passed
 * on.
 */
#include "module/host_services.h"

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

int GetControlInt(const HostServices &host, ControlID control, int attribute)
{
    if (!host.PanelServices || !control)
        return 0;
    // Zeroed first, so a host call that writes nothing yields 0.
    ValueRecord value{};
    value.integer.type = VALUE_INTEGER;
    host.PanelServices->getControl(control, attribute, &value);
    return value.integer.value;
}

void SetControlInt(const HostServices &host, ControlID control, int attribute, int value)
{
    if (!host.PanelServices || !control)
        return;
    ValueRecord record{};
    record.integer = {VALUE_INTEGER, value};
    host.PanelServices->setControl(control, attribute, &record);
}

void SetControlPointer(const HostServices &host, ControlID control, int attribute, void *pointer)
{
    if (!host.PanelServices || !control)
        return;
    ValueRecord record{};
    record.pointer = {VALUE_POINTER, pointer};
    host.PanelServices->setControl(control, attribute, &record);
}

std::string GetControlText(const HostServices &host, ControlID control)
{
    if (!host.PanelServices || !control)
        return {};
    // Zeroed so that an untouched buffer reads as empty text; the last byte is set again after the
    // call, so a host that fills the whole buffer cannot leave it unterminated.
    char buffer[TextBufferSize] = {};
    ValueRecord record{};
    record.text = {VALUE_TEXT, buffer, static_cast<int>(TextBufferSize)};
    host.PanelServices->getControl(control, CTL_VALUE, &record);
    buffer[TextBufferSize - 1] = '\0';
    return buffer;
}

void SetControlText(const HostServices &host, ControlID control, const char *text)
{
    if (!host.PanelServices || !control)
        return;
    ValueRecord record{};
    // Null text clears the control. The length counts the terminator: "abc" is passed as 4, empty
    // text as 1.
    const char *value = text ? text : "";
    record.text = {VALUE_TEXT, const_cast<char *>(value), static_cast<int>(std::strlen(value)) + 1};
    host.PanelServices->setControl(control, CTL_VALUE, &record);
}

void DrawControl(const HostServices &host, ControlID control, int mode)
{
    if (host.PanelServices && control)
        host.PanelServices->drawControl(control, mode);
}

// Sets x before y in two separate host calls, and does not draw.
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
    // The host gets the address of the local pointer, not the pointer itself, just as SetPanelInt
    // passes the address of its int.
    if (host.PanelServices && panel)
        host.PanelServices->set(panel, attribute, &pointer);
}

const DrawServices *Drawing(const HostServices &host)
{
    return host.PanelServices ? host.PanelServices->drawing : nullptr;
}
