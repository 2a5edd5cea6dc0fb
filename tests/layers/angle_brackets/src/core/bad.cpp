// A core source that names the layers above it in angle brackets: both must be refused.
#include <layout/host_interface.h>
#include <plugin/state/plugin_state.h>
