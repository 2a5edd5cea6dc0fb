// dirvane scene on real folders: every reference of a scene, and the images
// of the objects it loads, resolved as Layout resolves them (relative,
// neutral and native absolute, "..") against the content directory chosen
// by --content, by the entry that holds the scene, by the Scenes folder or
// by the scene's own folder; what is missing or outside is said, first,
// and decides the status.
#include "tool_files.h"

#include "support/object_bytes.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class Scene : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *folder : {"Job\\Objects\\Props", "Job\\Images", "Job\\Scenes", "Elsewhere",
                                   "Loose\\Scenes\\Shots", "Alone"})
            files.Content.MakeDir(folder);
        // box.lwo names two images and only box.png is written, so a scene that loads it from Job
        // has a missing image and status 1 unless the test adds gone.png.
        ASSERT_TRUE(files.Content.Write("Job\\Objects\\box.lwo", Lwo2Naming({"Images/box.png", "Images/gone.png"})));
        ASSERT_TRUE(files.Content.Write("Job\\Images\\box.png", "png"));
        ASSERT_TRUE(files.Content.Write("Job\\Images\\back.png", "png"));
        ASSERT_TRUE(files.Content.Write("Job\\Objects\\Props\\cup.lwo", Lwo2Naming({})));
        ASSERT_TRUE(files.Content.Write("Elsewhere\\lamp.lwo", Lwo2Naming({})));
        // The entry's path is Job, so the files below that folder are held by entry #0; Loose,
        // Alone and Elsewhere are outside it.
        ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", SettingsHeader + EntryBlock("Studio", 0, job.c_str())));
    }

    // The scene's lines after its header, written into the Scenes folder.
    std::string WriteScene(const std::string &lines, const std::string &where = "Job\\Scenes\\shot.lws") const
    {
        EXPECT_TRUE(files.Content.Write(where, "LWSC\r\n3\r\n\r\n" + lines));
        return files.Content.Inside(where);
    }

    // The drive letter's neutral form of a full path: "C:users/x".
    static std::string Neutral(std::string path)
    {
        // Index 2 is the backslash after the drive colon: C:\Job\a becomes C:Job\a, then C:Job/a.
        // The path must start with a drive letter, a colon and a backslash.
        path.erase(2, 1);
        for (char &c : path)
            if (c == '\\')
                c = '/';
        return path;
    }

    // files comes first because job is built from it; both exist by the time SetUp writes the
    // settings file.
    const ToolFiles files;
    const std::string job = files.Content.MakeDir("Job");
};

TEST_F(Scene, ResolvesEveryFormOfPathAndFollowsObjectsIntoTheirImages)
{
    const std::string scene = WriteScene(
        "LoadObjectLayer 1 Objects/box.lwo\r\n"
        "LoadObjectLayer 2 Objects/box.lwo\r\n"
        "LoadObjectLayer 1 " + Neutral(files.Content.Inside("Job\\Objects\\Props\\cup.lwo")) + "\r\n"
        "LoadObjectLayer 1 Scenes\\..\\Objects\\missing.lwo\r\n"
        "LoadObjectLayer 1 " + files.Content.Inside("Elsewhere\\lamp.lwo") + "\r\n"
        "BGImage\r\n{ Clip\r\n  { Still \"Images/back.png\"\r\n  }\r\n}\r\n"
        "SaveRGBImagesPrefix Renders\\shot_\r\n");
    const DirvaneRun run = files.Run({"scene", scene});
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.ErrLines(), IsEmpty());
    const std::string in = " (" + scene;
    // StartsWith pins the order: the problems precede the found lines, with the objects before the
    // image. lamp.lwo exists but is not under Job, so it is outside and not missing; the .. in the
    // path of missing.lwo is resolved before it is printed.
    EXPECT_THAT(run.Out, StartsWith("missing object Scenes\\..\\Objects\\missing.lwo -> " + job +
                                    "\\Objects\\missing.lwo" + in + ", line 7)\n"
                                    "outside object " + files.Content.Inside("Elsewhere\\lamp.lwo") + " -> " +
                                    files.Content.Inside("Elsewhere\\lamp.lwo") + in + ", line 8)\n"
                                    "missing image Images/gone.png -> " + job + "\\Images\\gone.png (" + job +
                                    "\\Objects\\box.lwo, CLIP STIL)\n"));
    EXPECT_THAT(run.Out, HasSubstr("found object Objects/box.lwo -> " + job + "\\Objects\\box.lwo" + in + ", line 4)\n"));
    EXPECT_THAT(run.Out, HasSubstr("found object " + Neutral(files.Content.Inside("Job\\Objects\\Props\\cup.lwo"))));
    EXPECT_THAT(run.Out, HasSubstr("found image Images/box.png -> " + job + "\\Images\\box.png (" + job +
                                   "\\Objects\\box.lwo, CLIP STIL)\n"));
    EXPECT_THAT(run.Out, HasSubstr("found image Images/back.png -> " + job + "\\Images\\back.png" + in + ", line 11)\n"));
    EXPECT_THAT(run.Out, HasSubstr("written output Renders\\shot_ -> " + job + "\\Renders\\shot_" + in + ", line 14)\n"));
    // The 8 are 5 object loads, with box.lwo counted for both its lines, and 3 images, as the two
    // of box.lwo are counted once and back.png is added. The 2 missing are missing.lwo and
    // gone.png; the output prefix is in no count.
    EXPECT_THAT(run.Out, HasSubstr(scene + " (LWSC 3): 8 objects and images, 2 missing, 1 outside the content dir, 0 not "
                                           "answering; content dir " + job + " (the entry #0 'Studio' holds the file)\n"));
}

TEST_F(Scene, SaysAsJsonWhereEachReferenceLeadsAndCountsOnlyObjectsAndImages)
{
    const std::string scene = WriteScene("LoadObjectLayer 1 Objects/box.lwo\r\nSaveRGBImagesPrefix Renders\\shot_\r\n"
                                         "RadiosityCacheFilePath radiosity.cache\r\n");
    const DirvaneRun run = files.Run({"scene", "--json", scene});
    EXPECT_EQ(run.Status, 1);
    const nlohmann::json report = nlohmann::json::parse(run.Out);
    EXPECT_EQ(report["scene"], scene);
    EXPECT_EQ(report["format"], "LWSC 3");
    EXPECT_EQ(report["content_dir"], job);
    EXPECT_EQ(report["content_from"], "entry");
    EXPECT_EQ(report["entry"], nlohmann::json({{"index", 0}, {"name", "Studio"}}));
    // Only gone.png counts: the cache file is absent too, with exists false, but caches and
    // outputs stay out of the totals.
    EXPECT_EQ(report["missing"], 1);
    EXPECT_EQ(report["outside"], 0);
    EXPECT_EQ(report["unanswered"], 0);
    // The scene's own three references come first, in file order, then the two images of box.lwo,
    // which puts gone.png at index 4.
    ASSERT_EQ(report["references"].size(), 5u);
    EXPECT_EQ(report["references"][0], nlohmann::json({{"kind", "object"}, {"written", "Objects/box.lwo"},
                                                        {"path", job + "\\Objects\\box.lwo"}, {"exists", true},
                                                        {"inside", true}, {"in", scene}, {"line", 4}}));
    EXPECT_EQ(report["references"][1]["kind"], "output");
    // For an output exists is null, neither true nor false: the scene writes that file, so its
    // absence is no finding.
    EXPECT_EQ(report["references"][1]["exists"], nullptr);
    EXPECT_EQ(report["references"][2]["kind"], "cache");
    EXPECT_EQ(report["references"][2]["exists"], false);
    EXPECT_EQ(report["references"][4], nlohmann::json({{"kind", "image"}, {"written", "Images/gone.png"},
                                                        {"path", job + "\\Images\\gone.png"}, {"exists", false},
                                                        {"inside", true}, {"in", job + "\\Objects\\box.lwo"},
                                                        {"line", nullptr}}));
}

TEST_F(Scene, TakesItsContentDirectoryFromTheOptionTheEntryTheScenesFolderOrItsOwnFolder)
{
    const std::string lines = "LoadObjectLayer 1 Objects/box.lwo\r\n";
    const std::string inJob = WriteScene(lines);
    const std::string loose = WriteScene(lines, "Loose\\Scenes\\Shots\\shot.lws");
    const std::string alone = WriteScene(lines, "Alone\\shot.lws");
    struct Case {
        DirvaneRun Run;
        std::string ContentDir;
        std::string From;
    };
    // The tool runs while this array is filled. The second case uses a scene held by the entry,
    // which shows that --content goes before it; in the third the scene is one level below Scenes,
    // and still the folder above Scenes is taken.
    const Case cases[] = {
        {files.Run({"scene", "--json", inJob}), job, "entry"},
        {RunDirvane({"scene", "--json", "--content", files.Content.Inside("Loose"), inJob}), files.Content.Inside("Loose"),
         "option"},
        {files.Run({"scene", "--json", loose}), files.Content.Inside("Loose"), "scenes folder"},
        {files.Run({"scene", "--json", alone}), files.Content.Inside("Alone"), "file's folder"},
    };
    for (const Case &one : cases) {
        const nlohmann::json report = nlohmann::json::parse(one.Run.Out);
        EXPECT_EQ(report["content_dir"], one.ContentDir) << one.From;
        EXPECT_EQ(report["content_from"], one.From);
        EXPECT_EQ(report["entry"].is_null(), one.From != "entry") << one.From;
        // Each run has something missing: with Job as content directory it is gone.png, while
        // under Loose and Alone Objects/box.lwo itself is not there.
        EXPECT_EQ(one.Run.Status, 1) << one.From;
    }
}

TEST_F(Scene, IsStatusZeroWhenEveryObjectAndImageIsFoundInside)
{
    // With the second image in place, box.lwo and its two images make up the 3; the output's
    // folder Renders does not exist and has no say in the status.
    ASSERT_TRUE(files.Content.Write("Job\\Images\\gone.png", "png"));
    const std::string scene = WriteScene("LoadObjectLayer 1 Objects/box.lwo\r\nSaveRGBImagesPrefix Renders\\shot_\r\n");
    const DirvaneRun run = files.Run({"scene", scene});
    EXPECT_EQ(run.Status, 0) << run.Out;
    EXPECT_THAT(run.Out, HasSubstr("3 objects and images, 0 missing, 0 outside the content dir, 0 not answering"));
}

TEST_F(Scene, ChecksAnObjectAloneToo)
{
    // Images/box.png is looked up from Job, the content directory, not from the object's own
    // folder Objects, so gone.png is the only one missing.
    const DirvaneRun run = files.Run({"scene", "--json", files.Content.Inside("Job\\Objects\\box.lwo")});
    EXPECT_EQ(run.Status, 1);
    const nlohmann::json report = nlohmann::json::parse(run.Out);
    EXPECT_EQ(report["format"], "LWO2");
    EXPECT_EQ(report["content_dir"], job);
    EXPECT_EQ(report["missing"], 1);
}

TEST_F(Scene, IsStatusThreeForAFileThatIsNeitherASceneNorAnObjectOrIsNotThere)
{
    ASSERT_TRUE(files.Content.Write("Job\\notes.txt", "just notes"));
    // A file of another kind and a file that is absent share status 3, apart from the 1 for
    // missing references; only the start of the first message is compared.
    const DirvaneRun notes = files.Run({"scene", files.Content.Inside("Job\\notes.txt")});
    EXPECT_EQ(notes.Status, 3);
    EXPECT_EQ(notes.Out, "");
    EXPECT_THAT(notes.ErrLines(), ElementsAre(StartsWith("dirvane: " + files.Content.Inside("Job\\notes.txt") +
                                                         ": neither a scene nor an object")));
    const DirvaneRun gone = files.Run({"scene", files.Content.Inside("Job\\gone.lws")});
    EXPECT_EQ(gone.Status, 3);
    EXPECT_THAT(gone.ErrLines(), ElementsAre("dirvane: " + files.Content.Inside("Job\\gone.lws") +
                                             ": cannot be read (it does not exist)"));
}

} // namespace
