// A source directly in src/plugin, in no folder of the order: it must be reported.
#include "plugin/state/plugin_state.h"
