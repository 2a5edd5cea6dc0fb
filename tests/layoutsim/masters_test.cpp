// Masters: the activation with the era's version, the checks of the record
// the plug-in filled, the instance's life, the events each master hears and
// its access record.
#include "fake_plugin.h"

using layoutsim::Era;
using layoutsim::HostOptions;
using layoutsim_test::HostTest;
using layoutsim_test::masterLog;
using layoutsim_test::masterSetup;
using layoutsim_test::MasterSetup;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Adds one or two masters to a simulated host, loads scenes and compares two records with exact
// expected lines: the log the masters leave and the transcript the host keeps. A test shapes a
// master through masterSetup before makeHost and addMaster, since the activation and create
// already act on it. Loading a scene then sends the events, and destroying the host ends the
// masters still alive, so a test that expects a last destroy resets the host before it reads the
// log. Tests that loop over a table call TearDown after each case, because log and setup are
// shared and would otherwise run on into the next one.
TEST_F(HostTest, AMasterGetsTheErasVersionHearsALoadInOrderAndIsDestroyedOnceAtTheEnd)
{
    struct Case {
        Era era;
        int version;
    } cases[] = {{Era::Layout96, 4}, {Era::Layout2015, 4}, {Era::Layout2018, 4}, {Era::Layout2020, 5}, {Era::Layout2025, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(layoutsim::eraName(c.era));
        HostOptions options;
        options.era = c.era;
        makeHost(options);
        EXPECT_TRUE(host->addMaster("Test_Master_A"));
        host->loadScene("C:\\Scenes\\First.lws");
        EXPECT_EQ(host->scene(), "C:\\Scenes\\First.lws");
        host.reset();
        EXPECT_THAT(masterLog(), ElementsAre("A version " + std::to_string(c.version), "A create", "A event 0x113 ",
                                             "A event 0x114 ", "A event 0x115 C:\\Scenes\\First.lws",
                                             "A event 0x116 C:\\Scenes\\First.lws", "A destroy"));
        TearDown();
    }
}

TEST_F(HostTest, TheTranscriptShowsTheMasterAndTheLoadedScene)
{
    makeHost();
    host->addMaster("Test_Master_A");
    host->loadScene("C:\\My Scenes\\a b.lws");
    host->loadScene("D:\\second.lws");
    // The host writes one line per successful call, with the path unquoted even when it holds a
    // space. The events the master hears go to masterLog and leave nothing here.
    EXPECT_THAT(host->transcript(),
                ElementsAre("master: Test_Master_A", "scene: C:\\My Scenes\\a b.lws", "scene: D:\\second.lws"));
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, AMasterWhoseRecordFailsACheckIsNotAdded)
{
    // Each row spoils one thing in an otherwise good master. The flags are judged only after
    // create has made an instance, so that row alone expects a destroy; the two rows where create
    // itself fails leave nothing to destroy.
    struct Case {
        const char *what;
        void (*set)(MasterSetup &);
        // The part that follows the common prefix "error: master Test_Master_A: " in the
        // transcript.
        const char *error;
        bool created;  // its instance was made, and so is destroyed
    } cases[] = {
        {"bad local", [](MasterSetup &s) { s.result = ACTIVATE_BAD_LOCAL; }, "the activation gave 3", false},
        {"type", [](MasterSetup &s) { s.type = 2; }, "type 2 is neither 0 (scene) nor 1 (Layout)", false},
        {"null event", [](MasterSetup &s) { s.nullEvent = true; }, "null event function", false},
        {"null create", [](MasterSetup &s) { s.nullCreate = true; }, "null create function", false},
        {"past the record", [](MasterSetup &s) { s.bytesPastRecord = 4; }, "the plug-in wrote past the master record",
         false},
        {"create error", [](MasterSetup &s) { s.createError = "out of memory"; }, "create failed: out of memory", false},
        {"no instance", [](MasterSetup &s) { s.createNothing = true; }, "create failed", false},
        {"unknown flags", [](MasterSetup &s) { s.flags = 0x13; }, "flags 0x13 hold unknown bits", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before addMaster, which runs the activation and create that this setup spoils.
        c.set(masterSetup('A'));
        makeHost();
        EXPECT_FALSE(host->addMaster("Test_Master_A"));
        EXPECT_TRUE(host->failed());
        EXPECT_THAT(host->transcript(), ElementsAre(std::string("error: master Test_Master_A: ") + c.error));
        // A refused master must stay deaf: this load would send it events if the host had kept it.
        host->loadScene("C:\\a.lws");
        // Ends the host before the log is read, so a destroy that came late, or a second time,
        // would be counted too.
        host.reset();
        EXPECT_EQ(std::count(masterLog().begin(), masterLog().end(), "A destroy"), c.created ? 1 : 0);
        EXPECT_THAT(masterLog(), ::testing::Not(Contains(::testing::HasSubstr("event"))));
        // Clears the row's setup and log. Without it the "type" row would still carry the
        // activation result set by the row before it. The framework calls TearDown once more after
        // the body, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(HostTest, NoMasterOfThatNameIsAnError)
{
    makeHost();
    // A name that is not found gives false and an error line, and the host goes on to the next
    // call. The name is quoted here, while the error for a refused record shows it bare.
    EXPECT_FALSE(host->addMaster("Test_Server"));
    EXPECT_FALSE(host->addMaster("Nobody"));
    EXPECT_THAT(host->transcript(), ElementsAre("error: no master \"Test_Server\" in the module",
                                                "error: no master \"Nobody\" in the module"));
}

// A: a Layout master.  B: the Layout type without the Layout flag, so a scene
// master; it goes at the first clear and never hears a clear complete.
TEST_F(HostTest, ASceneMasterEndsAtTheClearAndOnlyALayoutMasterHearsTheClearComplete)
{
    // Replaces the whole flag set, so the Layout flag is gone and only the wish for events
    // remains.
    masterSetup('B').flags = MASTER_FLAG_NOTIFICATIONS;
    makeHost();
    host->addMaster("Test_Master_A");
    host->addMaster("Test_Master_B");
    host->loadScene("C:\\one.lws");
    host->loadScene("C:\\two.lws");
    // Masters hear an event in the order they were added, and B is destroyed right after its own
    // 0x113, before A hears 0x114. During the second load 0x113 and 0x114 still carry C:\one.lws,
    // the scene being cleared; 0x115 and 0x116 carry the new path. No "A destroy" appears because
    // the host is still alive.
    EXPECT_THAT(masterLog(),
                ElementsAre("A version 4", "A create", "B version 4", "B create", "A event 0x113 ", "B event 0x113 ",
                            "B destroy", "A event 0x114 ", "A event 0x115 C:\\one.lws", "A event 0x116 C:\\one.lws",
                            "A event 0x113 C:\\one.lws", "A event 0x114 C:\\one.lws", "A event 0x115 C:\\two.lws",
                            "A event 0x116 C:\\two.lws"));
}

TEST_F(HostTest, OnlyMastersThatAskForNotificationsHearTheSceneEvents)
{
    masterSetup('B').flags = MASTER_FLAG_LAYOUT;
    makeHost();
    host->addMaster("Test_Master_A");
    host->addMaster("Test_Master_B");
    host->loadScene("C:\\one.lws");
    // B is created and stays silent. It also has no destroy line, since with the Layout flag it
    // outlives the clear.
    EXPECT_THAT(masterLog(), ElementsAre("A version 4", "A create", "B version 4", "B create", "A event 0x113 ",
                                         "A event 0x114 ", "A event 0x115 C:\\one.lws", "A event 0x116 C:\\one.lws"));
}

TEST_F(HostTest, TheAccessRecordEvaluatesAsTheGenericRecordAndServesNoLookupOrExecute)
{
    HostOptions options;
    // A starting value that differs from the one the command sets, so the change can be seen.
    options.contentDir = "C:\\Old";
    struct Seen {
        // Starts at -1 because 0 is an expected answer: a call that was never made cannot pass for
        // one that returned 0.
        int lookup = -1, execute = -1, content = -1, other = -1;
        bool hostData = false;
    } seen;
    masterSetup('A').onEvent = [&](const MasterAccess &access) {
        // Acts on a single event of the load, so each call below leaves exactly one line in the
        // transcript.
        if (access.eventCode != EVENT_NOTIFY_SCENE_LOAD_COMPLETE)
            return;
        seen.hostData = access.data == host->generic()->data;
        seen.lookup = access.lookup(access.data, "ContentDirectory");
        seen.execute = access.execute(access.data, 1, 0, nullptr, nullptr);
        // Everything after the command's name is its argument, so the space inside the path needs
        // no quotes.
        seen.content = access.evaluate(access.data, "ContentDirectory C:\\Scenes Content");
        seen.other = access.evaluate(access.data, "GoToFrame 1");
    };
    makeHost(options);
    host->addMaster("Test_Master_A");
    host->loadScene("C:\\a.lws");
    EXPECT_TRUE(seen.hostData);
    EXPECT_EQ(seen.lookup, 0);
    EXPECT_EQ(seen.execute, 0);
    EXPECT_EQ(seen.content, 1);
    EXPECT_EQ(seen.other, 0);
    EXPECT_EQ(host->contentDir(), "C:\\Scenes Content");
    // GoToFrame answered 0 and is recorded all the same: the list holds what was asked, not what
    // took effect.
    EXPECT_THAT(host->commands(), ElementsAre("ContentDirectory C:\\Scenes Content", "GoToFrame 1"));
    EXPECT_THAT(host->transcript(),
                ElementsAre("master: Test_Master_A", "scene: C:\\a.lws",
                            "error: the plug-in called the master access record's lookup, which layoutsim does not serve",
                            "error: the plug-in called the master access record's execute, which layoutsim does not serve",
                            "command: ContentDirectory C:\\Scenes Content", "command: GoToFrame 1"));
}

}  // namespace
