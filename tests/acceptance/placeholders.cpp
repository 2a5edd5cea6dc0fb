/*
 * Replaces placeholder names in a text, one after another in the order they were added, and lists
 * them for messages.
 */
#include "placeholders.h"

std::string Placeholders::Fill(std::string text) const
{
    for (const auto &[name, value] : values_) {
        // The search resumes past the inserted value, so a value that contains its own name cannot
        // loop forever.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    }
    return text;
}

std::string Placeholders::Legend() const
{
    std::string legend;
    for (const auto &[name, value] : values_)
        legend += name + " is " + value + "\n";
    return legend;
}
