/*
 * Works on the catalogue as settings documents hold it, and converts single entries to and from
 * the catalogue's own type. A chain of files acts as one list, its entries numbered straight
 * through from the first file. CatalogueOfChain builds that list, while MarkOfChain finds only its
 * size and marked entry without joining the files. Lookups and removals work on one document and
 * use positions in its Entries.
 */
#include "core/catalogue/settings_catalogue.h"

#include "core/catalogue/entry_indexes.h"

#include "os/os_services.h"

#include <charconv>
#include <cstdint>

namespace {

// The N of "#N"; none for any other text.  Digits past the largest index
// give an index no catalogue reaches.
std::optional<std::size_t> IndexReference(std::string_view reference)
{
    if (!IsIndexReference(reference))
        return std::nullopt;
    std::size_t index = 0;
    // Reading starts after the #, so "#007" gives 7. The text is known to be digits, so the only
    // error left is a number too large.
    const std::errc error = std::from_chars(reference.data() + 1, reference.data() + reference.size(), index).ec;
    return error == std::errc() ? index : SIZE_MAX;
}

} // namespace

bool IsIndexReference(std::string_view text)
{
    return text.size() >= 2 && text.front() == '#' &&
           text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

SettingsDocument CatalogueOfChain(const std::vector<SettingsChainFile> &files)
{
    SettingsDocument catalogue;
    for (const SettingsChainFile &file : files) {
        const SettingsDocument &document = file.Document;
        // The mark is copied without shifting, since it counts from the start of the whole chain.
        // A file without a mark leaves the earlier one standing.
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
        // The last mark wins, as in CatalogueOfChain; a negative one also replaces an earlier
        // mark, and then marks nothing.
        if (file.Document.QuickIndex)
            index = file.Document.QuickIndex;
        mark.EntryCount += file.EntryCount();
    }
    if (!index || *index < 0)
        return mark;
    // Turns the chain-wide index into one within a file. With files of 3 and 2 entries, mark 4
    // passes the first file, becomes 1 and lands on the second file's last entry.
    auto at = static_cast<std::size_t>(*index);
    for (const SettingsChainFile &file : chain.Files) {
        if (at >= file.EntryCount()) {
            at -= file.EntryCount();
            continue;
        }
        const std::vector<SettingsEntry> &kept = file.Document.Entries;
        // Entries kept in memory are used directly; otherwise the entry is read from the recorded
        // text at its start offset, and Marked stays empty when either is lacking.
        if (at < kept.size())
            mark.Marked = kept[at];
        else if (const std::string *text = TextAsRead(filesAsRead, file.Path); text && at < file.EntryStarts.size())
            mark.Marked = ReadSettingsEntryAt(*text, file.EntryStarts[at]);
        break;
    }
    return mark;
}

EntryLookup FindSettingsEntry(const SettingsDocument &document, std::string_view reference)
{
    EntryLookup lookup;
    if (const std::optional<std::size_t> index = IndexReference(reference); index && *index < document.Entries.size())
        lookup.ByIndex = index;
    // The whole reference, its # included, is also tried as a name, so an entry named "#2" can be
    // found besides the one at index 2.
    const std::string wanted = UpperCase(std::string(reference));
    for (std::size_t i = 0; i < document.Entries.size() && !lookup.ByName; ++i) {
        const std::optional<std::string> &name = document.Entries[i].Name;
        if (name && UpperCase(*name) == wanted)
            lookup.ByName = i;
    }
    return lookup;
}

void RemoveSettingsEntry(SettingsDocument &document, std::size_t index)
{
    if (index >= document.Entries.size())
        return;
    document.Entries.erase(document.Entries.begin() + static_cast<std::ptrdiff_t>(index));
    // A negative mark points at no entry and is left as it was; going on would clear it.
    if (!document.QuickIndex || *document.QuickIndex < 0)
        return;
    // With the mark at 3, removing entry 1 gives 2, and removing entry 3 gives -1, which clears
    // the mark.
    const std::int32_t marked = IndexAfterRemoval(*document.QuickIndex, static_cast<std::int32_t>(index));
    if (marked < 0)
        document.QuickIndex.reset();
    else
        document.QuickIndex = marked;
}

std::unique_ptr<ContentDirEntry> CatalogueEntryFrom(const SettingsEntry &entry)
{
    // Texts are kept whole, a NUL inside included, so that a save writes them
    // back as they were read.
    auto made = std::make_unique<ContentDirEntry>();
    const auto set = [](OwnedText &slot, const std::optional<std::string> &text) {
        SetString(slot, text ? std::string_view(*text) : std::string_view());
    };
    set(made->Name, entry.Name);
    made->Mode = entry.Mode;
    set(made->Path, entry.Path);
    set(made->EnvVar, entry.EnvVar);
    return made;
}

SettingsEntry SettingsEntryFrom(const ContentDirEntry &entry)
{
    auto text = [](const OwnedText &owned) {
        return owned ? std::optional<std::string>(owned.View()) : std::nullopt;
    };
    return {text(entry.Name), entry.Mode, text(entry.Path), text(entry.EnvVar)};
}
