// The globals a plug-in looks up: names, product word, directories, the
// Layout commands, message boxes and questions.
#include <cstring>

#include "fake_plugin.h"

using layoutsim::HostOptions;
using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;
using ::testing::ElementsAre;

namespace {

TEST_F(HostTest, LookupGivesTheFourGlobalsAndNullForAnyOtherName)
{
    start([](PluginSide &p) {
        for (const char *name : {HOST_MESSAGES_GLOBAL, HOST_DIRECTORY_GLOBAL, HOST_PANELS_GLOBAL, HOST_PRODUCT_GLOBAL})
            EXPECT_NE(p.lookup(name, 0), nullptr) << name;
        for (const char *name : {"Info Messages", "LWPanelServices ", "", "Scene Info"})
            EXPECT_EQ(p.lookup(name, 0), nullptr) << name;
        EXPECT_EQ(p.lookup(nullptr, 0), nullptr);
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, ProductWordFollowsTheConfiguredVersion)
{
    struct Case {
        const char *version;
        unsigned major, minor;
    } cases[] = {{"6.5", 6, 5}, {"7.0", 7, 0}, {"5.6", 5, 6}, {"15.15", 15, 15}};
    for (const Case &c : cases) {
        HostOptions options;
        options.hostVersion = c.version;
        unsigned major = 0, minor = 0;
        start([&](PluginSide &p) {
            auto word = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p.lookup(HOST_PRODUCT_GLOBAL, 0)));
            major = PRODUCT_MAJOR(word);
            minor = PRODUCT_MINOR(word);
            return 0;
        }, options);
        EXPECT_EQ(major, c.major) << c.version;
        EXPECT_EQ(minor, c.minor) << c.version;
        TearDown();
    }
    for (const char *malformed : {"6", "6.5.1", "16.0", "x.y", ""})
        EXPECT_FALSE(layoutsim::productWordOf(malformed)) << malformed;
}

TEST_F(HostTest, DirectoriesAreTheConfiguredOnesOrNull)
{
    HostOptions options;
    options.settingsDir = "C:\\LW\\Settings";
    std::string settings;
    const char *content = "unset", *other = "unset";
    start([&](PluginSide &p) {
        settings = p.directory(HOST_DIR_SETTINGS);
        content = p.directory(HOST_DIR_CONTENT);
        other = p.directory("Plugins");
        return 0;
    }, options);
    EXPECT_EQ(settings, "C:\\LW\\Settings");
    EXPECT_EQ(content, nullptr);
    EXPECT_EQ(other, nullptr);
}

TEST_F(HostTest, ContentDirectoryCommandChangesTheContentDirectoryAndEveryCommandIsRecorded)
{
    HostOptions options;
    options.contentDir = "C:\\Old";
    std::string before, after;
    int contentResult = -1, otherResult = -1;
    start([&](PluginSide &p) {
        before = p.directory(HOST_DIR_CONTENT);
        contentResult = p.generic->evaluate(p.generic->data, "ContentDirectory C:\\My Content\\ Dir");
        after = p.directory(HOST_DIR_CONTENT);
        otherResult = p.generic->evaluate(p.generic->data, "GoToFrame 10");
        return 0;
    }, options);
    EXPECT_EQ(before, "C:\\Old");
    EXPECT_EQ(after, "C:\\My Content\\ Dir");
    EXPECT_NE(contentResult, 0);
    EXPECT_EQ(otherResult, 0);
    EXPECT_THAT(host->commands(), ElementsAre("ContentDirectory C:\\My Content\\ Dir", "GoToFrame 10"));
    EXPECT_EQ(host->contentDir(), "C:\\My Content\\ Dir");
    host->finishRun();
    EXPECT_THAT(host->transcript(), ElementsAre("command: ContentDirectory C:\\My Content\\ Dir",
                                                "command: GoToFrame 10", "result: 0"));
}

TEST_F(HostTest, MessagesShowOneOrTwoLines)
{
    start([](PluginSide &p) {
        p.messages->error("Dirvane Error:  Directory doesn't exist", "C:\\Nowhere");
        p.messages->error("Only one line", nullptr);
        return 3;
    });
    host->finishRun();
    EXPECT_THAT(host->transcript(), ElementsAre("message: Dirvane Error:  Directory doesn't exist | C:\\Nowhere",
                                                "message: Only one line", "result: 3"));
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, QuestionsTakeTheQueuedAnswersInOrder)
{
    makeHost();
    host->answer(true);
    host->answer(false);
    std::vector<int> answers;
    run([&](PluginSide &p) {
        answers.push_back(p.messages->okCancel("Create", "Create the tree?", "C:\\New"));
        answers.push_back(p.messages->okCancel("Create", "Again?", nullptr));
        return 0;
    });
    host->finishRun();
    EXPECT_THAT(answers, ElementsAre(1, 0));
    EXPECT_THAT(host->transcript(), ElementsAre("question: Create | Create the tree? | C:\\New -> OK",
                                                "question: Create | Again? |  -> Cancel", "result: 0"));
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, AnUnansweredQuestionIsAnErrorOfTheScriptAndGivesZero)
{
    int answer = -1;
    start([&](PluginSide &p) {
        answer = p.messages->okCancel("Create", "Create the tree?", "C:\\New");
        return 0;
    });
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(host->failed());
    EXPECT_THAT(host->transcript(), ElementsAre("error: unanswered question: Create | Create the tree? | C:\\New"));
}

}  // namespace
