// The catalogue as settings documents hold it: what a chain of files adds up
// to, entries found by the reference a user types, removal that keeps the
// quick-switch mark on its entry, and catalogue entries made from the
// documents' entries.  Plain functions, for the plug-in and the tools alike.
#ifndef DIRVANE_SETTINGS_CATALOGUE_H
#define DIRVANE_SETTINGS_CATALOGUE_H

#include "core/catalogue/content_dir_entry.h"
#include "core/settings/settings_document.h"
#include "core/settings/settings_files.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The longest entry text a settings file keeps whole: the reader's line
// buffer holds the blank after the key as well.
inline constexpr std::size_t EntryTextLimit = SettingsLineLimit - 1;

// The catalogue that reading the files in order leaves: every entry of
// each, in order, and the last quick-switch mark read.  Only Entries and
// QuickIndex are set.
SettingsDocument CatalogueOfChain(const std::vector<SettingsChainFile> &files);

// What the catalogue of a chain holds for the quick switch: how many entries
// CatalogueOfChain would give, and the one its quick-switch mark points at
// (none when it points at none).  In a chain that only counted its entries,
// the marked entry is read again, alone, from the bytes recorded for its file.
struct ChainMark {
    std::size_t EntryCount = 0;
    std::optional<SettingsEntry> Marked;
};
ChainMark MarkOfChain(const SettingsChain &chain, const FilesAsRead &filesAsRead);

// True when the text is "#N", a # followed by decimal digits: a reference
// to the entry at index N.
bool IsIndexReference(std::string_view text);

// The entries a reference answers to.  "#N" is the entry at index N (from 0)
// when there is one; every reference, "#N" too, is also a name, compared
// without regard to case, the first entry so named answering.
struct EntryLookup {
    std::optional<std::size_t> ByIndex;
    std::optional<std::size_t> ByName;

    // True when the index and the name lead to two different entries.
    bool Ambiguous() const { return ByIndex && ByName && *ByIndex != *ByName; }
    // The one entry the reference names; none when none answers or two do.
    std::optional<std::size_t> Entry() const { return Ambiguous() ? std::nullopt : ByIndex ? ByIndex : ByName; }
};
EntryLookup FindSettingsEntry(const SettingsDocument &document, std::string_view reference);

// Removes the entry at the index.  The mark stays on its entry: removing the
// marked entry unmarks, removing one before it moves the mark down by one.
void RemoveSettingsEntry(SettingsDocument &document, std::size_t index);

// A catalogue entry with the entry's texts and mode; Exists not yet tested.
std::unique_ptr<ContentDirEntry> CatalogueEntryFrom(const SettingsEntry &entry);

// The settings file's entry of a catalogue entry: its texts and mode.
SettingsEntry SettingsEntryFrom(const ContentDirEntry &entry);

#endif
