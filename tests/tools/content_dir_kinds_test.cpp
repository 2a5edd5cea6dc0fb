// A content directory is a directory: resolve, check and list never pass a
// file, a device or a variable naming a file.
#include "tool_files.h"

#include "support/scoped_variable.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// Of the six entries only the first, Job, names a directory; the others reach a file, a device
// name or, through a variable, that same file.
TEST(ContentDirKinds, AFileOrADeviceIsNeverAnExistingContentDirectory)
{
    const ToolFiles files;
    ASSERT_TRUE(files.Content.Write("Notes.txt", "a file"));
    const std::string file = files.Content.Inside("Notes.txt");
    // Set in the test's environment before the tool runs, so that the child process can look it
    // up.
    const ScopedVariable variable("DIRVANE_NOTES", file.c_str());
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader + EntryBlock("Job", 0, files.Content.Path().c_str()) +
                                                        EntryBlock("File", 0, file.c_str()) +
                                                        EntryBlock("Null", 0, "NUL") + EntryBlock("Console", 0, "CON") +
                                                        EntryBlock("Port", 0, "COM1") +
                                                        EntryBlock("Variable", 1, nullptr, "DIRVANE_NOTES")));
    EXPECT_EQ(files.Run({"resolve", "Job"}).Status, 0);
    for (const char *name : {"File", "Null", "Console", "Port", "Variable"}) {
        const DirvaneRun run = files.Run({"resolve", name});
        EXPECT_EQ(run.Status, 1) << name;
        EXPECT_EQ(run.Out, "") << name;
        ASSERT_EQ(run.ErrLines().size(), 1u) << name;
        // Both reasons are accepted, because a device name may be reported either way; what counts
        // is one error line, status 1 and nothing on standard output.
        EXPECT_THAT(run.ErrLines()[0], ::testing::AnyOf(EndsWith(", which is not a directory"),
                                                        EndsWith(", which does not exist")))
            << name;
    }
    const DirvaneRun check = files.Run({"check"});
    EXPECT_EQ(check.Status, 1);
    // Six entries but five lines: Job, being in order, is expected to add none.
    EXPECT_EQ(std::count(check.Out.begin(), check.Out.end(), '\n'), 5) << check.Out;
    EXPECT_THAT(check.Out, ::testing::HasSubstr("#1 'File' resolves to " + file + ", which is not a directory\n"));
    const nlohmann::json list = nlohmann::json::parse(files.Run({"list", "--json"}).Out);
    ASSERT_EQ(list.size(), 6u);
    // Only index 0, Job, may be listed as existing; the comparison expects false for indexes 1 to
    // 5.
    for (std::size_t index = 0; index < list.size(); ++index)
        EXPECT_EQ(list[index]["exists"], index == 0) << list[index]["name"];
    // None of these commands may leave another file beside the settings.
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

} // namespace
