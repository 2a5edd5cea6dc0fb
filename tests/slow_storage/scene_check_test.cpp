// dirvane scene with a scene on a real slow file server whose folder "dead"
// never answers: the program prints every reference within its waits, the
// ones in the dead folder as not answering, and its status says so.  Its
// process ends only once the held lookups are let go (Linux keeps a process
// while a request of its own is in a file system), so the test waits for the
// output, not for the end.
#include "support/child_process.h"
#include "support/object_bytes.h"
#include "support/slow_drive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(SceneOnSlowStorage, SaysWhatDoesNotAnswerAndNeverHangs)
{
    if (const std::string why = SlowDriveUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    const SlowDrive drive(20);
    ASSERT_TRUE(drive.Mounted()) << drive.Problem();
    drive.MakeDir("Scenes");
    drive.MakeDir("Objects");
    drive.MakeDir("Images");
    drive.MakeDir("dead\\Props");
    ASSERT_TRUE(drive.Write("Objects\\box.lwo", Lwo2Naming({"Images/box.png"})));
    ASSERT_TRUE(drive.Write("Images\\box.png", "png"));
    ASSERT_TRUE(drive.Write("Scenes\\shot.lws", "LWSC\r\n3\r\n\r\nLoadObjectLayer 1 Objects/box.lwo\r\n"
                                                "LoadObjectLayer 1 dead/Props/cup.lwo\r\n"));
    const std::string scene = drive.Inside("Scenes\\shot.lws");
    const std::string job = scene.substr(0, scene.size() - std::string("\\Scenes\\shot.lws").size());
    const std::string deadObject = drive.Dead("Props\\cup.lwo");

    ChildProcess dirvane(DIRVANE_TOOL_PATH, {"scene", "--content", job, scene});
    ASSERT_TRUE(dirvane.Started());
    const std::string summary = scene + " (LWSC 3): 3 objects and images, 0 missing, 0 outside the content dir, "
                                        "1 not answering; content dir " + job + " (given with --content)";
    EXPECT_TRUE(dirvane.WaitForOutput(summary));
    drive.LetHeldLookupsGo();
    const ChildRun &run = dirvane.Wait();
    EXPECT_EQ(run.Status, 1);
    std::string out = run.Out;
    std::erase(out, '\r');
    EXPECT_THAT(out, StartsWith("no answer object dead/Props/cup.lwo -> " + deadObject + " (" + scene + ", line 5)\n"));
    EXPECT_THAT(out, HasSubstr("found object Objects/box.lwo -> " + job + "\\Objects\\box.lwo (" + scene + ", line 4)\n"));
    EXPECT_THAT(out, HasSubstr("found image Images/box.png -> " + job + "\\Images\\box.png (" + job +
                                   "\\Objects\\box.lwo, CLIP STIL)\n"));
    EXPECT_THAT(run.Err, HasSubstr(deadObject + ": its server gave no answer for 5 seconds; the images it names are not known"));
}

} // namespace
