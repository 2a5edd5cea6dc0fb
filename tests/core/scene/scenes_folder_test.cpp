// The content directory a scene's place suggests: the folder above the
// nearest Scenes folder that holds it.
#include "core/scene/scenes_folder.h"

#include <gtest/gtest.h>

namespace {

// The match ignores case and takes either slash, but the answer comes back with backslashes.
TEST(ScenesFolder, IsTheFolderAboveTheNearestScenesFolder)
{
    EXPECT_EQ(FolderAboveScenesFolder("C:\\Jobs\\Ship\\Scenes\\a.lws"), "C:\\Jobs\\Ship");
    EXPECT_EQ(FolderAboveScenesFolder("C:/Jobs/Ship/scenes/010/a.lws"), "C:\\Jobs\\Ship");
    // Two folders qualify here, and the inner one, nearest the file, decides.
    EXPECT_EQ(FolderAboveScenesFolder("C:\\Scenes\\Old\\Scenes\\a.lws"), "C:\\Scenes\\Old");
    // A drive root keeps its backslash: "C:\" and not "C:".
    EXPECT_EQ(FolderAboveScenesFolder("C:\\Scenes\\a.lws"), "C:\\");
    EXPECT_EQ(FolderAboveScenesFolder("\\\\nas\\jobs\\Ship\\Scenes\\a.lws"), "\\\\nas\\jobs\\Ship");
}

TEST(ScenesFolder, IsNoneWithoutOne)
{
    EXPECT_EQ(FolderAboveScenesFolder("C:\\Jobs\\Ship\\a.lws"), std::nullopt);
    // The folder's whole name must match; an ending like MyScenes does not count.
    EXPECT_EQ(FolderAboveScenesFolder("C:\\Jobs\\MyScenes\\a.lws"), std::nullopt);
    EXPECT_EQ(FolderAboveScenesFolder("C:\\a.lws"), std::nullopt);
    EXPECT_EQ(FolderAboveScenesFolder("Scenes\\a.lws"), std::nullopt);
}

} // namespace
