// The catalogue as a JSON array, one object per entry.
#ifndef DIRVANE_LIST_JSON_H
#define DIRVANE_LIST_JSON_H

#include "entry_status.h"

#include <string>
#include <vector>

// Keys index, quick, name, mode ("dir"/"env"), path, variable, resolved,
// exists, in that order; texts the entry lacks are null.  The JSON is UTF-8.
std::string ListJson(const std::vector<EntryStatus> &statuses);

#endif
