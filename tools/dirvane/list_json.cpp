#include "list_json.h"

#include "json_output.h"

std::string ListJson(const std::vector<EntryStatus> &statuses)
{
    Json list = Json::array();
    for (const EntryStatus &status : statuses) {
        list.push_back({{"index", status.Index},
                        {"quick", status.Quick},
                        {"name", OrNull(status.Entry.Name)},
                        {"mode", status.NamesDirectory ? "dir" : "env"},
                        {"path", OrNull(status.Entry.Path)},
                        {"variable", OrNull(status.Entry.EnvVar)},
                        {"resolved", OrNull(status.Resolved)},
                        {"exists", status.Exists}});
    }
    // A text that is not UTF-8 (bytes an old file kept) still comes out as valid UTF-8.
    return JsonText(list);
}
