// The three-way merge of a settings file: each side's change kept, the same
// change once, different changes of one entry both kept and counted, the
// quick-switch mark on its entry, and the other settings from the side that
// changed them.
#include "core/settings/settings_merge.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Fixes the second field at 0 and the last at none, so entries built here differ only in name and
// path.
SettingsEntry Job(const char *name, const char *path)
{
    return {name, 0, path, std::nullopt};
}

const SettingsEntry A = Job("A", "C:\\Jobs\\A");
const SettingsEntry B = Job("B", "C:\\Jobs\\B");
const SettingsEntry C = Job("C", "C:\\Jobs\\C");
const SettingsEntry D = Job("D", "C:\\Jobs\\D");
const SettingsEntry X = Job("X", "C:\\Jobs\\X");
const SettingsEntry Y = Job("Y", "C:\\Jobs\\Y");
// B1 and B2 keep the name of B and change its path, so a list with either in B's place reads as an
// edit of B, and a list with both holds two versions of one entry.
const SettingsEntry B1 = Job("B", "C:\\Jobs\\B1");
const SettingsEntry B2 = Job("B", "C:\\Jobs\\B2");

// A document of the entries, the mark on the entry at `mark`.
SettingsDocument List(std::vector<SettingsEntry> entries, std::optional<std::int32_t> mark = std::nullopt)
{
    SettingsDocument document;
    document.Entries = std::move(entries);
    // The index counts from zero and is taken unchecked: a case can pass -1 to put the mark
    // outside the list.
    document.QuickIndex = mark;
    return document;
}

// A document of the entries A, B, C and the settings for new jobs.
SettingsDocument Creating(std::optional<std::int32_t> base, std::optional<std::string> templatePath)
{
    // No mark is passed, so the lists are equal on all sides and only the two settings for new
    // jobs can differ.
    SettingsDocument document = List({A, B, C});
    document.CreateBase = base;
    document.CreateTemplate = std::move(templatePath);
    return document;
}

// One merge: `base` is the document both sides started from, and `expected` is what must come out
// of `ours` and `theirs`. All four have the same type, so a row with two of them swapped still
// compiles and tests something else.
struct MergeCase {
    const char *what;
    SettingsDocument base, ours, theirs, expected;
    // Counts entries that both sides changed differently. An edit against a removal, or the same
    // edit twice, adds nothing to it.
    std::size_t bothVersionsKept;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const MergeCase &c, std::ostream *out)
{
    *out << c.what;
}

class SettingsMergeCases : public ::testing::TestWithParam<MergeCase> {};

// Compared as written, so that a difference shows as the file's lines.
TEST_P(SettingsMergeCases, KeepsWhatEachSideChanged)
{
    const MergeCase &c = GetParam();
    const SettingsMerge merge = MergeSettingsDocuments(c.base, c.ours, c.theirs);
    EXPECT_EQ(WriteSettingsDocument(merge.Document), WriteSettingsDocument(c.expected));
    EXPECT_EQ(merge.Document.Failure, std::nullopt);
    EXPECT_EQ(merge.BothVersionsKept, c.bothVersionsKept);
}

// The mark is an index, but it is merged as the entry it points at. Where both moved it, the base
// marks A (0), ours marks B (1), and theirs inserts X in front and marks C (3). Ours wins, and B
// now stands at 2 in X, A, B, C, so 2 is expected. Where ours marks C and theirs removes C, no
// mark is left.
INSTANTIATE_TEST_SUITE_P(
    Changes, SettingsMergeCases,
    ::testing::Values(
        MergeCase{"additions at different places", List({A, B}), List({A, X, B}), List({A, B, Y}),
                  List({A, X, B, Y}), 0},
        MergeCase{"additions at one place, ours first", List({A, B}), List({A, X, B}), List({A, Y, B}),
                  List({A, X, Y, B}), 0},
        MergeCase{"an addition beside a removal", List({A, B, C}), List({A, X, B, C}), List({A, C}), List({A, X, C}),
                  0},
        MergeCase{"an addition against a removal elsewhere", List({A, B, C}), List({A, B, C, X}), List({B, C}),
                  List({B, C, X}), 0},
        MergeCase{"the same edit on both sides, once", List({A, B, C}), List({A, B1, C, X}), List({A, B1, C, X}),
                  List({A, B1, C, X}), 0},
        MergeCase{"different edits of one entry, both kept", List({A, B, C}), List({A, B1, C}), List({A, B2, C}),
                  List({A, B1, B2, C}), 1},
        MergeCase{"edits of neighbouring entries", List({A, B}), List({X, B}), List({A, Y}), List({X, Y}), 0},
        MergeCase{"an edit against a removal keeps the edit", List({A, B, C}), List({A, B1, C}), List({A, C}),
                  List({A, B1, C}), 0},
        MergeCase{"theirs holds ours's edit and one more", List({A, B, C}), List({A, B1, C}), List({A, B1, B2, C}),
                  List({A, B1, B2, C}), 0},
        MergeCase{"a shift down on ours, an addition on theirs", List({A, B, C}), List({B, A, C}),
                  List({A, B, C, D}), List({B, A, C, D}), 0},
        MergeCase{"a shift up on theirs, an addition on ours", List({A, B, C}), List({A, B, X, C}),
                  List({A, C, B}), List({A, X, C, B}), 0},
        MergeCase{"the mark moved by ours", List({A, B}, 0), List({A, B}, 1), List({A, B, C}, 0),
                  List({A, B, C}, 1), 0},
        MergeCase{"the mark moved by theirs", List({A, B}, 0), List({A, B, X}, 0), List({A, B}, 1),
                  List({A, B, X}, 1), 0},
        MergeCase{"the mark moved by both, ours wins and follows its entry", List({A, B, C}, 0),
                  List({A, B, C}, 1), List({X, A, B, C}, 3), List({X, A, B, C}, 2), 0},
        MergeCase{"the mark follows its entry past theirs's insertion", List({A, B}, 1), List({A, B, Y}, 1),
                  List({X, A, B}, 2), List({X, A, B, Y}, 2), 0},
        MergeCase{"the mark goes with its entry", List({A, B, C}, 0), List({A, B, C}, 2), List({A, B}, 0),
                  List({A, B}), 0},
        MergeCase{"the mark kept as ours wrote it outside the list", List({A}, 0), List({A}, -1), List({A, X}, 0),
                  List({A, X}, -1), 0},
        MergeCase{"the mark stays with theirs's list when ours changed no entry", List({X, Y, A, B, C}, 2),
                  [] {
                      // Ours differs from the base in CreateBase alone, a field List does not
                      // take, so it is set afterwards in a lambda called on the spot.
                      SettingsDocument ours = List({X, Y, A, B, C}, 2);
                      ours.CreateBase = 1;
                      return ours;
                  }(),
                  List({B, C, A, X, Y}, 2),
                  [] {
                      // Theirs reordered the list, and its index 2 is A, as in the base. List and
                      // mark come from theirs as a whole, while CreateBase comes from ours.
                      SettingsDocument merged = List({B, C, A, X, Y}, 2);
                      merged.CreateBase = 1;
                      return merged;
                  }(),
                  0},
        MergeCase{"the settings for new jobs, each from the side that changed it", Creating(1, "Job.txt"),
                  Creating(2, "Job.txt"), Creating(1, "Shot.txt"), Creating(2, "Shot.txt"), 0},
        MergeCase{"a setting both changed, ours wins", Creating(1, std::nullopt), Creating(2, std::nullopt),
                  Creating(3, "Shot.txt"), Creating(2, "Shot.txt"), 0}));

} // namespace
