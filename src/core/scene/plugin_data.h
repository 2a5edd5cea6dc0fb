// What a plug-in's own data between "Plugin" and "EndPlugin" can be read
// for: it follows no fixed grammar, so only forms known to name a file are
// read, and the lines that plainly hold no name are told from the others.
#ifndef DIRVANE_PLUGIN_DATA_H
#define DIRVANE_PLUGIN_DATA_H

#include "core/scene/scene_blocks.h"

#include <optional>
#include <string_view>

// The native path of an "IMAGEFILE <length> @<path>" line, the length
// counting the path's bytes; none for any other line or one whose length
// does not match.
std::optional<std::string_view> ImageFilePath(std::string_view line);

// Whether the line holds nothing but numbers and braces: no name can hide
// in it, so it need not be reported as passed over.
bool HoldsOnlyNumbers(const BlockContent &content);

#endif
