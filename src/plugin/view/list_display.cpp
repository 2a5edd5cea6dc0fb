/*
 * Answers the host's questions about the entry list and the variable popup from the active plugin
 * state. The host asks for a count, then for texts by index; each index is checked here, and one
 * out of range gets an empty text or a zero width. Texts built or held by the plugin go through
 * ReturnedText before their pointer is handed out, while literals are returned directly. Drawing a
 * row can also update its entry, since the "Exists" cell picks up a finished test.
 */
#include "plugin/view/list_display.h"

#include "core/catalogue/catalogue.h"
#include "os/os_services.h"
#include "plugin/host/callback_guard.h"
#include "plugin/state/plugin_state.h"

#include <string>
#include <string_view>

namespace {

struct Column {
    const char *Header;
    int Width;
};

// The order must match the column enum below: headers and widths are looked up here by number, the
// cell texts by the enum's names.
constexpr Column Columns[] = {
    {"SKP", 30}, {"Comment", 120}, {"From", 40}, {"At", 180}, {"Exists", 30},
};
constexpr int ColumnCount = sizeof(Columns) / sizeof(Columns[0]);

enum { SkipColumn, CommentColumn, FromColumn, AtColumn, ExistsColumn };

const char *TextOrNone(const OwnedText &text)
{
    return text ? text.get() : "(none)";
}

// "NAME (VALUE)" for a variable entry, looked up now, cut to the cell's
// buffer at a character's end.
std::string VariableCell(const ContentDirEntry &entry)
{
    if (!entry.EnvVar)
        return "(none)";
    const std::optional<std::string> value = EnvironmentValue(entry.EnvVar.get());
    std::string cell = std::string(entry.EnvVar.get()) + " (" + (value ? *value : "env variable not set") + ")";
    if (cell.size() >= AtCellBufferSize) {
        // The cut leaves at most 1023 bytes. Bytes of the form 10xxxxxx continue a UTF-8
        // character, so the end moves back to that character's first byte: for a three-byte
        // character at 1022 to 1024 the cell is cut to 1022 bytes, dropping it whole.
        std::size_t end = AtCellBufferSize - 1;
        while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80)
            --end;
        cell.resize(end);
    }
    return cell;
}

// The "Exists" cell: the check mark or nothing once the test has answered
// (an answer that came since the last drawing is taken now), "?" while it
// is out.
const char *ExistsCell(const PluginState &state, ContentDirEntry &entry)
{
    // Must come before Exists is read, since the flag means something only once the answer has
    // been collected.
    if (!CollectExists(entry, std::chrono::steady_clock::now()))
        return "?";
    return entry.Exists ? state.CheckMarkText : "";
}

// One cell of an entry's row.
const char *EntryCell(PluginState &state, ContentDirEntry &entry, int row, int column)
{
    switch (column) {
    case SkipColumn:
        return row == state.QuickIndex ? state.CheckMarkText : "";
    case CommentColumn:
        return ReturnedText(state, TextOrNone(entry.Name));
    case FromColumn:
        return entry.Mode == SpecificDir ? "Dir" : "Env Var";
    case AtColumn:
        // Both branches must be std::string for the conditional to compile; the result is a
        // temporary, so its own pointer could not be returned.
        return ReturnedText(state, entry.Mode == SpecificDir ? std::string(TextOrNone(entry.Path)) : VariableCell(entry));
    // EntryCellText has already limited the column to the table, so only ExistsColumn arrives
    // here.
    default:
        return ExistsCell(state, entry);
    }
}

} // namespace

int HOST_CALL EntryRowCount(void *)
{
    return FromActiveState(0, [](PluginState &state) { return static_cast<int>(state.Entries.Count); });
}

const char *HOST_CALL EntryCellText(void *, int row, int column)
{
    if (column < 0 || column >= ColumnCount)
        return "";
    // Row -1 asks for the header, which needs no plugin state and is answered without one.
    if (row == -1)
        return Columns[column].Header;
    return FromActiveState<const char *>("", [&](PluginState &state) {
        ContentDirEntry *entry = EntryAt(state.Entries, row);
        return entry ? EntryCell(state, *entry, row, column) : "";
    });
}

int HOST_CALL EntryColumnWidth(void *, int column)
{
    return column >= 0 && column < ColumnCount ? Columns[column].Width : 0;
}

int HOST_CALL EnvVarCount(void *)
{
    return FromActiveState(0, [](PluginState &state) { return static_cast<int>(state.EnvVarNames.Count); });
}

const char *HOST_CALL EnvVarName(void *, int index)
{
    return FromActiveState<const char *>("", [&](PluginState &state) {
        // The sign is tested before the cast to unsigned, so At is reached only with an index
        // below Count.
        if (index < 0 || static_cast<std::uint32_t>(index) >= state.EnvVarNames.Count)
            return "";
        return ReturnedText(state, state.EnvVarNames.At<char>(static_cast<std::uint32_t>(index)));
    });
}
