// Templates on the creation panel: a template the user wrote makes its
// directories; "Save Example" writes the example, which then works as one,
// and reports a save that fails.
#include "plugin/create/creation_fixture.h"

#include "os/os_services.h"
#include "support/failing_replacements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace creation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The status line before anything has been made; the save test expects it still there after a
// successful save.
const char *const Instruction = "Click \"Create Dirs\" to build the content directory structure.";

// The example template as the user guide shows it, every line ended by CR LF:
// the header line, the comments, then the standard directories.
const std::string ExampleTemplate =
    "DirvaneTemplate 1\r\n"
    "; This is a comment.  Any line that starts with a semi-colon is a comment.\r\n"
    ";  The first line of a Dirvane Template must be exactly as above,\r\n"
    ";  containing first the word DirvaneTemplate, and then the number\r\n"
    ";  1 (one).  The number is the version of the template, which may change\r\n"
    ";  as more features are added in the future.\r\n"
    ";\r\n"
    "; Insert the names of the directories you want to create after these\r\n"
    ";  comments.  The paths should be relative to the content directory, so no\r\n"
    ";  drive letters.  Sub-directories can also be specified, such as\r\n"
    ";  Scenes/Test.  All blank and commented lines will be skipped. All leading\r\n"
    ";  and trailing white space will be removed before creating any directories.\r\n"
    ";  Each directory must otherwise be on it's own line.\r\n"
    "\r\n"
    "; Default Directories\r\n"
    "Scenes\r\n"
    "Objects\r\n"
    "Images\r\n"
    "Motions\r\n"
    "Envelopes\r\n"
    "Surfaces\r\n"
    "Previews\r\n";

TEST_F(CreationTest, ATemplateMakesItsDirectoriesInItsOrder)
{
    // The header is in lower case with a comment behind it, the lines end in LF alone, and
    // "Scenes/Test" has spaces before it and a tab after it. All of this must be accepted.
    // "Scenes" has no line of its own, so its directory has to come from the path "Scenes/Test".
    ASSERT_TRUE(files.Write("Template.txt", "dirvanetemplate 1 ; the studio's layout\n"
                                            "; comments and blank lines are passed over\n"
                                            "\n"
                                            "  Scenes/Test\t\n"
                                            "Renders\n"));
    FillIn("Proj", BaseTemplate, true, files.Inside("Template.txt"));
    CreateDirs();
    // The entries are expected in alphabetical order, Renders before Scenes, so this check says
    // nothing about the order of creation. The steps below do: "Scenes/Test" comes before
    // "Renders", as in the template.
    EXPECT_EQ(dirs.Content.Entries(),
              (std::vector<std::string>{"Proj", "Proj\\Renders", "Proj\\Scenes", "Proj\\Scenes\\Test"}));
    // Two directories and the entry: 0/4, 1/4, then 3/4 adding, then full.
    EXPECT_THAT(Steps(), ElementsAre(Step{"Creating \"Scenes/Test\"...", 0}, Step{"Creating \"Renders\"...", 96},
                                     Step{"Adding new content directory to list...", 290},
                                     Step{"Content Directory Creation Complete!", 387}));
    EXPECT_THAT(Messages(),
                ElementsAre("message: Content Directory Structure successfully created in | " + InContent("Proj")));
    EXPECT_THAT(CatalogueAfterClosing(), ElementsAre(Row{"", "Proj", "Dir", InContent("Proj"), CheckImage}));
}

// One stray code-page byte, in a comment, changes only its own line: a
// UTF-8 directory name is made as it is written.
TEST_F(CreationTest, AStrayCodePageByteChangesOnlyItsOwnLine)
{
    // The byte E9 followed by CR is not valid UTF-8, so the file as a whole cannot be decoded as
    // UTF-8. Falling back to the code page for the whole file would turn C3 A8, the two bytes of
    // one letter, into other characters, and the directory checked below would get a different
    // name.
    ASSERT_TRUE(files.Write("Template.txt", "DirvaneTemplate 1\r\n; caf\xE9\r\nSc\xC3\xA8nes\r\n"));
    FillIn("Proj", BaseTemplate, false, files.Inside("Template.txt"));
    CreateDirs();
    EXPECT_EQ(dirs.Content.Entries(), (std::vector<std::string>{"Proj", "Proj\\Sc\xC3\xA8nes"}));
}

TEST_F(CreationTest, SaveExampleWritesTheExampleThatThenWorksAsATemplate)
{
    // The target already exists, so the save has to replace a file. Any old bytes left before or
    // after the new text would break the exact comparison below.
    ASSERT_TRUE(files.Write("Example.txt", "an older file, longer than nothing"));
    ASSERT_TRUE(session.Host().type("Save Example", files.Inside("Example.txt")));
    const std::optional<std::string> saved = files.Read("Example.txt");
    // The optional is dereferenced on the next line, so a file that could not be read must end the
    // test here.
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, ExampleTemplate);
    // A save that works says nothing.
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Status().text, Instruction);

    // The template is the file just saved, not the constant above, so the written bytes themselves
    // are put through the template reader.
    FillIn("Proj", BaseTemplate, false, files.Inside("Example.txt"));
    CreateDirs();
    // Seven directories are expected, listed alphabetically, while the template starts with
    // Scenes. None of the comment lines, "Scenes/Test" in their text included, may turn into a
    // directory.
    EXPECT_EQ(dirs.Content.Entries(),
              (std::vector<std::string>{"Proj", "Proj\\Envelopes", "Proj\\Images", "Proj\\Motions", "Proj\\Objects",
                                        "Proj\\Previews", "Proj\\Scenes", "Proj\\Surfaces"}));
    EXPECT_EQ(Status().text, "Content Directory Creation Complete!");
}

// One way for "Save Example" to fail, with the two texts the user then gets: a short one on the
// status line and a longer one in a message box.
struct SaveFailureCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores, as GoogleTest requires.
    const char *name;
    const char *file; // in the files' folder
    // None where the path alone makes the save fail, as with a folder that does not exist.
    ReplaceFault injected;
    const char *status;
    const char *message;
};

class FailedSave : public CreationTest, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(FailedSave, IsReportedInRedAndInAMessage)
{
    const SaveFailureCase &c = GetParam();
    const std::string path = files.Inside(c.file);
    {
        // The fault lives only as long as this block, which covers the save and ends before the
        // results are looked at.
        const FailingReplacements failing(c.injected);
        ASSERT_TRUE(session.Host().type("Save Example", path));
    }
    // The message has two lines, which the session joins with " | ": the case's text, then the
    // full path the user chose.
    EXPECT_THAT(Messages(), ElementsAre(std::string("message: ") + c.message + " | " + path));
    const Shown status = Status();
    EXPECT_EQ(status.text, c.status);
    EXPECT_TRUE(status.red);
    // For the missing folder this also shows that the save does not make the folder itself.
    EXPECT_THAT(files.Entries(), IsEmpty()) << "no file, not even a cut one";
}

// The texts are compared to the letter, including the two spaces after "Error:", so a change of
// wording in the plug-in must be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedSave,
    ::testing::Values(SaveFailureCase{"MissingFolder", "Missing\\Example.txt", ReplaceFault::None,
                                      "Error creating example template; save aborted",
                                      "Dirvane Error:  Error creating example template; aborting:"},
                      SaveFailureCase{"WriteFails", "Example.txt", ReplaceFault::Write,
                                      "File I/O error writing example template, save aborted",
                                      "Dirvane Error:  File I/O error occured writing example template; aborting:"}),
    [](const ::testing::TestParamInfo<SaveFailureCase> &info) { return std::string(info.param.name); });

} // namespace
