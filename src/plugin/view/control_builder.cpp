/*
 * Builds control descriptors for the host and hooks up the callbacks of the controls made from
 * them. Each descriptor function starts from BlankDescriptor and fills in only what its kind of
 * control uses, so a field not named here keeps its blank value. AddPanelControl yields the id
 * that WireControlEvents needs, so a control is added before it is wired.
 */
#include "plugin/view/control_builder.h"

ControlDesc StringDescriptor(int width)
{
    ControlDesc desc = BlankDescriptor();
    desc.string = {DESC_STRING, width};
    return desc;
}

ControlDesc BooleanDescriptor()
{
    ControlDesc desc = BlankDescriptor();
    desc.type = DESC_BOOLEAN;
    return desc;
}

ControlDesc ChoiceDescriptor(const char **items, int width)
{
    ControlDesc desc = BlankDescriptor();
    // The descriptor holds the items pointer itself, so the array must live at least until the
    // control has been added.
    desc.choice = {DESC_CHOICE, items, width};
    return desc;
}

ControlDesc AreaDescriptor(int width, int height)
{
    ControlDesc desc = BlankDescriptor();
    desc.area = {DESC_AREA, width, height};
    return desc;
}

ControlDesc CustomPopupDescriptor(int width, ItemCountFunc count, ItemNameFunc name)
{
    ControlDesc desc = BlankDescriptor();
    desc.customPopup = {DESC_CUSTOM_POPUP, width, count, name};
    return desc;
}

ControlDesc MultiListDescriptor(int width, int visibleRows, ItemCountFunc count, CellTextFunc cell,
                                ColumnWidthFunc columnWidth)
{
    ControlDesc desc = BlankDescriptor();
    desc.multiList = {DESC_MULTI_LIST, width, visibleRows, 0, count, cell, columnWidth};
    return desc;
}

ControlID AddPanelControl(const HostServices &host, PanelID panel, const char *type, ControlDesc desc,
                          const char *label)
{
    // desc is this function's own copy, so the address given to the host is good only during the
    // call.
    return host.PanelServices->addControl(panel, type, &desc, label);
}

void WireControlEvents(const HostServices &host, std::initializer_list<ControlEvent> events)
{
    for (const ControlEvent &event : events) {
        // User data is cleared before the handler is set, so the handler is never attached beside
        // an older pointer.
        SetControlPointer(host, event.Control, CTL_USER_DATA, nullptr);
        SetControlPointer(host, event.Control, CTL_USER_EVENT, reinterpret_cast<void *>(event.Handler));
    }
}
