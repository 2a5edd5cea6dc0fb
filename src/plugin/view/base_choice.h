// The creation panel's "Base" choice and what it shows.
#ifndef DIRVANE_BASE_CHOICE_H
#define DIRVANE_BASE_CHOICE_H

#include "layout/host_interface.h"

struct PluginState;

// The items of "Base", whose index is the base of a creation.
enum CreateBaseChoice { BaseDefault = 0, BaseRootOnly = 1, BaseTemplate = 2 };

// The "Base" handler, also run after the creation panel's build and after
// every settings load: "Default" ghosts "Template", any other base shows it.
void ApplyBaseChoice(PluginState &state);
// The same as the popup's callback.
void HOST_CALL ApplyBaseChoice(ControlID control, void *userData);

#endif
