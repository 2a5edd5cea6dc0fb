// The pointer attributes of panels and controls (callbacks and user data):
// where each is kept, read and written as a void *, and the check that a
// callback the plug-in hands over is a function and not its address.
#ifndef LAYOUTSIM_POINTER_SLOT_H
#define LAYOUTSIM_POINTER_SLOT_H

#include <functional>
#include <optional>
#include <string>

#include "panel_model.h"

namespace layoutsim {

struct HostState;

struct PointerSlot {
    bool callback;  // holds a function
    std::function<void *()> get;
    std::function<void(void *)> set;
};

// The slot of a pointer attribute; nullopt for every other attribute.
std::optional<PointerSlot> panelPointerSlot(HostPanel &panel, int attribute);
std::optional<PointerSlot> controlPointerSlot(HostControl &control, int attribute);

// Stores the pointer unless the slot holds a callback and the pointer is
// neither null nor code; then reports "error: WHAT is not a function ...".
void storePointer(HostState &host, const PointerSlot &slot, void *pointer, const std::string &what);

}  // namespace layoutsim

#endif
