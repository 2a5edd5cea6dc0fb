// The catalogue as aligned text: a heading, then one line per entry.
#ifndef DIRVANE_LIST_TEXT_H
#define DIRVANE_LIST_TEXT_H

#include "entry_status.h"

#include <string>
#include <vector>

std::string ListText(const std::vector<EntryStatus> &statuses);

#endif
