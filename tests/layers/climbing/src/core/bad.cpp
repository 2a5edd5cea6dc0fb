// A core source that climbs with ".." into the plug-in and the host interface: both must be refused.
#include "../plugin/state/plugin_state.h"
#include "../../include/layout/host_interface.h"
