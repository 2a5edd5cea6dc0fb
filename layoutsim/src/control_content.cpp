/*
 * Turns the plug-in's list and popup callbacks into the host's own numbers and strings. Calls go
 * through callModule and the returned text through fromPlugin; a missing callback gives no
 * columns, a count of 0 or a null text. Callback results are not kept, so each call asks the
 * plug-in again.
 */
#include "control_content.h"

#include <algorithm>

#include "host_state.h"

namespace layoutsim {

std::vector<int> listColumnWidths(const HostControl &list)
{
    std::vector<int> widths;
    if (!list.columnWidth)
        return widths;
    for (int column = 0; column < kMaxColumns; ++column) {
        int width = list.panel->host->callModule(list.columnWidth, list.userData, column);
        // The first width of 0 or less ends the columns: 80, 60, 0 gives two.
        if (width <= 0)
            break;
        widths.push_back(width);
    }
    return widths;
}

int listRowCount(const HostControl &list)
{
    // Clamping turns a negative count into 0 and bounds the loops that run over it.
    return list.rowCount
               ? std::clamp(list.panel->host->callModule(list.rowCount, list.userData), 0, kMaxItemCount)
               : 0;
}

std::string listCell(const HostControl &list, int row, int column)
{
    const char *text =
        list.cellText ? list.panel->host->callModule(list.cellText, list.userData, row, column) : nullptr;
    return list.panel->host->fromPlugin(text, "list cell");
}

std::vector<std::string> listRow(const HostControl &list, int row)
{
    std::vector<std::string> cells;
    // The widths decide the number of cells, so a list without a width callback has none.
    int columns = static_cast<int>(listColumnWidths(list).size());
    for (int column = 0; column < columns; ++column)
        cells.push_back(listCell(list, row, column));
    return cells;
}

std::vector<std::string> popupItems(const HostControl &popup)
{
    if (popup.kind != ControlClass::CustomPopup)
        return popup.items;
    std::vector<std::string> items;
    HostState &host = *popup.panel->host;
    int count = popup.itemCount ? std::clamp(host.callModule(popup.itemCount, popup.userData), 0, kMaxItemCount) : 0;
    for (int index = 0; index < count; ++index) {
        const char *name = popup.itemName ? host.callModule(popup.itemName, popup.userData, index) : nullptr;
        items.push_back(host.fromPlugin(name, "popup item"));
    }
    return items;
}

}  // namespace layoutsim
