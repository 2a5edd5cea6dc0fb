// The control half of "LWPanelServices": add, draw, get and set controls.
#include "control_services.h"

#include <algorithm>
#include <cstring>

#include "host_geometry.h"
#include "host_state.h"

namespace layoutsim {

namespace {

constexpr int kMaxItems = 1000;  // a choice list without its null end stops here

std::string describe(const HostControl &control)
{
    std::string name = control.label.empty() ? "#" + std::to_string(control.number) : "\"" + control.label + "\"";
    return "control " + name + " of \"" + control.panel->title + "\"";
}

void copyDescriptor(HostControl &control, const ControlDesc &desc)
{
    switch (desc.kind) {
    case DESC_TEXT:
        control.descWidth = desc.text.width;
        return;
    case DESC_BOOLEAN:
        return;
    case DESC_CHOICE:
        control.descWidth = desc.choice.width;
        for (int i = 0; desc.choice.items && desc.choice.items[i] && i < kMaxItems; ++i)
            control.items.emplace_back(desc.choice.items[i]);
        return;
    case DESC_CUSTOM_POPUP:
        control.descWidth = desc.customPopup.width;
        control.itemCount = desc.customPopup.count;
        control.itemName = desc.customPopup.name;
        return;
    case DESC_AREA:
        control.descWidth = desc.area.width;
        control.descHeight = desc.area.height;
        return;
    case DESC_MULTI_LIST:
        control.descWidth = desc.multiList.width;
        control.visibleRows = desc.multiList.visibleRows;
        control.firstRow = desc.multiList.firstRow;
        control.rowCount = desc.multiList.rowCount;
        control.cellText = desc.multiList.cellText;
        control.columnWidth = desc.multiList.columnWidth;
        return;
    }
}

bool expectType(HostState &host, const HostControl &control, const ValueRecord *value, int type, const char *what)
{
    if (!value) {
        host.transcript.error(std::string(what) + " " + describe(control) + ": null value record");
        return false;
    }
    if (value->type != type) {
        static const char *const kNames[] = {"?", "a text", "an integer", "a pointer"};
        const char *wanted = type >= 1 && type <= 3 ? kNames[type] : "?";
        host.transcript.error(std::string(what) + " " + describe(control) + ": expected " + wanted +
                              " value record, got type " + std::to_string(value->type));
        return false;
    }
    return true;
}

void readValue(HostState &host, const HostControl &control, ValueRecord *value)
{
    if (!holdsText(control.kind)) {
        if (expectType(host, control, value, VALUE_INTEGER, "get"))
            value->integer.value = control.value;
        return;
    }
    if (!expectType(host, control, value, VALUE_TEXT, "get"))
        return;
    if (!value->text.buffer || value->text.length <= 0) {
        host.transcript.error("get " + describe(control) + ": no text buffer");
        return;
    }
    // At most length - 1 characters, always terminated.
    std::size_t count = std::min(control.text.size(), static_cast<std::size_t>(value->text.length - 1));
    std::memcpy(value->text.buffer, control.text.data(), count);
    value->text.buffer[count] = '\0';
}

void writeValue(HostState &host, HostControl &control, const ValueRecord *value)
{
    if (!holdsText(control.kind)) {
        if (expectType(host, control, value, VALUE_INTEGER, "set"))
            control.value = value->integer.value;
        return;
    }
    if (!expectType(host, control, value, VALUE_TEXT, "set"))
        return;
    if (!value->text.buffer) {
        host.transcript.error("set " + describe(control) + ": no text buffer");
        return;
    }
    std::size_t length = value->text.length > 0
                             ? strnlen(value->text.buffer, static_cast<std::size_t>(value->text.length))
                             : std::strlen(value->text.buffer);
    control.text.assign(value->text.buffer, length);
}

}  // namespace

ControlID addControl(PanelID id, const char *type, ControlDesc *desc, const char *label)
{
    ControlID added = nullptr;
    withPanel(id, "add control", [&](HostState *host, HostPanel *panel) {
        std::string typeName = type ? type : "";
        std::optional<ControlClass> kind = controlClassOf(typeName);
        if (!kind) {
            host->transcript.error("add control to \"" + panel->title + "\": unknown control type \"" + typeName + "\"");
            return;
        }
        if (!desc || desc->kind != descriptorKindFor(*kind)) {
            host->transcript.error("add control \"" + typeName + "\" to \"" + panel->title +
                                   "\": descriptor kind " + (desc ? std::to_string(desc->kind) : "missing") +
                                   ", expected " + std::to_string(descriptorKindFor(*kind)));
            return;
        }
        auto control = std::make_unique<HostControl>();
        control->panel = panel;
        control->number = static_cast<int>(panel->controls.size()) + 1;
        control->type = typeName;
        control->kind = *kind;
        control->label = label ? label : "";
        control->descKind = desc->kind;
        copyDescriptor(*control, *desc);
        control->value = *kind == ControlClass::List ? -1 : 0;
        control->x = kNewControlX;
        control->y = newControlY(*panel, host->font);
        added = control.get();
        host->liveControls.insert(added);
        panel->controls.push_back(std::move(control));
    });
    return added;
}

void drawControl(ControlID id, int mode)
{
    withControl(id, "draw control", [&](HostState *host, HostControl *control) {
        switch (mode) {
        case DRAW_ERASE:
            control->state = ControlState::Erased;
            return;
        case DRAW_NORMAL:
            control->state = ControlState::Drawn;
            break;
        case DRAW_GHOST:
            control->state = ControlState::Ghosted;
            break;
        case DRAW_REFRESH:
            break;
        default:
            host->transcript.error("draw " + describe(*control) + ": unknown mode " + std::to_string(mode));
            return;
        }
        // A canvas shows its drawing at once; everything else with the next redraw.
        if (control->kind == ControlClass::Canvas && control->panel->open && control->state != ControlState::Erased)
            host->drawCanvas(*control, mode);
    });
}

void getControl(ControlID id, int attribute, ValueRecord *value)
{
    withControl(id, "control get", [&](HostState *host, HostControl *control) {
        const Font &font = host->font;
        auto integer = [&](int number) {
            if (expectType(*host, *control, value, VALUE_INTEGER, "get"))
                value->integer.value = number;
        };
        auto pointer = [&](void *address) {
            if (expectType(*host, *control, value, VALUE_POINTER, "get"))
                value->pointer.pointer = address;
        };
        Rect hot = hotArea(*control, font);
        switch (attribute) {
        case CTL_X: return integer(control->x);
        case CTL_Y: return integer(control->y);
        case CTL_W: return integer(controlWidth(*control, font));
        case CTL_H: return integer(controlHeight(*control));
        case CTL_VALUE: return readValue(*host, *control, value);
        case CTL_HOT_X: return integer(hot.x);
        case CTL_HOT_Y: return integer(hot.y);
        case CTL_HOT_W: return integer(hot.w);
        case CTL_HOT_H: return integer(hot.h);
        case CTL_LABEL_WIDTH: return integer(labelWidth(*control, font));
        case CTL_USER_DRAW: return pointer(reinterpret_cast<void *>(control->userDraw));
        case CTL_EVENT: return pointer(reinterpret_cast<void *>(control->event));
        case CTL_USER_DATA: return pointer(control->userData);
        default:
            host->transcript.error("get " + describe(*control) + ": unknown attribute " + std::to_string(attribute));
        }
    });
}

void setControl(ControlID id, int attribute, ValueRecord *value)
{
    withControl(id, "control set", [&](HostState *host, HostControl *control) {
        auto integer = [&](auto &&store) {
            if (expectType(*host, *control, value, VALUE_INTEGER, "set"))
                store(value->integer.value);
        };
        auto pointer = [&](auto &&store) {
            if (expectType(*host, *control, value, VALUE_POINTER, "set"))
                store(value->pointer.pointer);
        };
        switch (attribute) {
        case CTL_X: return integer([&](int n) { control->x = n; });
        case CTL_Y: return integer([&](int n) { control->y = n; });
        case CTL_W: return integer([&](int n) { control->setW = n; });
        case CTL_H: return integer([&](int n) { control->setH = n; });
        case CTL_VALUE: return writeValue(*host, *control, value);
        case CTL_USER_DRAW:
            return pointer([&](void *p) { control->userDraw = reinterpret_cast<ControlDrawFunc>(p); });
        case CTL_EVENT: return pointer([&](void *p) { control->event = reinterpret_cast<ControlEventFunc>(p); });
        case CTL_USER_DATA: return pointer([&](void *p) { control->userData = p; });
        case CTL_HOT_X:
        case CTL_HOT_Y:
        case CTL_HOT_W:
        case CTL_HOT_H:
        case CTL_LABEL_WIDTH:
            host->transcript.error("set " + describe(*control) + ": attribute " + std::to_string(attribute) +
                                   " is the host's and cannot be set");
            return;
        default:
            host->transcript.error("set " + describe(*control) + ": unknown attribute " + std::to_string(attribute));
        }
    });
}

}  // namespace layoutsim
