// Adding controls to a panel and drawing them.
#include "control_services.h"

#include "host_geometry.h"
#include "host_state.h"

namespace layoutsim {

namespace {

constexpr int kMaxItems = 1000;  // a choice list without its null end stops here

// Reads only the part of the descriptor that its type names, so the type must already have been
// checked against the control's kind, as addControl does. Widths, callbacks and item texts are
// copied into the control.
void copyDescriptor(HostState &host, HostControl &control, const ControlDesc &desc)
{
    switch (desc.type) {
    case DESC_STRING:
        control.descWidth = desc.string.width;
        return;
    case DESC_BOOLEAN:
        return;
    case DESC_CHOICE:
        control.descWidth = desc.choice.width;
        for (int i = 0; desc.choice.items && desc.choice.items[i] && i < kMaxItems; ++i)
            control.items.push_back(host.fromPlugin(desc.choice.items[i], "choice item"));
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
        control.firstRow = desc.multiList.top;
        control.rowCount = desc.multiList.count;
        control.cellText = desc.multiList.cell;
        control.columnWidth = desc.multiList.columnWidth;
        return;
    }
}

// Directory and file controls open requesters that need the plug-in's lookup function.
bool needsLookup(ControlClass kind)
{
    return kind == ControlClass::FileField || kind == ControlClass::SaveButton;
}

}  // namespace

std::string describe(const HostControl &control)
{
    // An unlabelled control goes by its number: the third one of panel "Main" reads control #3 of
    // "Main".
    std::string name = control.label.empty() ? "#" + std::to_string(control.number) : "\"" + control.label + "\"";
    return "control " + name + " of \"" + control.panel->title + "\"";
}

ControlID HOST_CALL addControl(PanelID id, const char *type, ControlDesc *desc, const char *label)
{
    // Stays null on the early returns below, so the plug-in gets a null ID when the type is
    // unknown or the descriptor does not fit.
    ControlID added = nullptr;
    withPanel(id, "add control", [&](HostState *host, HostPanel *panel) {
        host->changed();
        std::string typeName = type ? type : "";
        std::optional<ControlClass> kind = controlClassOf(typeName);
        if (!kind) {
            host->transcript.error("add control to \"" + panel->title + "\": unknown control type \"" + typeName + "\"");
            return;
        }
        std::string what = "add control \"" + typeName + "\" to \"" + panel->title + "\"";
        // The null test comes first, since both this comparison and copyDescriptor read through
        // desc.
        if (!desc || desc->type != descriptorKindFor(*kind)) {
            host->transcript.error(what + ": descriptor type " + (desc ? std::to_string(desc->type) : "missing") +
                                   ", expected " + std::to_string(descriptorKindFor(*kind)));
            return;
        }
        // A missing lookup function is reported, but the control is still added.
        if (needsLookup(*kind) && !host->panelServices.globalFun)
            host->transcript.error(what + ": the panel services' globalFun holds no lookup function");
        auto control = std::make_unique<HostControl>();
        // The record carries the functions the plug-in calls and a pointer back to its control.
        // The control lives on the heap, so that pointer stays valid when the unique_ptr moves
        // into the panel.
        control->record = {&drawControl, &getControl, &setControl, control.get()};
        control->panel = panel;
        // Numbers start at 1 and follow the order of creation; this is the N in a "#N" reference.
        control->number = static_cast<int>(panel->controls.size()) + 1;
        control->type = typeName;
        control->kind = *kind;
        control->label = host->fromPlugin(label, "control label");
        control->descKind = desc->type;
        copyDescriptor(*host, *control, *desc);
        // In a list -1 means that no row is selected, as 0 would highlight the first row. For a
        // choice popup 0 is the first item.
        control->value = *kind == ControlClass::List ? -1 : 0;
        control->x = kNewControlX;
        // The position is worked out while the panel holds only the earlier controls, so this has
        // to come before the push_back.
        control->y = newControlY(*panel, host->font);
        // The ID is the address of the record inside the control. It must be taken and registered
        // before the move below, which leaves the local pointer empty.
        added = &control->record;
        host->liveControls[added] = control.get();
        panel->controls.push_back(std::move(control));
    });
    return added;
}

void HOST_CALL drawControl(ControlID id, int mode)
{
    withControl(id, "draw control", [&](HostState *host, HostControl *control) {
        host->changed();
        // Erase, render and ghost set the state that later redraws go by. An unknown mode is
        // reported and leaves the state as it was.
        switch (mode) {
        case DRAW_ERASE:
            control->state = ControlState::Erased;
            return;
        case DRAW_RENDER:
            control->state = ControlState::Drawn;
            break;
        case DRAW_GHOST:
            control->state = ControlState::Ghosted;
            break;
        // A refresh keeps the state, so a ghosted control stays ghosted, and an erased canvas is
        // held back by the state test below.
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

}  // namespace layoutsim
