#include "core/catalogue/settings_catalogue.h"

#include "core/catalogue/entry_indexes.h"

#include "os/os_services.h"

#include <charconv>

namespace {

// The N of "#N"; none for any other text.
std::optional<std::size_t> IndexReference(std::string_view reference)
{
    if (reference.size() < 2 || reference.front() != '#')
        return std::nullopt;
    const char *first = reference.data() + 1;
    const char *last = reference.data() + reference.size();
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(first, last, index);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return index;
}

} // namespace

SettingsDocument CatalogueOfChain(const std::vector<SettingsChainFile> &files)
{
    SettingsDocument catalogue;
    for (const SettingsChainFile &file : files) {
        const SettingsDocument &document = file.Document;
        if (document.QuickIndex)
            catalogue.QuickIndex = document.QuickIndex;
        catalogue.Entries.insert(catalogue.Entries.end(), document.Entries.begin(), document.Entries.end());
    }
    return catalogue;
}

ChainMark MarkOfChain(const SettingsChain &chain, const FilesAsRead &filesAsRead)
{
    ChainMark mark;
    std::optional<std::int32_t> index;
    for (const SettingsChainFile &file : chain.Files) {
        if (file.Document.QuickIndex)
            index = file.Document.QuickIndex;
        mark.EntryCount += file.EntryCount();
    }
    if (!index || *index < 0)
        return mark;
    auto at = static_cast<std::size_t>(*index);
    for (const SettingsChainFile &file : chain.Files) {
        if (at >= file.EntryCount()) {
            at -= file.EntryCount();
            continue;
        }
        const std::vector<SettingsEntry> &kept = file.Document.Entries;
        if (at < kept.size())
            mark.Marked = kept[at];
        else if (const std::string *text = TextAsRead(filesAsRead, file.Path); text && at < file.EntryStarts.size())
            mark.Marked = ReadSettingsEntryAt(*text, file.EntryStarts[at]);
        break;
    }
    return mark;
}

std::optional<std::size_t> FindSettingsEntry(const SettingsDocument &document, std::string_view reference)
{
    if (const std::optional<std::size_t> index = IndexReference(reference))
        return *index < document.Entries.size() ? index : std::nullopt;
    const std::string wanted = UpperCase(std::string(reference));
    for (std::size_t i = 0; i < document.Entries.size(); ++i) {
        const std::optional<std::string> &name = document.Entries[i].Name;
        if (name && UpperCase(*name) == wanted)
            return i;
    }
    return std::nullopt;
}

void RemoveSettingsEntry(SettingsDocument &document, std::size_t index)
{
    if (index >= document.Entries.size())
        return;
    document.Entries.erase(document.Entries.begin() + static_cast<std::ptrdiff_t>(index));
    if (!document.QuickIndex || *document.QuickIndex < 0)
        return;
    const std::int32_t marked = IndexAfterRemoval(*document.QuickIndex, static_cast<std::int32_t>(index));
    if (marked < 0)
        document.QuickIndex.reset();
    else
        document.QuickIndex = marked;
}

std::unique_ptr<ContentDirEntry> CatalogueEntryFrom(const SettingsEntry &entry)
{
    auto made = std::make_unique<ContentDirEntry>();
    SetString(made->Name, entry.Name ? entry.Name->c_str() : nullptr);
    made->Mode = entry.Mode;
    SetString(made->Path, entry.Path ? entry.Path->c_str() : nullptr);
    SetString(made->EnvVar, entry.EnvVar ? entry.EnvVar->c_str() : nullptr);
    return made;
}

SettingsEntry SettingsEntryFrom(const ContentDirEntry &entry)
{
    auto text = [](const OwnedText &owned) { return owned ? std::optional<std::string>(owned.get()) : std::nullopt; };
    return {text(entry.Name), entry.Mode, text(entry.Path), text(entry.EnvVar)};
}
