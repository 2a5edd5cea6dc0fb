// The catalogue as settings documents hold it: a chain's catalogue, lookup by
// reference, removal keeping the quick-switch mark, and catalogue entries.
#include "core/catalogue/settings_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every entry gets the same mode and path, so documents built here differ only in their names and
// mark. A name without a value makes a nameless entry.
SettingsDocument Named(std::vector<std::optional<std::string>> names, std::optional<std::int32_t> quick = std::nullopt)
{
    SettingsDocument document;
    for (auto &name : names)
        document.Entries.push_back({std::move(name), 0, "C:\\Dir", std::nullopt});
    document.QuickIndex = quick;
    return document;
}

std::vector<std::optional<std::string>> NamesOf(const SettingsDocument &document)
{
    std::vector<std::optional<std::string>> names;
    for (const SettingsEntry &entry : document.Entries)
        names.push_back(entry.Name);
    return names;
}

TEST(ChainCatalogue, HoldsEveryEntryInReadingOrderAndTheLastMarkRead)
{
    // The two settings given to the local document are absent from the expected catalogue, which
    // shows that only entries and the mark are gathered from a chain.
    SettingsDocument local = Named({"Local"}, 0);
    local.CreateBase = 3;
    local.UseRemotePath = true;
    std::vector<SettingsChainFile> chain;
    // The mark of 2 is past the end of its own two-entry document. It is carried over unchanged,
    // not shifted by the entry read before it, and so lands on "Shared B" in the joined list. The
    // last document has no mark and does not clear it.
    for (const SettingsDocument &document : {local, Named({"Shared A", "Shared B"}, 2), Named({"Last"})})
        chain.push_back({document, "", {}, {}, {}});
    const SettingsDocument catalogue = CatalogueOfChain(chain);
    EXPECT_EQ(catalogue, Named({"Local", "Shared A", "Shared B", "Last"}, 2));
    EXPECT_EQ(CatalogueOfChain({}), SettingsDocument());
}

// What a reference finds when read as an index, when read as a name, and the one entry it finally
// names. The last is empty when the two readings point at different entries.
struct FindCase {
    const char *Reference;
    std::optional<std::size_t> ByIndex;
    std::optional<std::size_t> ByName;
    std::optional<std::size_t> Entry;
};

class FindingEntries : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindingEntries, AnswersNamesWithoutRegardToCaseAndIndexesFromZero)
{
    // Nine entries, so 8 is the last valid index. Positions 0 and 3 share a name apart from case,
    // position 1 has none, and the names shaped like indexes sit at 5 to 8, where "#8" alone
    // matches its own position.
    const SettingsDocument document =
        Named({"Main Job", std::nullopt, "#x", "main job", "12", "#0", "#9", "#5", "#8"});
    const EntryLookup lookup = FindSettingsEntry(document, GetParam().Reference);
    EXPECT_EQ(lookup.ByIndex, GetParam().ByIndex) << GetParam().Reference;
    EXPECT_EQ(lookup.ByName, GetParam().ByName) << GetParam().Reference;
    EXPECT_EQ(lookup.Entry(), GetParam().Entry) << GetParam().Reference;
    // A reference is ambiguous exactly when both readings find something and no single entry
    // results; one that finds nothing is not ambiguous.
    EXPECT_EQ(lookup.Ambiguous(), lookup.ByIndex && lookup.ByName && !lookup.Entry()) << GetParam().Reference;
}

constexpr std::nullopt_t None = std::nullopt;

// The first of equal names wins, so "MAIN JOB" gives 0 and not 3. Leading zeros are accepted, so
// "#04" is index 4. The empty reference does not match the nameless entry, "Main" shows that part
// of a name is not enough, and a number too large for an index finds nothing instead of wrapping
// round to a valid one.
INSTANTIATE_TEST_SUITE_P(
    References, FindingEntries,
    ::testing::Values(FindCase{"Main Job", None, 0, 0}, FindCase{"MAIN JOB", None, 0, 0}, FindCase{"#3", 3, None, 3},
                      FindCase{"#04", 4, None, 4}, FindCase{"#x", None, 2, 2}, FindCase{"12", None, 4, 4},
                      // "#N" that is an index and another entry's name names neither.
                      FindCase{"#0", 0, 5, None}, FindCase{"#5", 5, 7, None},
                      // An entry named for its own index, and a name past the last index.
                      FindCase{"#8", 8, 8, 8}, FindCase{"#9", None, 6, 6},
                      FindCase{"#10", None, None, None}, FindCase{"#-1", None, None, None},
                      FindCase{"#", None, None, None}, FindCase{"", None, None, None},
                      FindCase{"Main", None, None, None}, FindCase{"#99999999999999999999999", None, None, None}));

struct IndexReferenceCase {
    const char *Text;
    bool IsIndex;
};

class IndexReferences : public ::testing::TestWithParam<IndexReferenceCase> {};

TEST_P(IndexReferences, AreAHashAndDecimalDigitsOnly)
{
    EXPECT_EQ(IsIndexReference(GetParam().Text), GetParam().IsIndex) << GetParam().Text;
}

// Only the form of the text counts, not whether such an entry can exist: the very long number is
// an index reference here although looking it up finds nothing. Signs, blanks and trailing letters
// all disqualify a text, and so do the bytes outside ASCII in the last row.
INSTANTIATE_TEST_SUITE_P(
    Texts, IndexReferences,
    ::testing::Values(IndexReferenceCase{"#0", true}, IndexReferenceCase{"#007", true},
                      IndexReferenceCase{"#99999999999999999999999", true}, IndexReferenceCase{"#", false},
                      IndexReferenceCase{"0", false}, IndexReferenceCase{"#-1", false},
                      IndexReferenceCase{"#+1", false}, IndexReferenceCase{"# 1", false},
                      IndexReferenceCase{"#1 ", false}, IndexReferenceCase{"#1a", false},
                      IndexReferenceCase{"##1", false}, IndexReferenceCase{"#\xD9\xA3", false}));

// The mark before the removal, the position removed and the mark expected afterwards.
struct RemoveCase {
    std::optional<std::int32_t> Mark;
    std::size_t Removed;
    std::optional<std::int32_t> MarkAfter;
};

class RemovingEntries : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemovingEntries, KeepTheMarkOnItsEntry)
{
    SettingsDocument document = Named({"A", "B", "C", "D"}, GetParam().Mark);
    RemoveSettingsEntry(document, GetParam().Removed);
    std::vector<std::optional<std::string>> names = {"A", "B", "C", "D"};
    // A position past the end leaves the expected names whole, so the document must stay as it was
    // too.
    if (GetParam().Removed < names.size())
        names.erase(names.begin() + static_cast<std::ptrdiff_t>(GetParam().Removed));
    EXPECT_EQ(NamesOf(document), names);
    EXPECT_EQ(document.QuickIndex, GetParam().MarkAfter);
}

// With the mark on 2, removing 0 or 1 moves it down to 1, removing 2 clears it and removing 3
// leaves it. The same arithmetic applies to a mark that points at no entry: 9 becomes 8, while -1
// lies before every position and stays. Position 4 of four entries removes nothing.
INSTANTIATE_TEST_SUITE_P(
    Marks, RemovingEntries,
    ::testing::Values(RemoveCase{2, 0, 1}, RemoveCase{2, 1, 1}, RemoveCase{2, 2, std::nullopt}, RemoveCase{2, 3, 2},
                      RemoveCase{std::nullopt, 1, std::nullopt}, RemoveCase{-1, 0, -1}, RemoveCase{9, 0, 8},
                      RemoveCase{1, 4, 1}));

TEST(CatalogueEntries, CarryTheTextsAndModeOfTheSettingsEntry)
{
    const auto full = CatalogueEntryFrom({"Name", 1, "C:\\Path", "VAR"});
    EXPECT_STREQ(full->Name.get(), "Name");
    EXPECT_EQ(full->Mode, 1);
    EXPECT_STREQ(full->Path.get(), "C:\\Path");
    EXPECT_STREQ(full->EnvVar.get(), "VAR");
    EXPECT_FALSE(full->Exists);
    // A missing text becomes a null pointer, not an empty string, and a mode of 7 is carried over
    // as it stands.
    const auto bare = CatalogueEntryFrom({std::nullopt, 7, std::nullopt, std::nullopt});
    EXPECT_FALSE(bare->Name);
    EXPECT_EQ(bare->Mode, 7);
    EXPECT_FALSE(bare->Path);
    EXPECT_FALSE(bare->EnvVar);
}

} // namespace
