// The plug-in never includes the host that stands in for Layout.
#include "layoutsim/host.h"
