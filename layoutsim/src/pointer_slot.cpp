#include "pointer_slot.h"

#include <windows.h>

#include "host_state.h"

namespace layoutsim {

namespace {

template <typename Pointer>
PointerSlot slot(Pointer &field, bool callback)
{
    return {callback, [&field] { return reinterpret_cast<void *>(field); },
            [&field](void *pointer) { field = reinterpret_cast<Pointer>(pointer); }};
}

// True when the address lies in committed memory that may be executed.  A
// function passed by address (a pointer to a variable holding it) lies on
// the stack, the heap or in data, and fails.
bool isCode(const void *address)
{
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(address, &region, sizeof region) != sizeof region)
        return false;
    const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return region.State == MEM_COMMIT && (region.Protect & executable) != 0;
}

}  // namespace

std::optional<PointerSlot> panelPointerSlot(HostPanel &panel, int attribute)
{
    switch (attribute) {
    case PAN_USER_DRAW: return slot(panel.userDraw, true);
    case PAN_USER_ACTIVATE: return slot(panel.userActivate, true);
    case PAN_USER_OPEN: return slot(panel.userOpen, true);
    case PAN_USER_CLOSE: return slot(panel.userClose, true);
    case PAN_USER_KEYS: return slot(panel.userKeys, true);
    case PAN_USER_DATA: return slot(panel.userData, false);
    }
    return std::nullopt;
}

std::optional<PointerSlot> controlPointerSlot(HostControl &control, int attribute)
{
    switch (attribute) {
    case CTL_USER_DRAW: return slot(control.userDraw, true);
    case CTL_USER_EVENT: return slot(control.event, true);
    case CTL_USER_DATA: return slot(control.userData, false);
    }
    return std::nullopt;
}

void storePointer(HostState &host, const PointerSlot &slot, void *pointer, const std::string &what)
{
    if (slot.callback && pointer && !isCode(pointer)) {
        host.transcript.error(what + " is not a function: pass the function itself, not its address");
        return;
    }
    slot.set(pointer);
}

}  // namespace layoutsim
