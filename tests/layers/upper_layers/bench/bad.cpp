// The benchmark uses the built module, never the plug-in's sources.
#include "plugin/state/plugin_state.h"
