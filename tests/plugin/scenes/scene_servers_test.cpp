// Scenes in their content directory, played in layoutsim as a user on the
// Layouts of 9.6, 2015 and 2025: SceneLoad picks a scene in Layout's file
// requester and loads it in the entry that holds it; the SceneWatch master
// asks after Layout's own Load Scene.  Each case checks the commands Layout
// ran, in order, the questions and messages the user saw, and where Layout
// points afterwards.
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char *SceneLoad = "KX-V_SceneLoad";
constexpr const char *SceneWatch = "KX-V_SceneWatch";
const std::string OtherEntryQuestion = "question: Dirvane | This scene belongs to the content dir \"Ship\". Switch to "
                                       "it and load the scene again? | ";
const std::string ScenesFolderQuestion = "question: Dirvane | No content dir of the catalogue holds this scene. "
                                         "Switch to the folder above its Scenes folder? | ";

// Layout points at "Current"; the catalogue holds "Current" and "Ship"; a
// folder "Loose" with a Scenes folder belongs to no entry.
class Scenes : public ::testing::TestWithParam<layoutsim::Era> {
protected:
    LayoutDirs dirs;
    const std::string current = dirs.Content.MakeDir("Current");
    const std::string ship = dirs.Content.MakeDir("Ship");
    const std::string loose = dirs.Content.MakeDir("Loose");
    const std::string shipScene = ship + "\\Scenes\\010.lws";
    const std::string currentScene = current + "\\Scenes\\intro.lws";
    const std::string looseScene = loose + "\\Scenes\\test.lws";
    const std::string nowhereScene = loose + "\\test.lws";

    layoutsim::HostOptions Options() const
    {
        layoutsim::HostOptions options = dirs.Options(current);
        options.era = GetParam();
        return options;
    }

    void SetUp() override
    {
        ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + EntryBlock("Current", 0, current.c_str()) +
                                     EntryBlock("Ship", 0, ship.c_str())));
    }

    // The transcript's lines that begin with the word.
    static std::vector<std::string> Lines(layoutsim::Host &host, const std::string &word)
    {
        std::vector<std::string> lines;
        for (const std::string &line : host.transcript())
            if (line.rfind(word, 0) == 0)
                lines.push_back(line);
        return lines;
    }
};

class SceneLoadCases : public Scenes {};

TEST_P(SceneLoadCases, LoadsTheSceneInTheEntryThatHoldsIt)
{
    struct Case {
        const char *why;
        std::optional<std::string> scene; // none: the user cancels the requester
        std::optional<layoutsim::Answer> answer;
        std::vector<std::string> commands;
        std::optional<std::string> question; // its folder line and button
    };
    const Case cases[] = {
        {"AnotherEntry", shipScene, std::nullopt, {"ContentDirectory " + ship, "LoadScene " + shipScene}, {}},
        {"TheCurrentEntry", currentScene, std::nullopt, {"LoadScene " + currentScene}, {}},
        {"NoEntryYes", looseScene, layoutsim::Answer::Yes, {"ContentDirectory " + loose, "LoadScene " + looseScene},
         loose + " -> Yes"},
        {"NoEntryNo", looseScene, layoutsim::Answer::No, {"LoadScene " + looseScene}, loose + " -> No"},
        {"NoEntryCancel", looseScene, layoutsim::Answer::Cancel, {}, loose + " -> Cancel"},
        {"NoEntryNoScenesFolder", nowhereScene, std::nullopt, {"LoadScene " + nowhereScene}, {}},
        {"Cancelled", std::nullopt, std::nullopt, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        DirvaneSession session(Options());
        session.Host().fileAnswer(c.scene);
        if (c.answer)
            session.Host().answer(*c.answer);
        session.Start(SceneLoad);
        EXPECT_EQ(session.Finish(), 0);
        EXPECT_THAT(Lines(session.Host(), "file request: "),
                    ElementsAre("file request: Load Scene in its Content Dir | Scenes -> " +
                                c.scene.value_or("cancel")));
        EXPECT_EQ(session.Host().commands(), c.commands);
        EXPECT_EQ(Lines(session.Host(), "question: "),
                  c.question ? std::vector<std::string>{ScenesFolderQuestion + *c.question}
                             : std::vector<std::string>{});
        EXPECT_THAT(session.Messages(), IsEmpty());
        EXPECT_THAT(Lines(session.Host(), "error: "), IsEmpty());
    }
}

// A switch that fails, or that Layout refuses, loads nothing.
TEST_P(SceneLoadCases, AFailedSwitchLoadsNothing)
{
    {
        ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + EntryBlock("Gone", 0, (ship + "\\Gone").c_str())));
        DirvaneSession session(Options());
        session.Host().fileAnswer(ship + "\\Gone\\Scenes\\a.lws");
        session.Start(SceneLoad);
        session.Finish();
        EXPECT_THAT(session.Host().commands(), IsEmpty());
        EXPECT_THAT(session.Messages(),
                    ElementsAre("message: Dirvane Error:  Can't change content dir; the path doesn't exist | " + ship +
                                "\\Gone"));
    }
    {
        ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + EntryBlock("Ship", 0, ship.c_str())));
        layoutsim::HostOptions options = Options();
        options.contentCommand = layoutsim::ContentCommand::Refuse;
        DirvaneSession session(options);
        session.Host().fileAnswer(shipScene);
        session.Start(SceneLoad);
        session.Finish();
        EXPECT_THAT(session.Host().commands(), ElementsAre("ContentDirectory " + ship));
        EXPECT_THAT(session.Messages(),
                    ElementsAre("message: Dirvane Error:  Layout refused to change the content dir to | " + ship));
        EXPECT_EQ(session.Host().contentDir(), current);
    }
}

class SceneWatchCases : public Scenes {};

// After Layout's own Load Scene: a question only for a scene another entry
// holds; OK switches and loads it again, once, whether Layout loads inside
// the command or after it; Cancel changes nothing.
TEST_P(SceneWatchCases, AsksOnlyAboutASceneAnotherEntryHolds)
{
    struct Case {
        const char *why;
        std::string scene;
        std::optional<layoutsim::Answer> answer;
        bool loadLater;
        std::vector<std::string> commands;
        bool asks;
    };
    const Case cases[] = {
        {"AnotherEntryOk", shipScene, layoutsim::Answer::Ok, false,
         {"ContentDirectory " + ship, "LoadScene " + shipScene}, true},
        {"AnotherEntryOkLoadedLater", shipScene, layoutsim::Answer::Ok, true,
         {"ContentDirectory " + ship, "LoadScene " + shipScene}, true},
        {"AnotherEntryCancel", shipScene, layoutsim::Answer::Cancel, false, {}, true},
        {"TheCurrentEntry", currentScene, std::nullopt, false, {}, false},
        {"NoEntry", looseScene, std::nullopt, false, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        layoutsim::HostOptions options = Options();
        options.loadLater = c.loadLater;
        DirvaneSession session(options);
        ASSERT_TRUE(session.Host().addMaster(SceneWatch));
        if (c.answer)
            session.Host().answer(*c.answer);
        session.Host().loadScene(c.scene);
        EXPECT_EQ(session.Host().commands(), c.commands);
        const std::string button = c.answer == layoutsim::Answer::Ok ? "OK" : "Cancel";
        EXPECT_EQ(Lines(session.Host(), "question: "),
                  c.asks ? std::vector<std::string>{OtherEntryQuestion + c.scene + " -> " + button}
                         : std::vector<std::string>{});
        EXPECT_EQ(session.Host().contentDir(), c.commands.empty() ? current : ship);
        EXPECT_EQ(session.Host().scene(), c.scene);
        EXPECT_THAT(Lines(session.Host(), "error: "), IsEmpty());
    }
}

// On a render node neither server does anything: no question, no command.
TEST_P(SceneWatchCases, DoNothingOnARenderNode)
{
    layoutsim::HostOptions options = Options();
    options.renderNode = true;
    DirvaneSession session(options);
    ASSERT_TRUE(session.Host().addMaster(SceneWatch));
    session.Host().loadScene(shipScene);
    session.Start(SceneLoad);
    session.Finish();
    EXPECT_THAT(session.Host().commands(), IsEmpty());
    EXPECT_THAT(Lines(session.Host(), "question: "), IsEmpty());
    EXPECT_THAT(Lines(session.Host(), "file request: "), IsEmpty());
    EXPECT_THAT(Lines(session.Host(), "error: "), IsEmpty());
}

std::string EraName(const ::testing::TestParamInfo<layoutsim::Era> &info)
{
    const std::string name = layoutsim::eraName(info.param);
    return "Layout" + name.substr(0, name.find('.')) + (name.find('.') == std::string::npos ? "" : "_6");
}

INSTANTIATE_TEST_SUITE_P(Eras, SceneLoadCases,
                         ::testing::Values(layoutsim::Era::Layout96, layoutsim::Era::Layout2015,
                                           layoutsim::Era::Layout2025),
                         EraName);
INSTANTIATE_TEST_SUITE_P(Eras, SceneWatchCases,
                         ::testing::Values(layoutsim::Era::Layout96, layoutsim::Era::Layout2015,
                                           layoutsim::Era::Layout2025),
                         EraName);

// A job whose folder holds letters outside ASCII, one of them outside the
// system's code page, held by the catalogue's one entry; Layout elsewhere.
class ScenesWithUnicodePaths : public ::testing::Test {
protected:
    LayoutDirs dirs;
    const std::string current = dirs.Content.MakeDir("Current");
    const std::string job = dirs.Content.MakeDir("J\xC3\xB6" "bs \xE6\x97\xA5\xE6\x9C\xAC");
    const std::string scene = job + "\\Scenes\\Sz\xC3\xA8ne.lws";

    void SetUp() override { ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + EntryBlock("Ship", 0, job.c_str()))); }

    layoutsim::HostOptions Options(layoutsim::Era era) const
    {
        layoutsim::HostOptions options = dirs.Options(current);
        options.era = era;
        return options;
    }
};

// On Layout 2025, which takes UTF-8, the question names the scene and the
// commands carry it exactly.
TEST_F(ScenesWithUnicodePaths, ReachLayout2025Exactly)
{
    DirvaneSession session(Options(layoutsim::Era::Layout2025));
    ASSERT_TRUE(session.Host().addMaster(SceneWatch));
    session.Host().answer(layoutsim::Answer::Ok);
    session.Host().loadScene(scene);
    EXPECT_THAT(session.Host().commands(), ElementsAre("ContentDirectory " + job, "LoadScene " + scene));
    session.Host().fileAnswer(scene);
    session.Start(SceneLoad);
    session.Finish();
    EXPECT_THAT(session.Host().commands(),
                ElementsAre("ContentDirectory " + job, "LoadScene " + scene, "LoadScene " + scene));
}

// On Layout 9.6, whose texts are in the system's code page, the chosen scene
// comes back with "?" for the letters the code page lacks: it is neither
// switched to nor loaded, and the user is told.
TEST_F(ScenesWithUnicodePaths, AreNotLoadedFromACodePageLayoutThatCannotPassThemOn)
{
    DirvaneSession session(Options(layoutsim::Era::Layout96));
    session.Host().fileAnswer(scene);
    session.Start(SceneLoad);
    session.Finish();
    std::string shown = scene;
    shown.replace(shown.find("\xE6\x97\xA5\xE6\x9C\xAC"), 6, "??");
    EXPECT_THAT(session.Host().commands(), IsEmpty());
    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  Layout gave the scene's path with characters it cannot pass on: | " +
                            shown));
}

} // namespace
