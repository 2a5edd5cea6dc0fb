#ifndef DIRVANE_SAVE_EXAMPLE_TEMPLATE_H
#define DIRVANE_SAVE_EXAMPLE_TEMPLATE_H

#include "layout/host_interface.h"

// The "Save Example" handler: writes the example template to the file the
// button names, through the safe write (a failure never leaves a cut file).
void HOST_CALL SaveExampleTemplate(ControlID control, void *userData);

#endif
