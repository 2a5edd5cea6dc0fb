// Reading the template file that the creation panel names.
#ifndef DIRVANE_READ_TEMPLATE_H
#define DIRVANE_READ_TEMPLATE_H

#include <optional>
#include <string>
#include <vector>

struct PluginState;

// The directories the template lists, in its order; none when it cannot be
// used, which is then reported on the creation status line and in a message.
std::optional<std::vector<std::string>> ReadTemplate(PluginState &state, const std::string &path);

#endif
