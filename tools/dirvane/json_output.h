// The JSON the commands print: keys in the order written, a value the
// program lacks as null, and every text in UTF-8 (a byte that is not is
// replaced), two blanks of indent and a line end after the whole.
#ifndef DIRVANE_JSON_OUTPUT_H
#define DIRVANE_JSON_OUTPUT_H

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

using Json = nlohmann::ordered_json;

template <class Value>
Json OrNull(const std::optional<Value> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

inline std::string JsonText(const Json &document)
{
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

#endif
