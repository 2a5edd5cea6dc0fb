// What a control shows that comes from the plug-in's callbacks: list columns
// and cells, and popup items.  Every text is copied at once, since a
// callback's text may live only until the next call.
#ifndef LAYOUTSIM_CONTROL_CONTENT_H
#define LAYOUTSIM_CONTROL_CONTENT_H

#include <string>
#include <vector>

#include "panel_model.h"

namespace layoutsim {

constexpr int kMaxColumns = 32;
constexpr int kMaxItemCount = 100000;

std::vector<int> listColumnWidths(const HostControl &list);
int listRowCount(const HostControl &list);
std::string listCell(const HostControl &list, int row, int column);
std::vector<std::string> listRow(const HostControl &list, int row);  // row -1: the header
std::vector<std::string> popupItems(const HostControl &popup);

}  // namespace layoutsim

#endif
