// Layout's Load Scene asked for by a command: at once inside the evaluate,
// or once the running activation or event has returned; a render node that
// refuses every command; the scene record before and after a load.
#include <cstring>

#include "fake_plugin.h"

using layoutsim::HostOptions;
using layoutsim_test::HostTest;
using layoutsim_test::masterLog;
using layoutsim_test::masterSetup;
using layoutsim_test::PluginSide;
using ::testing::ElementsAreArray;

namespace {

TEST_F(HostTest, ALoadSceneFromTheGenericRecordLoadsInsideTheEvaluateOrAfterTheActivation)
{
    // No scene is loaded yet, so the first two events carry an empty path and end in a blank.
    const std::vector<std::string> events = {"A event 0x113 ", "A event 0x114 ", "A event 0x115 C:\\b c.lws",
                                             "A event 0x116 C:\\b c.lws"};
    for (bool later : {false, true}) {
        SCOPED_TRACE(later ? "later" : "at once");
        HostOptions options;
        options.loadLater = later;
        makeHost(options);
        // Added before the run, so the master's version and create lines open the log and it is
        // there to hear the load.
        host->addMaster("Test_Master_A");
        run([](PluginSide &p) {
            // The answer is 1 in both modes, so a plug-in cannot tell from it whether the scene
            // has loaded yet; only its place in the log differs.
            const int ran = p.generic->evaluate(p.generic->data, "LoadScene C:\\b c.lws");
            masterLog().push_back("evaluate gave " + std::to_string(ran));
            return 0;
        });
        host->finishRun();
        std::vector<std::string> expected = {"A version 4", "A create"};
        if (later)
            expected.push_back("evaluate gave 1");
        expected.insert(expected.end(), events.begin(), events.end());
        if (!later)
            expected.push_back("evaluate gave 1");
        EXPECT_THAT(masterLog(), ElementsAreArray(expected));
        // The transcript is the same in both modes, so the order is proved by the master's log
        // alone.
        EXPECT_THAT(host->transcript(), ElementsAreArray({"master: Test_Master_A", "command: LoadScene C:\\b c.lws",
                                                          "scene: C:\\b c.lws", "result: 0"}));
        EXPECT_EQ(host->scene(), "C:\\b c.lws");
        // Called by hand to end this pass before the next makes its host. The test framework calls
        // it once more after the test, so it has to bear a second call in a row.
        TearDown();
    }
}

// Nested, the second load runs from start to end inside the first one's 0x115; the first then
// completes and has the last word, so its scene remains. Put off, the second begins after the
// first one's 0x116, and its first two events carry the first scene's path as the old one.
TEST_F(HostTest, ALoadSceneFromAMastersEventNestsInsideItOrFollowsIt)
{
    struct Case {
        bool later;
        std::vector<std::string> log;
        const char *scene;  // at the end
    } cases[] = {
        {false,
         {"A event 0x113 ", "A event 0x114 ", "A event 0x115 C:\\first.lws", "A event 0x113 ", "A event 0x114 ",
          "A event 0x115 C:\\second.lws", "A event 0x116 C:\\second.lws", "evaluate returned",
          "A event 0x116 C:\\first.lws"},
         "C:\\first.lws"},
        {true,
         {"A event 0x113 ", "A event 0x114 ", "A event 0x115 C:\\first.lws", "evaluate returned",
          "A event 0x116 C:\\first.lws", "A event 0x113 C:\\first.lws", "A event 0x114 C:\\first.lws",
          "A event 0x115 C:\\second.lws", "A event 0x116 C:\\second.lws"},
         "C:\\second.lws"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.later ? "later" : "at once");
        HostOptions options;
        options.loadLater = c.later;
        bool asked = false;
        masterSetup('A').onEvent = [&](const MasterAccess &access) {
            if (access.eventCode != EVENT_NOTIFY_SCENE_LOAD_STARTING || asked)
                return;
            // Set before the evaluate, not after: loading at once, the second scene's own starting
            // event calls this handler again from inside the evaluate and would ask for yet
            // another load.
            asked = true;
            access.evaluate(access.data, "LoadScene C:\\second.lws");
            masterLog().push_back("evaluate returned");
        };
        makeHost(options);
        host->addMaster("Test_Master_A");
        // Drops the lines written when the master was added, so the log holds the load alone.
        masterLog().clear();
        host->loadScene("C:\\first.lws");
        EXPECT_THAT(masterLog(), ElementsAreArray(c.log));
        EXPECT_EQ(host->scene(), c.scene);
        EXPECT_FALSE(host->failed());
        TearDown();
    }
}

// Loading later, the user's load while a panel waits for the user is a turn
// of its own: what its events ask for loads when it ends, not when the
// activation returns.
TEST_F(HostTest, AUsersLoadWhileAPanelIsOpenIsATurnOfItsOwn)
{
    HostOptions options;
    options.loadLater = true;
    bool asked = false;
    masterSetup('A').onEvent = [&](const MasterAccess &access) {
        if (access.eventCode == EVENT_NOTIFY_SCENE_LOAD_STARTING && !asked) {
            asked = true;
            access.evaluate(access.data, "LoadScene C:\\second.lws");
        }
    };
    makeHost(options);
    host->addMaster("Test_Master_A");
    run([](PluginSide &p) {
        // The run comes back to the test with the panel still open, which lets the user's load
        // below happen in the middle of an activation.
        p.panels->open(p.create("Waiting"), PANEL_OPEN_BLOCKING);
        return 0;
    });
    ASSERT_TRUE(host->topPanel());
    host->loadScene("C:\\first.lws");
    // Checked before finishRun: the scene asked for by the event is already loaded, though the
    // activation has not returned, and the panel is still waiting.
    EXPECT_EQ(host->scene(), "C:\\second.lws");
    EXPECT_TRUE(host->topPanel());
    host->finishRun();
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, AMasterThatLoadsASceneAtEveryLoadIsCutOff)
{
    for (bool later : {false, true}) {
        HostOptions options;
        options.loadLater = later;
        // No flag stops this one: each completed load asks for the next. Loading at once, the
        // requests nest ever deeper; loading later, they queue without end. The host must break
        // off both, mark the run as failed and name the scene it did not load.
        masterSetup('A').onEvent = [](const MasterAccess &access) {
            if (access.eventCode == EVENT_NOTIFY_SCENE_LOAD_COMPLETE)
                access.evaluate(access.data, "LoadScene C:\\again.lws");
        };
        makeHost(options);
        host->addMaster("Test_Master_A");
        host->loadScene("C:\\first.lws");
        EXPECT_TRUE(host->failed()) << later;
        EXPECT_THAT(host->transcript(), ::testing::Contains(::testing::HasSubstr("not loaded: C:\\again.lws")));
        TearDown();
    }
}

TEST_F(HostTest, ARenderNodeSaysSoAndRefusesEveryCommand)
{
    for (bool renderNode : {false, true}) {
        SCOPED_TRACE(renderNode ? "render node" : "Layout");
        HostOptions options;
        options.renderNode = renderNode;
        options.contentDir = "C:\\Old";
        uint32_t word = 0;
        // Neither 0 nor 1, so a value that passes must have come from evaluate.
        int content = -1, scene = -1;
        makeHost(options);
        host->addMaster("Test_Master_A");
        run([&](PluginSide &p) {
            // The lookup returns a number in the guise of a pointer; it must not be followed. It
            // goes through an integer of pointer size first and is then cut to 32 bits.
            word = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p.lookup(HOST_SYSTEM_GLOBAL, 0)));
            content = p.generic->evaluate(p.generic->data, "ContentDirectory C:\\New");
            scene = p.generic->evaluate(p.generic->data, "LoadScene C:\\a.lws");
            return 0;
        });
        host->finishRun();
        // The two words share the low bit and differ in bit 29, which is what SYSTEM_PROGRAM has
        // to tell apart on the next line.
        EXPECT_EQ(word, renderNode ? 0x20000001u : 0x00000001u);
        EXPECT_EQ(SYSTEM_PROGRAM(word) == SYSTEM_RENDER_NODE, renderNode);
        EXPECT_EQ(content, renderNode ? 0 : 1);
        EXPECT_EQ(scene, renderNode ? 0 : 1);
        EXPECT_EQ(host->contentDir(), renderNode ? "C:\\Old" : "C:\\New");
        // No value means that no scene was ever loaded, which is not the same as a scene with an
        // empty name.
        EXPECT_EQ(host->scene(), renderNode ? std::nullopt : std::optional<std::string>("C:\\a.lws"));
        // Refused commands are not recorded: none of the two on a render node, both in Layout.
        // They do leave an error line each in the transcript.
        EXPECT_EQ(host->commands().size(), renderNode ? 0u : 2u);
        if (renderNode) {
            EXPECT_THAT(host->transcript(),
                        ElementsAreArray({"master: Test_Master_A",
                                          "error: command on a render node: ContentDirectory C:\\New",
                                          "error: command on a render node: LoadScene C:\\a.lws", "result: 0"}));
        }
        TearDown();
    }
}

TEST_F(HostTest, TheSceneRecordIsEmptyBeforeALoadAndThenNamesTheScene)
{
    // Looked up before the load and read again after it, so the host has to fill the same record
    // in place rather than hand out a new one.
    const SceneInfo *record = nullptr;
    std::string name, fileName;
    bool emptyBefore = false, zeroFilled = false;
    makeHost();
    run([&](PluginSide &p) {
        record = static_cast<const SceneInfo *>(p.lookup(HOST_SCENE_INFO_GLOBAL, 0));
        emptyBefore = record && !record->name && !record->fileName;
        p.generic->evaluate(p.generic->data, "LoadScene C:\\Scenes\\My Scene.v2.lws");
        auto *bytes = reinterpret_cast<const unsigned char *>(p.lookup(HOST_SCENE_INFO_GLOBAL, 0));
        // The record of Layout 6 is larger than the fields declared in SceneInfo; all bytes from
        // the end of those up to its full size must be zero, even with a scene loaded.
        zeroFilled = std::all_of(bytes + sizeof(SceneInfo), bytes + SCENE_INFO_SIZE_LAYOUT_6,
                                 [](unsigned char byte) { return byte == 0; });
        // Copied into strings while the run lasts, since the characters belong to the host. The
        // name drops the folder and only the last extension: "My Scene.v2.lws" gives "My
        // Scene.v2".
        name = record->name;
        fileName = record->fileName;
        return 0;
    });
    EXPECT_TRUE(emptyBefore);
    EXPECT_TRUE(zeroFilled);
    EXPECT_EQ(name, "My Scene.v2");
    EXPECT_EQ(fileName, "C:\\Scenes\\My Scene.v2.lws");
}

}  // namespace
