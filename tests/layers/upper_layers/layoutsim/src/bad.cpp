// layoutsim plays Layout: it never includes the plug-in.
#include <plugin/state/plugin_state.h>
