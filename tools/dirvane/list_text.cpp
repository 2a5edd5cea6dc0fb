/*
 * Lays the entries' statuses out as a text table. Every status becomes a row of cells, the widest
 * cell of each column sets its width, and the rows are then joined with padding.
 */
#include "list_text.h"

#include "shown_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t Columns = 7;
using Row = std::array<std::string, Columns>;

constexpr const char *Separator = "  ";

// An absent text gives "-", while an empty one is still passed to Escaped.
std::string Shown(const std::optional<std::string> &text)
{
    return text ? Escaped(*text) : "-";
}

Row RowOf(const EntryStatus &status)
{
    const SettingsEntry &entry = status.Entry;
    return {std::to_string(status.Index),
            status.Quick ? "*" : "",
            Shown(entry.Name),
            status.NamesDirectory ? "dir" : "env",
            Shown(status.NamesDirectory ? entry.Path : entry.EnvVar),
            Shown(status.Resolved),
            status.Exists ? "yes" : "no"};
}

// The columns a text takes: its characters, UTF-8 continuation bytes
// being part of the character before them.
std::size_t Width(const std::string &text)
{
    // UTF-8 continuation bytes have the top bits 10: in C3 A9 (é) only C3 is counted, giving width
    // 1.
    const auto startsACharacter = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsACharacter));
}

} // namespace

std::string ListText(const std::vector<EntryStatus> &statuses)
{
    // The headings are a row like the others, so they count towards the widths, and an empty
    // catalogue still prints them.
    std::vector<Row> rows = {{"#", "*", "NAME", "MODE", "PATH/VARIABLE", "RESOLVED", "EXISTS"}};
    for (const EntryStatus &status : statuses)
        rows.push_back(RowOf(status));
    std::array<std::size_t, Columns> widths{};
    for (const Row &row : rows)
        for (std::size_t column = 0; column < Columns; ++column)
            widths[column] = std::max(widths[column], Width(row[column]));
    std::string text;
    for (const Row &row : rows) {
        // The last column gets no padding, so lines end without blanks. The subtraction cannot
        // wrap, each width being the column's largest: "Job" under NAME (4) gets one blank, then
        // the separator.
        for (std::size_t column = 0; column + 1 < Columns; ++column)
            text += row[column] + std::string(widths[column] - Width(row[column]), ' ') + Separator;
        text += row[Columns - 1] + '\n';
    }
    return text;
}
