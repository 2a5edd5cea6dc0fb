/*
 * Checks how a content directory entry turns into a directory path and how its presence on disk is
 * recorded. The entry's mode chooses between its own path text and the value of an environment
 * variable, looked up live or in an EnvironmentValues snapshot, and the tests expect both routes
 * to agree. Settings entries are converted to catalogue entries and back to show that both forms
 * resolve alike. Existence is tested one entry at a time through UpdateExists, then as a batch,
 * where StartExistsTests has to run before CollectExistsTests. Variables are set before a snapshot
 * is taken, because it serves only what it read.
 */
#include "core/catalogue/content_dir_entry.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/settings_catalogue.h"
#include "core/environment/environment_values.h"

#include "support/scoped_variable.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Null texts go straight to SetString, so a table row can leave out the path or the variable name.
ContentDirEntry Entry(int mode, const char *path, const char *envVar)
{
    ContentDirEntry entry;
    entry.Mode = mode;
    SetString(entry.Path, path);
    SetString(entry.EnvVar, envVar);
    return entry;
}

TEST(ResolveEntryPath, GivesThePathOrTheVariablesValueOrNone)
{
    // Both variables must be in place before the snapshot below is taken. The null value keeps the
    // second one out of the environment, which gives the tables a name that is certain to be
    // missing.
    ScopedVariable set("DIRVANE_RESOLVE", "D:\\Shared\\Content");
    ScopedVariable unset("DIRVANE_UNSET", nullptr);
    struct Case {
        int mode;
        const char *path, *envVar;
        // No value means the entry names no directory at all, which is not the same answer as an
        // empty path.
        std::optional<std::string> expected;
    };
    // Rows fill in the field that the mode does not use, to show that it is ignored: the first row
    // has a set variable and still gives its path. There is no fallback either, so an unset
    // variable gives nothing although a path is there. Mode 2 is resolved through the variable,
    // just as EnvVariable is.
    const Case cases[] = {
        {SpecificDir, "C:\\LW\\Content", "DIRVANE_RESOLVE", "C:\\LW\\Content"},
        {SpecificDir, nullptr, "DIRVANE_RESOLVE", std::nullopt},
        {EnvVariable, "C:\\LW\\Content", "DIRVANE_RESOLVE", "D:\\Shared\\Content"},
#ifdef _WIN32
        // Windows finds a variable whatever the case of its name.
        {EnvVariable, "C:\\LW\\Content", "dirvane_resolve", "D:\\Shared\\Content"},
#endif
        {EnvVariable, "C:\\LW\\Content", "DIRVANE_UNSET", std::nullopt},
        {EnvVariable, "C:\\LW\\Content", nullptr, std::nullopt},
        {2, "C:\\LW\\Content", "DIRVANE_RESOLVE", "D:\\Shared\\Content"},
    };
    // Looked up now, and from the environment as read once: the same answers.
    const EnvironmentValues environment = EnvironmentValues::Current();
    for (const Case &c : cases) {
        const ContentDirEntry entry = Entry(c.mode, c.path, c.envVar);
        EXPECT_EQ(ResolveEntryPath(entry), c.expected)
            << "mode " << c.mode << " path " << (c.path ? c.path : "-") << " var " << (c.envVar ? c.envVar : "-");
        EXPECT_EQ(ResolveEntryPath(entry, environment), c.expected)
            << "read once: mode " << c.mode << " path " << (c.path ? c.path : "-") << " var "
            << (c.envVar ? c.envVar : "-");
    }
}

// An entry of the settings file and the same entry in the catalogue resolve
// to one directory, a NUL inside a text included, and the catalogue gives the
// entry back as it was read.
TEST(ResolveEntryPath, TheSettingsFileAndTheCatalogueResolveAnEntryAlike)
{
    ScopedVariable set("DIRVANE_RESOLVE", "D:\\Shared");
    using namespace std::string_literals;
    struct Case {
        SettingsEntry entry;
        std::optional<std::string> expected;
    };
    // The s suffix keeps the characters after a NUL, so the second path is 7 characters long and
    // must come back whole. In the fourth row the name up to the NUL is a variable that is set,
    // yet the full name is not, so the entry resolves to nothing.
    const Case cases[] = {
        {{"Job", SpecificDir, "C:\\Job", std::nullopt}, "C:\\Job"},
        {{"N\0ul"s, SpecificDir, "C:\\\0Job"s, std::nullopt}, "C:\\\0Job"s},
        {{"V", EnvVariable, "C:\\Job", "DIRVANE_RESOLVE"}, "D:\\Shared"},
        {{"V", EnvVariable, std::nullopt, "DIRVANE_RESOLVE\0X"s}, std::nullopt},
        {{std::nullopt, EnvVariable, std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<ContentDirEntry> held = CatalogueEntryFrom(c.entry);
        EXPECT_EQ(ResolveEntryPath(c.entry), c.expected);
        EXPECT_EQ(ResolveEntryPath(*held), c.expected);
        // Comparing the whole entry also proves that a missing text comes back missing and not as
        // an empty string.
        EXPECT_EQ(SettingsEntryFrom(*held), c.entry);
    }
}

// A path with a NUL inside is not the directory before the NUL.
TEST(UpdateExists, APathWithANulInsideDoesNotExist)
{
    const ScratchDir scratch;
    // The text before the NUL is the scratch directory, which exists, so code that stopped at the
    // NUL would answer true. The NUL is added as a one-character string because a literal
    // beginning with one would append nothing.
    SettingsEntry entry{"Job", SpecificDir, scratch.Path() + std::string(1, '\0') + "Job", std::nullopt};
    const std::unique_ptr<ContentDirEntry> held = CatalogueEntryFrom(entry);
    EXPECT_EQ(UpdateExists(*held, 5000), false);
}

TEST(ResolveEntryPath, ReadsTheVariableAtTheTimeOfTheCall)
{
    const ContentDirEntry entry = Entry(EnvVariable, nullptr, "DIRVANE_LATER");
    // The same entry is resolved before and after the variable is set, so an answer remembered
    // from the first call would fail the second check.
    EXPECT_EQ(ResolveEntryPath(entry), std::nullopt);
    ScopedVariable later("DIRVANE_LATER", "E:\\Later");
    EXPECT_EQ(ResolveEntryPath(entry), "E:\\Later");
}

TEST(ResolveEntryPath, ReadsAValueLongerThanAnyWorkingBuffer)
{
    // The value is 5003 characters long, three for the drive root and 5000 for the name, and must
    // arrive uncut.
    const std::string value = "C:\\" + std::string(5000, 'x');
    ScopedVariable longValue("DIRVANE_LONG_VALUE", value.c_str());
    EXPECT_EQ(ResolveEntryPath(Entry(EnvVariable, nullptr, "DIRVANE_LONG_VALUE")), value);
}

TEST(UpdateExists, RecordsWhetherTheResolvedDirectoryIsOnDisk)
{
    ScratchDir scratch;
    ScopedVariable set("DIRVANE_EXISTS", scratch.Path().c_str());
    struct Case {
        ContentDirEntry entry;
        bool exists;
    };
    // Two rows place an existing directory in the field that the mode ignores: the third in the
    // variable, the fifth in the path. Both must be recorded as absent.
    Case cases[] = {
        {Entry(SpecificDir, scratch.Path().c_str(), nullptr), true},
        {Entry(SpecificDir, scratch.Inside("missing").c_str(), nullptr), false},
        {Entry(SpecificDir, nullptr, "DIRVANE_EXISTS"), false},
        {Entry(EnvVariable, nullptr, "DIRVANE_EXISTS"), true},
        {Entry(EnvVariable, scratch.Path().c_str(), "DIRVANE_NOT_SET"), false},
    };
    const EnvironmentValues environment = EnvironmentValues::Current();
    // Far longer than any test of a local directory takes, however busy the machine.
    constexpr unsigned wait = 60000;
    for (Case &c : cases) {
        // Starting from the opposite answer makes a call that leaves the flag alone fail the check
        // below.
        c.entry.Exists = !c.exists;
        EXPECT_EQ(UpdateExists(c.entry, wait), c.exists);
        EXPECT_EQ(c.entry.Exists, c.exists);
        EXPECT_FALSE(c.entry.ExistsTest);
    }
    // The same tests all started together, the variables read before, and collected.
    PtrArray entries;
    // The array takes ownership of what it is given, so each case is rebuilt as a heap entry.
    // Appending in table order lets entry i be checked against case i later.
    for (Case &c : cases) {
        auto entry = std::make_unique<ContentDirEntry>();
        entry->Mode = c.entry.Mode;
        SetString(entry->Path, c.entry.Path.get());
        SetString(entry->EnvVar, c.entry.EnvVar.get());
        entry->Exists = !c.exists;
        ASSERT_TRUE(AppendEntry(entries, std::move(entry)));
    }
    StartExistsTests(entries, environment);
    // The deadline is one point in time for the whole batch, so the wait does not grow with the
    // number of entries.
    CollectExistsTests(entries, std::chrono::steady_clock::now() + std::chrono::milliseconds(wait));
    for (std::uint32_t i = 0; i < entries.Count; ++i) {
        EXPECT_EQ(EntryAt(entries, static_cast<std::int32_t>(i))->Exists, cases[i].exists) << "entry " << i;
        EXPECT_FALSE(EntryAt(entries, static_cast<std::int32_t>(i))->ExistsTest) << "entry " << i;
    }
    EmptyCatalogue(entries);
}

} // namespace
