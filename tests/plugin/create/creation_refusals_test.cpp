// "Create Dirs" runs that stop, in a Layout of 2025 and of 9.6: a template
// that cannot be used, a root or a sub-directory that cannot be made, a path
// too long for the buffers.  Each shows its reason in red on the status
// canvas and in one message, and adds no entry; only a failure while making
// leaves what was made before it.
#include "plugin/create/creation_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace creation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string LongName(500, 'a');
const std::string LongLine(500, 'b');

// Paths with the placeholders of Expand.
struct RefusalCase {
    const char *name;
    std::vector<std::string> contentDirs; // in the content folder before the run
    std::vector<std::string> contentFiles;
    std::string root;
    int base;
    std::string templateText;                 // the "Template" field, for the template base
    std::optional<std::string> templateBytes; // written to {files}\Template.txt
    std::string status;
    std::string message;
    std::vector<std::string> left;    // the content folder afterwards
    std::uint64_t sparseTemplate = 0; // when not 0, {files}\Template.txt is a sparse file of this size
};

class RefusedCreation : public CreationTest,
                        public ::testing::WithParamInterface<std::tuple<layoutsim::Era, RefusalCase>> {
protected:
    RefusedCreation() : CreationTest(std::get<0>(GetParam())) {}
};

TEST_P(RefusedCreation, ShowsTheReasonInRedAndAddsNoEntry)
{
    const RefusalCase &c = std::get<1>(GetParam());
    for (const std::string &directory : c.contentDirs)
        dirs.Content.MakeDir(directory);
    for (const std::string &file : c.contentFiles) {
        ASSERT_TRUE(dirs.Content.MakeFile(file));
    }
    if (c.templateBytes) {
        ASSERT_TRUE(files.Write("Template.txt", *c.templateBytes));
    }
    if (c.sparseTemplate) {
        ASSERT_TRUE(files.MakeSparseFile("Template.txt", c.sparseTemplate));
    }
    FillIn(c.root, c.base, true, Expand(c.templateText));
    CreateDirs();

    const Shown status = Status();
    EXPECT_EQ(status.text, c.status);
    EXPECT_EQ(status.colour, YellowText);
    EXPECT_TRUE(status.red);
    EXPECT_EQ(status.bar, -1);
    EXPECT_THAT(Messages(), ElementsAre("message: " + Expand(c.message)));
    EXPECT_EQ(dirs.Content.Entries(), c.left);
    EXPECT_THAT(CatalogueAfterClosing(), IsEmpty());
}

const std::string Header = "DirvaneTemplate 1\r\n";

// A template file of gigabytes, which no Layout has the memory to read.
constexpr std::uint64_t ThreeGigabytes = std::uint64_t(3) << 30;

INSTANTIATE_TEST_SUITE_P(
    Failures, RefusedCreation,
    ::testing::Combine(
        ::testing::Values(layoutsim::Era::Layout2025, layoutsim::Era::Layout96),
        ::testing::Values(
        // Templates that cannot be used: nothing is made, not even the root.
        RefusalCase{"EmptyTemplateName", {}, {}, "Proj", BaseTemplate, "", std::nullopt,
                    "Invalid template specified", "Dirvane Error:  You must supply a valid template; aborting.", {}},
        RefusalCase{"MissingTemplate", {}, {}, "Proj", BaseTemplate, "{files}\\Missing.txt", std::nullopt,
                    "Template doesn't exist",
                    "Dirvane Error:  The following template file doesn't exist; aborting: | {files}\\Missing.txt",
                    {}},
        RefusalCase{"CommentBeforeTheHeader", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    "; notes\r\n" + Header + "Scenes\r\n", "File is not a Dirvane Template",
                    "Dirvane Error:  File is not a Dirvane Template: | {files}\\Template.txt", {}},
        RefusalCase{"VersionTwo", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    "DirvaneTemplate 2\r\nScenes\r\n", "Unsupported template version",
                    "Dirvane Error:  Unsupported version found in template: | {files}\\Template.txt", {}},
        RefusalCase{"AbsoluteLine", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    Header + "Scenes\r\nC:\\Jobs\r\n", "Template cannot contain absolute paths",
                    "Dirvane Error:  Template cannot contain absolute paths; aborting | {files}\\Template.txt", {}},
        // Lines naming a device, or leading out of the root, by their number as an editor shows it.
        RefusalCase{"DeviceLine", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    Header + "Scenes\r\nNUL\r\n",
                    "Template line 3 names a device: \"NUL\"",
                    "Dirvane Error:  Template line 3 names a device: \"NUL\"; aborting | {files}\\Template.txt", {}},
        RefusalCase{"DevicePartInAnLfFile", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    "DirvaneTemplate 1\n; studio\n\nScenes\\CON\n", "Template line 4 names a device: \"Scenes\\CON\"",
                    "Dirvane Error:  Template line 4 names a device: \"Scenes\\CON\"; aborting | "
                    "{files}\\Template.txt", {}},
        RefusalCase{"LineClimbingOut", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    Header + "Scenes\r\n..\\Elsewhere\r\n",
                    "Template line 3 leads out of the content root: \"..\\Elsewhere\"",
                    "Dirvane Error:  Template line 3 leads out of the content root: \"..\\Elsewhere\"; aborting | "
                    "{files}\\Template.txt",
                    {}},
        RefusalCase{"PartsClimbingOutInACrFile", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    "DirvaneTemplate 1\rScenes\rScenes\\..\\..\\x\r",
                    "Template line 3 leads out of the content root: \"Scenes\\..\\..\\x\"",
                    "Dirvane Error:  Template line 3 leads out of the content root: \"Scenes\\..\\..\\x\"; aborting | "
                    "{files}\\Template.txt",
                    {}},
        // A template too large to be one is refused by its size, unread.
        RefusalCase{"TemplateOfGigabytes", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt", std::nullopt,
                    "Template is too large (3072 MB, at most 1 MB)",
                    "Dirvane Error:  The template file is too large (3072 MB, at most 1 MB); aborting: | "
                    "{files}\\Template.txt",
                    {}, ThreeGigabytes},
        RefusalCase{"TemplateAByteOverTheLimit", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt", std::nullopt,
                    "Template is too large (2 MB, at most 1 MB)",
                    "Dirvane Error:  The template file is too large (2 MB, at most 1 MB); aborting: | "
                    "{files}\\Template.txt",
                    {}, (std::uint64_t(1) << 20) + 1},
        // A file where the root should go: the root's path keeps the backslash making it added.
        RefusalCase{"RootUnderAFile", {}, {"Blocker"}, "Blocker\\Proj", BaseDefault, "", std::nullopt,
                    "Unable to create root of content directroy; creation aborted",
                    "Dirvane Error:  Unable to create root of content directory; aborting: | "
                    "{content}\\Blocker\\Proj\\",
                    {"Blocker"}},
        // The third directory lies under a file: the root and the first two remain.
        RefusalCase{"ThirdDirectoryUnderAFile", {"Proj"}, {"Proj\\Images"}, "Proj", BaseTemplate,
                    "{files}\\Template.txt", Header + "Scenes\r\nObjects\r\nImages\\Stills\r\nMotions\r\n",
                    "Unable to create sub-directory; creation aborted",
                    "Dirvane Error:  Unable to create sub-directory; aborting: | {content}\\Proj\\Images\\Stills\\",
                    {"Proj", "Proj\\Images", "Proj\\Objects", "Proj\\Scenes"}},
        // Paths too long for the buffers are refused before anything is made.
        RefusalCase{"RootTooLong", {}, {}, LongName, BaseDefault, "", std::nullopt,
                    "The path is too long; creation aborted",
                    "Dirvane Error:  The path is longer than Dirvane can make; aborting: | {content}\\" + LongName, {}},
        RefusalCase{"TemplateLineTooLong", {}, {}, "Proj", BaseTemplate, "{files}\\Template.txt",
                    Header + "Scenes\r\n" + LongLine + "\r\n", "The path is too long; creation aborted",
                    "Dirvane Error:  The path is longer than Dirvane can make; aborting: | {content}\\Proj\\" +
                        LongLine,
                    {}})),
    [](const ::testing::TestParamInfo<std::tuple<layoutsim::Era, RefusalCase>> &info) {
        std::string era = layoutsim::eraName(std::get<0>(info.param));
        std::replace(era.begin(), era.end(), '.', '_');
        return std::string(std::get<1>(info.param).name) + "_Layout" + era;
    });

} // namespace
