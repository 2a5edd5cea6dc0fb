// A settings file that redirects to itself, its path spelled another way as
// Windows spells paths (another case, '/', "." and "..", a trailing dot):
// it is one file, and the reading stops at the loop having read it once.
// Windows paths alone, so not in the native build.
#include "core/settings/settings_files.h"
#include "support/scratch_dir.h"
#include "support/settings_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SettingsChains, KnowAFileRedirectingToItselfHoweverItIsSpelled)
{
    const ScratchDir dir;
    const std::string path = dir.Inside("Dirvane.cfg");
    const std::string folderName = dir.Path().substr(dir.Path().find_last_of('\\') + 1);
    for (const std::string &itself : {dir.Path() + "/./Dirvane.cfg", dir.Path() + "\\..\\" + folderName + "\\DIRVANE.CFG",
                                      path + "."}) {
        ASSERT_TRUE(dir.Write("Dirvane.cfg", SettingsHeader + "RemotePath " + itself + "\r\n" + EntryBlock("A") +
                                                 "UseRemotePath\r\n"));
        FilesAsRead filesAsRead;
        const SettingsChain chain = ReadSettingsChain(path, "", filesAsRead);
        EXPECT_EQ(chain.Problem, SettingsFileProblem::RedirectLoop) << itself;
        EXPECT_EQ(chain.Files.size(), 1u) << itself;
    }
}

} // namespace
