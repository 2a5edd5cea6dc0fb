// The control half of the panel services: adding controls, and the
// functions every control record carries (draw, get, set).
#ifndef LAYOUTSIM_CONTROL_SERVICES_H
#define LAYOUTSIM_CONTROL_SERVICES_H

#include <string>

#include "layout/host_interface.h"
#include "panel_model.h"

namespace layoutsim {

ControlID HOST_CALL addControl(PanelID panel, const char *type, ControlDesc *desc, const char *label);
void HOST_CALL drawControl(ControlID control, int mode);
void HOST_CALL getControl(ControlID control, int attribute, ValueRecord *value);
void HOST_CALL setControl(ControlID control, int attribute, ValueRecord *value);

// How reports name a control: "control "LABEL" of "TITLE"" (or #N without a label).
std::string describe(const HostControl &control);

}  // namespace layoutsim

#endif
