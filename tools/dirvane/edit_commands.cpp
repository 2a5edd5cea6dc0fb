#include "edit_commands.h"

#include "catalogue_file.h"
#include "entry_status.h"
#include "tool_failure.h"
#include "tool_output.h"

#include "core/catalogue/settings_catalogue.h"
#include "core/settings/settings_files.h"

namespace {

// An argument as an entry keeps it: an empty text is none; a text that a
// settings file would not keep whole is refused.
std::optional<std::string> EntryText(const std::string &argument, const char *what)
{
    if (argument.find_first_of("\r\n") != std::string::npos)
        throw ToolFailure(ExitWrongUse,
                          std::string("the ") + what + " holds a line end, which a settings file cannot keep");
    if (argument.size() > EntryTextLimit)
        throw ToolFailure(ExitWrongUse, std::string("the ") + what + " is " + std::to_string(argument.size()) +
                                            " characters long; a settings file keeps at most " +
                                            std::to_string(EntryTextLimit));
    if (argument.empty())
        return std::nullopt;
    return argument;
}

// The entry an edit changes must be kept in the holder, the one file saved.
std::size_t EditableEntry(const CatalogueFile &file, const std::string &reference)
{
    const std::size_t index = FindEntry(file, reference);
    if (index < file.EntriesBefore)
        throw ToolFailure(ExitProblem, file.HolderPath + ": " + EntryLabel(file.Catalogue, index) +
                                           " is kept in a settings file that redirects here, which is not "
                                           "rewritten; nothing was changed");
    return index;
}

// The holder with the edited catalogue: its own entries, and the mark, where
// the mark changed; an earlier file's mark is overridden by -1, which marks
// no entry.
SettingsDocument EditedHolder(const CatalogueFile &file)
{
    SettingsDocument holder = file.Holder;
    const auto own = file.Catalogue.Entries.begin() + static_cast<std::ptrdiff_t>(file.EntriesBefore);
    holder.Entries.assign(own, file.Catalogue.Entries.end());
    const std::optional<std::int32_t> mark = file.Catalogue.QuickIndex;
    if ((holder.QuickIndex ? holder.QuickIndex : file.MarkBefore) != mark)
        holder.QuickIndex = (mark || file.MarkBefore.value_or(-1) < 0) ? mark : std::optional<std::int32_t>(-1);
    return holder;
}

// Saves the edited catalogue unless nothing changed, and says what was done.
int Commit(CatalogueFile &file, const std::string &done)
{
    const SettingsDocument holder = EditedHolder(file);
    if (holder != file.Holder) {
        const SettingsSave save = SaveSettingsFile(file.HolderPath, WriteSettingsDocument(holder), file.FilesAsRead);
        if (!save.Saved)
            throw ToolFailure(ExitProblem, file.HolderPath + ": the settings file cannot be saved; it is as it was");
        if (save.BackupPath)
            PrintErr("dirvane: " + file.HolderPath + ": changed by someone else since it was read; " +
                     "that version was kept as " + *save.BackupPath + '\n');
    }
    PrintOut(file.HolderPath + ": " + done + '\n');
    return ExitSuccess;
}

int Add(const Invocation &call, EntryMode mode)
{
    const std::optional<std::string> name = EntryText(call.Arguments.at(0), "name");
    const std::optional<std::string> target =
        EntryText(call.Arguments.at(1), mode == SpecificDir ? "path" : "variable");
    CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Edit);
    SettingsEntry entry{name, mode, std::nullopt, std::nullopt};
    (mode == SpecificDir ? entry.Path : entry.EnvVar) = target;
    file.Catalogue.Entries.push_back(std::move(entry));
    return Commit(file, "added " + EntryLabel(file.Catalogue, file.Catalogue.Entries.size() - 1));
}

} // namespace

int RunAdd(const Invocation &call)
{
    return Add(call, SpecificDir);
}

int RunAddEnv(const Invocation &call)
{
    return Add(call, EnvVariable);
}

int RunRemove(const Invocation &call)
{
    CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Edit);
    const std::size_t index = EditableEntry(file, call.Arguments.at(0));
    const std::string label = EntryLabel(file.Catalogue, index);
    RemoveSettingsEntry(file.Catalogue, index);
    return Commit(file, "removed " + label);
}

int RunRename(const Invocation &call)
{
    const std::optional<std::string> name = EntryText(call.Arguments.at(1), "name");
    CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Edit);
    const std::size_t index = EditableEntry(file, call.Arguments.at(0));
    const std::string label = EntryLabel(file.Catalogue, index);
    file.Catalogue.Entries[index].Name = name;
    return Commit(file, "renamed " + label + " to " + EntryLabel(file.Catalogue, index));
}

int RunMark(const Invocation &call)
{
    CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Edit);
    const std::size_t index = FindEntry(file, call.Arguments.at(0));
    file.Catalogue.QuickIndex = static_cast<std::int32_t>(index);
    return Commit(file, "marked " + EntryLabel(file.Catalogue, index) + " for the quick switch");
}

int RunUnmark(const Invocation &call)
{
    CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Edit);
    file.Catalogue.QuickIndex.reset();
    return Commit(file, "no entry is marked for the quick switch");
}
