// The panel attributes, through the panel services' get and set: integers
// through an int *, pointers (callbacks, user data) as the argument itself.
#ifndef LAYOUTSIM_PANEL_ATTRIBUTES_H
#define LAYOUTSIM_PANEL_ATTRIBUTES_H

#include "layout/host_interface.h"

namespace layoutsim {

void HOST_CALL getPanel(PanelID panel, int attribute, void *value);
void HOST_CALL setPanel(PanelID panel, int attribute, void *value);

}  // namespace layoutsim

#endif
