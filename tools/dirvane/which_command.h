// dirvane which: the catalogue entry whose directory holds a file.
#ifndef DIRVANE_WHICH_COMMAND_H
#define DIRVANE_WHICH_COMMAND_H

#include "catalogue_file.h"
#include "commands.h"

#include "core/catalogue/holding_entry.h"

#include <string>

int RunWhich(const Invocation &call);

// The entry of the catalogue that holds the path (a full path), each entry's
// directory the one it stands for now; the entries passed over are named on
// standard error.
HoldingEntry FindEntryHolding(const CatalogueFile &file, const std::string &path);

#endif
