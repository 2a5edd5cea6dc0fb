// Two saves of one settings file made from the same reading, merged: what
// each side changed since the file was read is kept.  A save that finds the
// file changed on disk merges this way instead of writing over the change.
#ifndef DIRVANE_SETTINGS_MERGE_H
#define DIRVANE_SETTINGS_MERGE_H

#include "core/settings/settings_document.h"

#include <cstddef>

// The outcome of a three-way merge of one settings file.
struct SettingsMerge {
    SettingsDocument Document;
    // Entries both sides changed differently: each such change is kept in both versions.
    // Counted per stretch of the lists that the sides changed differently
    // where each side added an entry the other did not add: the entries of
    // the file as read, in that stretch, that neither side kept.
    std::size_t BothVersionsKept = 0;
};

// Merges base (the document as read), ours (the document about to be saved)
// and theirs (the document on disk now).  Entries are compared by content.
// The entries of base that both sides kept, in order, hold the lists
// together; each stretch between them that one side alone changed takes that
// side's version, one both changed alike is taken once, and one they changed
// differently loses base's entries and keeps every entry either side added
// there (one added by both, once), each after the entry of base it follows
// in its own list, ours first.
// The quick-switch mark follows its entry: where ours moved it (to another
// index or entry), ours's marked entry; else where theirs moved it, theirs's;
// else the marked entry of the side whose list the result follows (ours's,
// unless ours kept base's list).  None when that entry was dropped; a mark
// pointing outside its side's list is kept as it is.  The other settings are
// ours's where ours changed them, else theirs's.
SettingsMerge MergeSettingsDocuments(const SettingsDocument &base, const SettingsDocument &ours,
                                     const SettingsDocument &theirs);

#endif
