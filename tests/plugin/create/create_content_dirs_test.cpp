// "Create Dirs" as the user runs it: the directories it makes, the progress
// the status canvas shows step by step, the closing message, and the entry it
// adds to the catalogue; the question when an entry already has the root.
#include "plugin/create/creation_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using namespace creation;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Drives the creation panel through the fixture and checks one run from four sides: the canvas,
// the messages, the disk and the catalogue. Each test sets up directories, entries or an answer
// first, fills in the panel and presses the button. It then reads the canvas while the panel is
// still open, and closes the panel last to reach the catalogue. The parameterized tests keep their
// inputs and expected results together in one case structure, so a new situation is usually a new
// row in a table.
const char *const Complete = "Content Directory Creation Complete!";
const char *const Adding = "Adding new content directory to list...";
const std::string Succeeded = "message: Content Directory Structure successfully created in | ";

// The root Proj with the seven standard directories, as the disk lists them.
const std::vector<std::string> ProjWithDefaults = {
    "Proj",          "Proj\\Envelopes", "Proj\\Images",   "Proj\\Motions",
    "Proj\\Objects", "Proj\\Previews",  "Proj\\Scenes",   "Proj\\Surfaces",
};

// The status names the directory relative to the root: "Scenes", not "Proj\Scenes".
std::string Creating(const char *directory)
{
    return "Creating \"" + std::string(directory) + "\"...";
}

struct ProgressCase {
    const char *name;
    int base;
    bool add;
    std::vector<std::string> made;
    std::vector<Step> steps;
};

class CreatingProj : public CreationTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(CreatingProj, MakesTheDirectoriesShowsEveryStepAndReportsTheRoot)
{
    const ProgressCase &c = GetParam();
    FillIn("Proj", c.base, c.add);
    CreateDirs();
    EXPECT_EQ(dirs.Content.Entries(), c.made);
    // The steps are what fixes the order of creation, Scenes first and Previews last; the disk
    // listing above is in alphabetical order and cannot show it.
    EXPECT_THAT(Steps(), ElementsAreArray(c.steps));
    const Shown status = Status();
    EXPECT_EQ(status.text, Complete);
    EXPECT_EQ(status.colour, WhiteText);
    EXPECT_EQ(status.bar, 387);
    EXPECT_FALSE(status.red);
    // Making the root leaves it ending in a backslash; adding it takes that off.
    EXPECT_THAT(Messages(), ElementsAre(Succeeded + InContent("Proj") + (c.add ? "" : "\\")));

    // This closes the creation panel, so the canvas has to be read before it and the main panel's
    // controls after it. It must be called once per test, as each call closes a panel.
    const std::vector<Row> rows = CatalogueAfterClosing();
    if (!c.add) {
        EXPECT_THAT(rows, IsEmpty());
        return;
    }
    EXPECT_THAT(rows, ElementsAre(Row{"", "Proj", "Dir", InContent("Proj"), CheckImage}));
    // The value is the selected row counted from 0: the new entry is alone in the list here, and
    // is row 1 in the tests where another entry precedes it.
    EXPECT_EQ(session.Control("Available Content Dirs").value, 0);
    EXPECT_EQ(session.Control("Comment").text, "Proj");
    EXPECT_EQ(session.Control(main_panel::EntryPathField).text, InContent("Proj"));
}

// Widths are fractions of the full 387, rounded down. With seven directories and the entry there
// are nine parts: the second directory shows 387 * 1 / 9 = 43 and adding shows 387 * 8 / 9 = 344.
// Without the entry, the second directory shows 387 * 1 / 7 = 55. A root alone with its entry has
// two parts, so adding shows 387 / 2 = 193.
INSTANTIATE_TEST_SUITE_P(
    Bases, CreatingProj,
    ::testing::Values(
        // Default with the entry: i/9 before each directory, 8/9 adding, then full.
        ProgressCase{"DefaultAdded", BaseDefault, true, ProjWithDefaults,
                     {{Creating("Scenes"), 0},
                      {Creating("Objects"), 43},
                      {Creating("Images"), 86},
                      {Creating("Motions"), 129},
                      {Creating("Envelopes"), 172},
                      {Creating("Surfaces"), 215},
                      {Creating("Previews"), 258},
                      {Adding, 344},
                      {Complete, 387}}},
        // Default without: i/7, then full.
        ProgressCase{"DefaultOnly", BaseDefault, false, ProjWithDefaults,
                     {{Creating("Scenes"), 0},
                      {Creating("Objects"), 55},
                      {Creating("Images"), 110},
                      {Creating("Motions"), 165},
                      {Creating("Envelopes"), 221},
                      {Creating("Surfaces"), 276},
                      {Creating("Previews"), 331},
                      {Complete, 387}}},
        ProgressCase{"RootOnlyAdded", BaseRootOnly, true, {"Proj"}, {{Adding, 193}, {Complete, 387}}},
        ProgressCase{"RootOnly", BaseRootOnly, false, {"Proj"}, {{Complete, 387}}}),
    [](const ::testing::TestParamInfo<ProgressCase> &info) { return std::string(info.param.name); });

// The entry a root becomes (placeholders as for Expand).
struct EntryCase {
    const char *name;
    const char *root;
    const char *entryName; // null: none, shown as "(none)"
    const char *entryPath;
    std::vector<std::string> made;
};

class AddingTheRoot : public CreationTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AddingTheRoot, NamesTheEntryAfterTheRootsLastPart)
{
    const EntryCase &c = GetParam();
    // The base without sub-directories keeps the listing down to the root's own path, so it shows
    // which parents were made on the way.
    FillIn(Expand(c.root), BaseRootOnly, true);
    CreateDirs();
    EXPECT_EQ(dirs.Content.Entries(), c.made);
    EXPECT_EQ(Status().text, Complete);
    const std::string path = Expand(c.entryPath);
    EXPECT_THAT(Messages(), ElementsAre(Succeeded + path));
    EXPECT_THAT(CatalogueAfterClosing(),
                ElementsAre(Row{"", c.entryName ? Expand(c.entryName) : "(none)", "Dir", path, CheckImage}));
    // An entry without a name leaves this field empty; "(none)" appears only in the list.
    EXPECT_EQ(session.Control("Comment").text, c.entryName ? Expand(c.entryName) : "");
    EXPECT_EQ(session.Control(main_panel::EntryPathField).text, path);
}

// For "Jobs\New\" the final backslash is dropped before the name is taken, giving "New" rather
// than an empty name, and both Jobs and Jobs\New are made. "C:\" has no last part to take a name
// from.
INSTANTIATE_TEST_SUITE_P(
    Roots, AddingTheRoot,
    ::testing::Values(
        EntryCase{"RelativeWithATrailingBackslash", "Jobs\\New\\", "New", "{content}\\Jobs\\New",
                  {"Jobs", "Jobs\\New"}},
        EntryCase{"AbsoluteWithATrailingBackslash", "{content}\\Jobs\\New\\", "New", "{content}\\Jobs\\New",
                  {"Jobs", "Jobs\\New"}},
        // An empty root is Layout's content directory itself, which exists.
        EntryCase{"Empty", "", "{contentName}", "{content}", {}},
        // A drive root exists: nothing is made, and it keeps its backslash.
        EntryCase{"DriveRoot", "C:\\", nullptr, "C:\\", {}}),
    [](const ::testing::TestParamInfo<EntryCase> &info) { return std::string(info.param.name); });

TEST_F(CreationTest, ARootWhoseDirectoriesAllExistMakesNothingAndSucceeds)
{
    // The list starts with the root, so the parent is there before its sub-directories are made.
    for (const std::string &directory : ProjWithDefaults)
        dirs.Content.MakeDir(directory);
    FillIn("Proj", BaseDefault, true);
    CreateDirs();
    EXPECT_EQ(dirs.Content.Entries(), ProjWithDefaults);
    EXPECT_EQ(Status().text, Complete);
    // No question appears although the directories exist: it is an entry in the catalogue that
    // brings it up, not the disk.
    EXPECT_THAT(Messages(), ElementsAre(Succeeded + InContent("Proj")));
    EXPECT_THAT(CatalogueAfterClosing(), ElementsAre(Row{"", "Proj", "Dir", InContent("Proj"), CheckImage}));
}

// An entry whose path is the root, or near it, when "Create Dirs" is pressed.
struct QuestionCase {
    const char *name;
    bool upperCase;     // the entry's path in capitals
    bool trailingSlash; // the entry's path ends in a backslash
    bool asked;
    bool ok; // the answer, when asked
};

class AnEntryAtTheRoot : public CreationTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(AnEntryAtTheRoot, AsksFirstWhenThePathsMatchIgnoringCase)
{
    const QuestionCase &c = GetParam();
    std::string entryPath = InContent("Proj") + (c.trailingSlash ? "\\" : "");
    // Capitals are applied to the whole path, not just "Proj". The cast to unsigned char is needed
    // because toupper is undefined for negative values other than EOF.
    if (c.upperCase)
        for (char &ch : entryPath)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    session.AddEntries({{"Old", 0, entryPath.c_str()}});
    FillIn("Proj", BaseDefault, true);
    // The answer has to be given before the button is pressed, since the question comes up during
    // that click. A case that expects no question sets none.
    if (c.asked)
        session.Host().answer(c.ok);
    CreateDirs();

    std::vector<std::string> expected;
    if (c.asked)
        expected.push_back("question: Warning:  Content Dir Exists | Dirvane Warning:  A content directory already "
                           "exists at | \"" + InContent("Proj") + "\".  Create dirs anyway? -> " +
                           (c.ok ? "OK" : "Cancel"));
    const Row old{"", "Old", "Dir", entryPath, ""};
    // Cancelling stops the run before anything is made, even the root, and leaves the old entry as
    // the only one.
    if (c.asked && !c.ok) {
        EXPECT_THAT(Messages(), ElementsAreArray(expected));
        EXPECT_THAT(dirs.Content.Entries(), IsEmpty());
        const Shown status = Status();
        EXPECT_EQ(status.text, "User Abort:  Content Directory already exists at root");
        EXPECT_EQ(status.colour, YellowText);
        EXPECT_TRUE(status.red);
        EXPECT_EQ(status.bar, -1);
        EXPECT_THAT(CatalogueAfterClosing(), ElementsAre(old));
        return;
    }
    // The success message follows the question, if there was one, and shows the root as typed in
    // the panel, not in the old entry's capitals.
    expected.push_back(Succeeded + InContent("Proj"));
    EXPECT_THAT(Messages(), ElementsAreArray(expected));
    EXPECT_EQ(dirs.Content.Entries(), ProjWithDefaults);
    EXPECT_EQ(Status().text, Complete);
    // Confirming does not replace or merge the old entry: the new one goes after it, even when the
    // two paths differ only in case.
    EXPECT_THAT(CatalogueAfterClosing(), ElementsAre(old, Row{"", "Proj", "Dir", InContent("Proj"), CheckImage}));
    EXPECT_EQ(session.Control("Available Content Dirs").value, 1);
}

// An entry at "Proj\" does not match the root "Proj", so the last case runs straight through to
// success and its answer is never used.
INSTANTIATE_TEST_SUITE_P(Entries, AnEntryAtTheRoot,
                         ::testing::Values(QuestionCase{"OtherCaseCancelled", true, false, true, false},
                                           QuestionCase{"OtherCaseConfirmed", true, false, true, true},
                                           QuestionCase{"TrailingBackslashIsAnotherPath", false, true, false,
                                                        false}),
                         [](const ::testing::TestParamInfo<QuestionCase> &info) {
                             // The test framework accepts only letters, digits and underscores
                             // here, and the names must differ within the suite.
                             return std::string(info.param.name);
                         });

// The panel stays open and keeps its fields between the two presses, so the second run meets the
// entry the first one added. That shows the check sees new entries before the panel is closed.
TEST_F(CreationTest, CreatingTwiceAsksTheSecondTimeAndAddsTheSamePathAgain)
{
    FillIn("Proj", BaseDefault, true);
    CreateDirs();
    session.Host().answer(true);
    CreateDirs();
    EXPECT_EQ(dirs.Content.Entries(), ProjWithDefaults);
    EXPECT_THAT(Messages(),
                ElementsAre(Succeeded + InContent("Proj"),
                            "question: Warning:  Content Dir Exists | Dirvane Warning:  A content directory already "
                            "exists at | \"" + InContent("Proj") + "\".  Create dirs anyway? -> OK",
                            Succeeded + InContent("Proj")));
    const Row created{"", "Proj", "Dir", InContent("Proj"), CheckImage};
    // The catalogue keeps both rows although they are identical; the second becomes the selected
    // one.
    EXPECT_THAT(CatalogueAfterClosing(), ElementsAre(created, created));
    EXPECT_EQ(session.Control("Available Content Dirs").value, 1);
}

} // namespace
