#include "edit_commands.h"

#include "catalogue_file.h"
#include "entry_reference.h"
#include "entry_status.h"
#include "shown_text.h"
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
                                            " bytes long; a settings file keeps at most " +
                                            std::to_string(EntryTextLimit) + " bytes");
    if (argument.empty())
        return std::nullopt;
    return argument;
}

// A new name as an entry keeps it (see EntryText).  "#N" is refused: every
// command would take it for the entry at index N.
std::optional<std::string> EntryName(const std::string &argument)
{
    if (IsIndexReference(argument))
        throw ToolFailure(ExitWrongUse, "the name " + Quoted(argument) +
                                            " would be taken for an entry's index (#N is the entry at index N); "
                                            "choose another name");
    return EntryText(argument, "name");
}

// The entry the reference names, which must be kept in the holder; one kept
// in a file before it is refused, naming that file, and `because` says why.
std::size_t HolderEntry(const CatalogueFile &file, const std::string &reference, const std::string &because)
{
    const std::size_t index = FindEntry(file, reference);
    if (index < file.EntriesBefore())
        throw ToolFailure(ExitProblem, Escaped(FileOfEntry(file, index)) + ": " + EntryLabel(file.Catalogue, index) +
                                           " is kept in this file, before its redirection, and " + because +
                                           "; nothing was changed");
    return index;
}

// The entry an edit changes: the holder is the one file saved.
std::size_t EditableEntry(const CatalogueFile &file, const std::string &reference)
{
    return HolderEntry(file, reference,
                       "dirvane saves edits only into " + Escaped(file.HolderPath) + ", so change it in this file");
}

// The entry a mark points at: the mark is kept in the holder, the shared
// file, and an entry of a file before it is in no teammate's catalogue.  The
// mark is the entry's place in the whole catalogue read, so entries of files
// before the holder would shift it by their number on a teammate's machine
// whose file only redirects.
std::size_t MarkableEntry(const CatalogueFile &file, const std::string &reference)
{
    const std::size_t index =
        HolderEntry(file, reference,
                    "the quick-switch mark is kept in " + Escaped(file.HolderPath) +
                        ", whose entries alone every teammate sees, so only an entry of that file can be marked");
    if (file.EntriesBefore() > 0)
        throw ToolFailure(ExitProblem, Escaped(FileOfEntry(file, 0)) +
                                           ": holds entries before its redirection, and the quick-switch mark kept "
                                           "in " + Escaped(file.HolderPath) +
                                           " counts them, so on a teammate's machine it would mark another entry; "
                                           "mark it in the panel, which moves them into that file, or from a "
                                           "settings file that only redirects; nothing was changed");
    return index;
}

// A mark past the last entry marks none.  It becomes -1 before entries are
// added or removed, so that no entry comes to stand under it.
void DropMarkOutside(SettingsDocument &catalogue)
{
    const std::optional<std::int32_t> mark = catalogue.QuickIndex;
    if (mark && *mark >= 0 && static_cast<std::size_t>(*mark) >= catalogue.Entries.size())
        catalogue.QuickIndex = -1;
}

// The holder with the edited catalogue: its own entries, and the mark, where
// the mark changed; an earlier file's mark is overridden by -1, which marks
// no entry.
SettingsDocument EditedHolder(const CatalogueFile &file)
{
    SettingsDocument holder = file.Holder;
    const auto own = file.Catalogue.Entries.begin() + static_cast<std::ptrdiff_t>(file.EntriesBefore());
    holder.Entries.assign(own, file.Catalogue.Entries.end());
    const std::optional<std::int32_t> mark = file.Catalogue.QuickIndex;
    if ((holder.QuickIndex ? holder.QuickIndex : file.MarkBefore) != mark)
        holder.QuickIndex = (mark || file.MarkBefore.value_or(-1) < 0) ? mark : std::optional<std::int32_t>(-1);
    return holder;
}

// A save that failed, with why, and that the file is as it was where there
// was one, or that nothing was written where there was none.
ToolFailure SaveFailure(const std::string &path, FileFault fault, bool existed, const std::string &lockHolder = {})
{
    return ToolFailure(ExitProblem, Escaped(path) + ": the settings file cannot be saved (" +
                                        FaultReason(fault, path, lockHolder) +
                                        (existed ? "); it is as it was" : "); nothing was written"));
}

// Saves the edited catalogue, under the lock held since it was read, unless
// nothing changed; what the user must hear of besides the edit: the file on
// disk that was kept as a backup.
std::optional<std::string> Commit(const FileLock &lock, CatalogueFile &file)
{
    const SettingsDocument holder = EditedHolder(file);
    if (holder == file.Holder)
        return std::nullopt;
    const SettingsSave save = SaveLockedSettingsFile(lock, file.HolderPath, holder, file.FilesAsRead);
    if (!save.Saved)
        throw SaveFailure(file.HolderPath, save.Fault, file.HolderExists);
    if (!save.BackupPath)
        return std::nullopt;
    return "dirvane: " + Escaped(file.HolderPath) + ": held a version Dirvane had not read; it was kept as " +
           Escaped(*save.BackupPath) + '\n';
}

// How often the file that holds the catalogue may turn out to be another one
// once locked (a redirection changed meanwhile) before the edit gives up.
constexpr int HolderAttempts = 3;

// Applies the edit to the catalogue as it is now: the file that holds it is
// locked, read, edited and saved, so no other save comes in between.  The
// edit says what it did; that is printed once the file holds it.  An edit
// made whose report cannot be printed fails, saying that it was made.
template <class Edit> int EditLatest(const Invocation &call, CatalogueUse use, Edit edit)
{
    const CatalogueFile first = LoadCatalogue(call.SettingsPath, use);
    std::string holder = first.HolderPath;
    for (int attempt = 1;; ++attempt) {
        // A pipeline waits its turn however long the line of saves before it,
        // giving up only when one save keeps the lock too long.
        FileFault fault = FileFault::None;
        std::string lockHolder;
        const FileLock lock = LockFile(holder.c_str(), &fault, LockPatience::WhileItMoves, &lockHolder);
        if (!lock.Held())
            throw SaveFailure(holder, fault, first.HolderExists, lockHolder);
        CatalogueFile file = LoadCatalogue(call.SettingsPath, use);
        if (file.HolderPath != holder && attempt < HolderAttempts) {
            holder = file.HolderPath;
            continue;
        }
        PrintReadingNotes(file);
        const std::string done = edit(file);
        const std::optional<std::string> notice = Commit(lock, file);
        const std::string holderShown = Escaped(file.HolderPath);
        if (!WriteStandardStream(StandardStream::Output, holderShown + ": " + done + '\n'))
            throw ToolFailure(ExitProblem, holderShown + ": the edit is made (" + done +
                                               "), but the standard output cannot be written");
        if (notice)
            PrintErr(*notice);
        return ExitSuccess;
    }
}

int Add(const Invocation &call, EntryMode mode)
{
    const std::optional<std::string> name = EntryName(call.Arguments.at(0));
    const std::optional<std::string> target =
        EntryText(call.Arguments.at(1), mode == SpecificDir ? "path" : "variable");
    return EditLatest(call, CatalogueUse::Create, [&](CatalogueFile &file) {
        DropMarkOutside(file.Catalogue);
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
    return EditLatest(call, CatalogueUse::Edit, [&](CatalogueFile &file) {
        const std::size_t index = EditableEntry(file, call.Arguments.at(0));
        const std::string label = EntryLabel(file.Catalogue, index);
        DropMarkOutside(file.Catalogue);
        RemoveSettingsEntry(file.Catalogue, index);
        return "removed " + label;
    });
}

int RunRename(const Invocation &call)
{
    const std::optional<std::string> name = EntryName(call.Arguments.at(1));
    return EditLatest(call, CatalogueUse::Edit, [&](CatalogueFile &file) {
        const std::size_t index = EditableEntry(file, call.Arguments.at(0));
        const std::string label = EntryLabel(file.Catalogue, index);
        file.Catalogue.Entries[index].Name = name;
        return "renamed " + label + " to " + EntryLabel(file.Catalogue, index);
    });
}

int RunMark(const Invocation &call)
{
    return EditLatest(call, CatalogueUse::Edit, [&](CatalogueFile &file) {
        const std::size_t index = MarkableEntry(file, call.Arguments.at(0));
        file.Catalogue.QuickIndex = static_cast<std::int32_t>(index);
        return "marked " + EntryLabel(file.Catalogue, index) + " for the quick switch";
    });
}

int RunUnmark(const Invocation &call)
{
    return EditLatest(call, CatalogueUse::Edit, [](CatalogueFile &file) {
        file.Catalogue.QuickIndex.reset();
        return std::string("no entry is marked for the quick switch");
    });
}
