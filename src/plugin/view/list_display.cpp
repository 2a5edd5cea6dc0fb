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
        std::size_t end = AtCellBufferSize - 1;
        while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80)
            --end;
        cell.resize(end);
    }
    return cell;
}

// A stored text as the host shows it.
const char *Shown(std::string_view text)
{
    return Guarded("", [&] { return ReturnedText(*ActiveState, text); });
}

} // namespace

int HOST_CALL EntryRowCount(void *)
{
    return ActiveState ? static_cast<int>(ActiveState->Entries.Count) : 0;
}

const char *HOST_CALL EntryCellText(void *, int row, int column)
{
    if (column < 0 || column >= ColumnCount)
        return "";
    if (row == -1)
        return Columns[column].Header;
    const ContentDirEntry *entry = ActiveState ? EntryAt(ActiveState->Entries, row) : nullptr;
    if (!entry)
        return "";
    switch (column) {
    case SkipColumn:
        return row == ActiveState->QuickIndex ? ActiveState->CheckMarkText : "";
    case CommentColumn:
        return Shown(TextOrNone(entry->Name));
    case FromColumn:
        return entry->Mode == SpecificDir ? "Dir" : "Env Var";
    case AtColumn:
        if (entry->Mode == SpecificDir)
            return Shown(TextOrNone(entry->Path));
        return Guarded("", [&] { return ReturnedText(*ActiveState, VariableCell(*entry)); });
    default:
        return entry->Exists ? ActiveState->CheckMarkText : "";
    }
}

int HOST_CALL EntryColumnWidth(void *, int column)
{
    return column >= 0 && column < ColumnCount ? Columns[column].Width : 0;
}

int HOST_CALL EnvVarCount(void *)
{
    return ActiveState ? static_cast<int>(ActiveState->EnvVarNames.Count) : 0;
}

const char *HOST_CALL EnvVarName(void *, int index)
{
    if (!ActiveState || index < 0 || static_cast<std::uint32_t>(index) >= ActiveState->EnvVarNames.Count)
        return "";
    return Shown(ActiveState->EnvVarNames.At<char>(static_cast<std::uint32_t>(index)));
}
