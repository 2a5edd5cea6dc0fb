// The names a scenario's files use for the scratch directories of one run
// (%SETTINGS%, %CONTENT%, %SHARED%) and the module's version (%VERSION%),
// and their filling in.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Placeholders {
public:
    void Add(std::string name, std::string value) { values_.emplace_back(std::move(name), std::move(value)); }

    // The text with every placeholder replaced by its value.
    std::string Fill(std::string text) const;

    // One line per placeholder, "NAME is VALUE", to read a failure by.
    std::string Legend() const;

private:
    std::vector<std::pair<std::string, std::string>> values_;
};
