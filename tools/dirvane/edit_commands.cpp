#include "edit_commands.h"

#include "catalogue_file.h"
#include "entry_status.h"
#include "tool_failure.h"
#include "tool_output.h"

#include "core/catalogue/settings_catalogue.h"
#include "core/settings/settings_files.h"
#include "os/os_services.h"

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

// Saves the edited catalogue, under the lock held since it was read, unless
// nothing changed.
void Commit(const FileLock &lock, CatalogueFile &file)
{
    const SettingsDocument holder = EditedHolder(file);
    if (holder == file.Holder)
        return;
    const SettingsSave save = SaveLockedSettingsFile(lock, file.HolderPath, holder, file.FilesAsRead);
    if (!save.Saved)
        throw ToolFailure(ExitProblem, file.HolderPath + ": the settings file cannot be saved (" +
                                           FaultReason(save.Fault) + "); it is as it was");
    if (save.BackupPath)
        PrintErr("dirvane: " + file.HolderPath + ": held a version Dirvane had not read; " +
                 "it was kept as " + *save.BackupPath + '\n');
}

// How often the file that holds the catalogue may turn out to be another one
// once locked (a redirection changed meanwhile) before the edit gives up.
constexpr int HolderAttempts = 3;

// Applies the edit to the catalogue as it is now: the file that holds it is
// locked, read, edited and saved, so no other save comes in between.  The
// edit says what it did; that is printed once the file holds it.
template <class Edit> int EditLatest(const Invocation &call, Edit edit)
{
    std::string holder = LoadCatalogue(call.SettingsPath, CatalogueUse::Edit).HolderPath;
    for (int attempt = 1;; ++attempt) {
        FileFault fault = FileFault::None;
        const FileLock lock = LockFile(holder.c_str(), &fault);
        if (!lock.Held())
            throw ToolFailure(ExitProblem, holder + ": the settings file cannot be saved (" + FaultReason(fault) +
                                               "); it is as it was");
        CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Edit);
        if (file.HolderPath != holder && attempt < HolderAttempts) {
            holder = file.HolderPath;
            continue;
        }
        const std::string done = edit(file);
        Commit(lock, file);
        PrintOut(file.HolderPath + ": " + done + '\n');
        return ExitSuccess;
    }
}

int Add(const Invocation &call, EntryMode mode)
{
    const std::optional<std::string> name = EntryText(call.Arguments.at(0), "name");
    const std::optional<std::string> target =
        EntryText(call.Arguments.at(1), mode == SpecificDir ? "path" : "variable");
    return EditLatest(call, [&](CatalogueFile &file) {
        SettingsEntry entry{name, mode, std::nullopt, std::nullopt};
        (mode == SpecificDir ? entry.Path : entry.EnvVar) = target;
        file.Catalogue.Entries.push_back(std::move(entry));
        return "added " + EntryLabel(file.Catalogue, file.Catalogue.Entries.size() - 1);
    });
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
    return EditLatest(call, [&](CatalogueFile &file) {
        const std::size_t index = EditableEntry(file, call.Arguments.at(0));
        const std::string label = EntryLabel(file.Catalogue, index);
        RemoveSettingsEntry(file.Catalogue, index);
        return "removed " + label;
    });
}

int RunRename(const Invocation &call)
{
    const std::optional<std::string> name = EntryText(call.Arguments.at(1), "name");
    return EditLatest(call, [&](CatalogueFile &file) {
        const std::size_t index = EditableEntry(file, call.Arguments.at(0));
        const std::string label = EntryLabel(file.Catalogue, index);
        file.Catalogue.Entries[index].Name = name;
        return "renamed " + label + " to " + EntryLabel(file.Catalogue, index);
    });
}

int RunMark(const Invocation &call)
{
    return EditLatest(call, [&](CatalogueFile &file) {
        const std::size_t index = FindEntry(file, call.Arguments.at(0));
        file.Catalogue.QuickIndex = static_cast<std::int32_t>(index);
        return "marked " + EntryLabel(file.Catalogue, index) + " for the quick switch";
    });
}

int RunUnmark(const Invocation &call)
{
    return EditLatest(call, [](CatalogueFile &file) {
        file.Catalogue.QuickIndex.reset();
        return std::string("no entry is marked for the quick switch");
    });
}
