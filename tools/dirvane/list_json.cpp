#include "list_json.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json Text(const std::optional<std::string> &text)
{
    return text ? Json(*text) : Json(nullptr);
}

} // namespace

std::string ListJson(const std::vector<EntryStatus> &statuses)
{
    Json list = Json::array();
    for (const EntryStatus &status : statuses) {
        list.push_back({{"index", status.Index},
                        {"quick", status.Quick},
                        {"name", Text(status.Entry.Name)},
                        {"mode", status.NamesDirectory ? "dir" : "env"},
                        {"path", Text(status.Entry.Path)},
                        {"variable", Text(status.Entry.EnvVar)},
                        {"resolved", Text(status.Resolved)},
                        {"exists", status.Exists}});
    }
    // A text that is not UTF-8 (bytes an old file kept) still comes out as valid UTF-8.
    return list.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}
