#include "plugin/panels/create/create_panel.h"

void BuildCreatePanel(PluginState &)
{
    // The creation panel is not offered yet.
}
