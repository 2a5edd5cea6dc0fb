#include "plugin/view/list_display.h"

#include "core/catalogue/catalogue.h"
#include "os/os_services.h"
#include "plugin/host/callback_guard.h"
#include "plugin/state/plugin_state.h"

#include <cstdio>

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

// "NAME (VALUE)" for a variable entry, looked up now.
const char *VariableCell(const ContentDirEntry &entry)
{
    static char buffer[AtCellBufferSize];
    if (!entry.EnvVar)
        return "(none)";
    return Guarded("", [&] {
        const std::optional<std::string> value = EnvironmentValue(entry.EnvVar.get());
        std::snprintf(buffer, sizeof buffer, "%s (%s)", entry.EnvVar.get(),
                      value ? value->c_str() : "env variable not set");
        return static_cast<const char *>(buffer);
    });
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
        return TextOrNone(entry->Name);
    case FromColumn:
        return entry->Mode == SpecificDir ? "Dir" : "Env Var";
    case AtColumn:
        return entry->Mode == SpecificDir ? TextOrNone(entry->Path) : VariableCell(*entry);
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
    return ActiveState->EnvVarNames.At<char>(static_cast<std::uint32_t>(index));
}
