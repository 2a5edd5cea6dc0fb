// The globals a plug-in looks up: names, product word, directories, the
// Layout commands, message boxes and questions.
#include <cstring>

#include "fake_plugin.h"

using layoutsim::HostOptions;
using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;
using ::testing::ElementsAre;

namespace {

// Names are matched whole: the one with a trailing space is not answered. An unknown, empty or
// null name gives null without failing the run, which lets activate try newer names first and fall
// back to older ones.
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
        // 15.15 is the highest version tried here; 16.0 is among the malformed ones below.
        unsigned major, minor;
    } cases[] = {{"6.5", 6, 5}, {"7.0", 7, 0}, {"5.6", 5, 6}, {"15.15", 15, 15}};
    for (const Case &c : cases) {
        HostOptions options;
        options.hostVersion = c.version;
        unsigned major = 0, minor = 0;
        start([&](PluginSide &p) {
            // The lookup returns the number itself in the pointer's bits, so it is converted and
            // must never be dereferenced. The cast to 32 bits drops the upper half of a 64-bit
            // pointer.
            auto word = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p.lookup(HOST_PRODUCT_GLOBAL, 0)));
            major = PRODUCT_MAJOR(word);
            minor = PRODUCT_MINOR(word);
            return 0;
        }, options);
        EXPECT_EQ(major, c.major) << c.version;
        EXPECT_EQ(minor, c.minor) << c.version;
        TearDown();
    }
    // Checked without a host: a missing minor part, a third part, a major number above 15, letters
    // and an empty text each give no product word.
    for (const char *malformed : {"6", "6.5.1", "16.0", "x.y", ""})
        EXPECT_FALSE(layoutsim::productWordOf(malformed)) << malformed;
}

TEST_F(HostTest, DirectoriesAreTheConfiguredOnesOrNull)
{
    HostOptions options;
    options.settingsDir = "C:\\LW\\Settings";
    std::string settings;
    // Both start with a text, so a null afterwards must come from the call. They stay plain
    // pointers because a std::string cannot be made from null.
    const char *content = "unset", *other = "unset";
    start([&](PluginSide &p) {
        settings = p.directory(HOST_DIR_SETTINGS);
        content = p.directory(HOST_DIR_CONTENT);
        // A kind of directory the host does not know gives null, the same as a known one that was
        // not configured.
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
        // Copied into a string before the command runs, so the comparison does not depend on what
        // happens to the host's own text.
        before = p.directory(HOST_DIR_CONTENT);
        contentResult = p.generic->evaluate(p.generic->data, "ContentDirectory C:\\My Content\\ Dir");
        after = p.directory(HOST_DIR_CONTENT);
        // A command other than ContentDirectory returns 0, yet it is recorded like the first and
        // leaves no error line.
        otherResult = p.generic->evaluate(p.generic->data, "GoToFrame 10");
        return 0;
    }, options);
    EXPECT_EQ(before, "C:\\Old");
    EXPECT_EQ(after, "C:\\My Content\\ Dir");
    EXPECT_NE(contentResult, 0);
    EXPECT_EQ(otherResult, 0);
    EXPECT_THAT(host->commands(), ElementsAre("ContentDirectory C:\\My Content\\ Dir", "GoToFrame 10"));
    EXPECT_EQ(host->contentDir(), "C:\\My Content\\ Dir");
    // Adds the "result:" line with the activation's return value, so the transcript is compared
    // only after it.
    host->finishRun();
    EXPECT_THAT(host->transcript(), ElementsAre("command: ContentDirectory C:\\My Content\\ Dir",
                                                "command: GoToFrame 10", "result: 0"));
}

// Refuse and Ignore both leave the old directory, but Ignore still returns 1. A plug-in can
// therefore tell that the change took place only by asking for the directory again, as the body
// does here.
TEST_F(HostTest, TheHostCanRefuseOrIgnoreTheContentDirectoryCommand)
{
    struct Case {
        layoutsim::ContentCommand behaviour;
        int result;
        const char *after;
    } cases[] = {
        {layoutsim::ContentCommand::Follow, 1, "C:\\New"},
        {layoutsim::ContentCommand::Refuse, 0, "C:\\Old"},
        {layoutsim::ContentCommand::Ignore, 1, "C:\\Old"},
    };
    for (const Case &c : cases) {
        HostOptions options;
        options.contentDir = "C:\\Old";
        options.contentCommand = c.behaviour;
        int result = -1;
        std::string seen;
        start([&](PluginSide &p) {
            result = p.generic->evaluate(p.generic->data, "ContentDirectory C:\\New");
            seen = p.directory(HOST_DIR_CONTENT);
            return 0;
        }, options);
        EXPECT_EQ(result, c.result) << c.after;
        EXPECT_EQ(seen, c.after);
        EXPECT_EQ(host->contentDir(), c.after);
        EXPECT_THAT(host->commands(), ElementsAre("ContentDirectory C:\\New"));
        EXPECT_FALSE(host->failed());
        TearDown();
    }
}

// The second line is left out, with its separator, when it is null or empty. The activation's 3 is
// reported as it is and does not count as a failure.
TEST_F(HostTest, NotesShowTheirKindAndOneOrTwoLines)
{
    start([](PluginSide &p) {
        p.messages->error("Dirvane Error:  Directory doesn't exist", "C:\\Nowhere");
        p.messages->error("Only one line", nullptr);
        p.messages->info("Switched", "C:\\Content");
        p.messages->warning("Careful", "");
        return 3;
    });
    host->finishRun();
    EXPECT_THAT(host->transcript(), ElementsAre("message: Dirvane Error:  Directory doesn't exist | C:\\Nowhere",
                                                "message: Only one line", "info: Switched | C:\\Content",
                                                "warning: Careful", "result: 3"));
    EXPECT_FALSE(host->failed());
}

// The same answer has a different code in each kind of box: Yes is 1 with two buttons and 2 with
// three or four. An answer without a button of its own goes to a near one, so Cancel becomes "No"
// in yesNo, and YesToAll becomes "Yes" in yesNoCancel.
TEST_F(HostTest, EachQuestionBoxMapsTheQueuedAnswersToItsButtons)
{
    using layoutsim::Answer;
    using Box = decltype(&MessageServices::okCancel);
    struct Case {
        Box box;
        Answer answer;
        int code;
        const char *button;
    } cases[] = {
        {&MessageServices::okCancel, Answer::Yes, 1, "OK"},
        {&MessageServices::okCancel, Answer::No, 0, "Cancel"},
        {&MessageServices::yesNo, Answer::Ok, 1, "Yes"},
        {&MessageServices::yesNo, Answer::No, 0, "No"},
        {&MessageServices::yesNo, Answer::Cancel, 0, "No"},
        {&MessageServices::yesNoCancel, Answer::Yes, 2, "Yes"},
        {&MessageServices::yesNoCancel, Answer::No, 1, "No"},
        {&MessageServices::yesNoCancel, Answer::Cancel, 0, "Cancel"},
        {&MessageServices::yesNoCancel, Answer::YesToAll, 2, "Yes"},
        {&MessageServices::yesNoAll, Answer::YesToAll, 3, "Yes to all"},
        {&MessageServices::yesNoAll, Answer::Ok, 2, "Yes"},
        {&MessageServices::yesNoAll, Answer::No, 1, "No"},
        {&MessageServices::yesNoAll, Answer::Cancel, 0, "Cancel"},
    };
    makeHost();
    // All answers are queued before the run, so the body must ask in the order of the table.
    for (const Case &c : cases)
        host->answer(c.answer);
    std::vector<int> codes;
    run([&](PluginSide &p) {
        for (const Case &c : cases)
            codes.push_back((p.messages->*c.box)("Title", "Line", nullptr));
        return 0;
    });
    // Fatal, because the loop below indexes codes by case.
    ASSERT_EQ(codes.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(codes[i], cases[i].code) << "case " << i;
        // Unlike a note, a question keeps its place for a null second line, which leaves two
        // spaces before the arrow.
        EXPECT_EQ(host->transcript()[i], std::string("question: Title | Line |  -> ") + cases[i].button)
            << "case " << i;
    }
    EXPECT_FALSE(host->failed());
}

// The answers may also be given as bool: true presses OK and gives 1, false presses Cancel and
// gives 0.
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

// The plug-in sees the same 0 as for Cancel, so only the host shows the difference: the run has
// failed, and an error line stands in place of the question line.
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
