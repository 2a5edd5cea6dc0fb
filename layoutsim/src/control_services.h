// The control half of the panel services table.
#ifndef LAYOUTSIM_CONTROL_SERVICES_H
#define LAYOUTSIM_CONTROL_SERVICES_H

#include "host_interface.h"

namespace layoutsim {

ControlID addControl(PanelID panel, const char *type, ControlDesc *desc, const char *label);
void drawControl(ControlID control, int mode);
void getControl(ControlID control, int attribute, ValueRecord *value);
void setControl(ControlID control, int attribute, ValueRecord *value);
const DrawServices *drawServicesTable();

}  // namespace layoutsim

#endif
