// The entry a reference typed on the command line names: its name or #N.
#ifndef DIRVANE_ENTRY_REFERENCE_H
#define DIRVANE_ENTRY_REFERENCE_H

#include "catalogue_file.h"

#include <cstddef>
#include <string_view>

// The index of the entry the reference names (see FindSettingsEntry).  A
// ToolFailure with ExitWrongUse when none answers, and when "#N" is both the
// index of one entry and the name of another: the message names both and
// what else names each, or that the name must be changed in Layout.
std::size_t FindEntry(const CatalogueFile &file, std::string_view reference);

#endif
