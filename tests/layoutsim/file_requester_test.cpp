// The file requester: the user's queued choices fill the plug-in's buffers
// or cancel; a request nobody answered, a record the host cannot serve and a
// choice that does not fit are errors.
#include <cstring>

#include "fake_plugin.h"

using layoutsim::HostOptions;
using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;
using ::testing::ElementsAre;

namespace {

// A request as a plug-in makes it, with buffers of its own.
struct Request {
    // baseName and fullName are copies of path, so path must stay declared before them. Each
    // buffer has eight bytes more than the size told to the host.
    explicit Request(int type = FILE_REQUEST_LOAD, int size = 256)
        : path(static_cast<std::size_t>(size) + 8, '\0'), baseName(path), fullName(path)
    {
        std::strcpy(path.data(), "C:\\Start");
        // The result starts at -9, which stays visible when the host refuses without writing one.
        // The pointers lead into this object's own strings, so a copied Request would still write
        // into the original.
        local = {type, -9, "Load Scene", HOST_FILE_TYPE_SCENES, path.data(), baseName.data(), fullName.data(), size,
                 nullptr};
    }
    // Asks through the era-9.6 requester; the activation's code.
    int ask(const PluginSide &p)
    {
        auto request = reinterpret_cast<FileRequestFunc>(p.lookup(HOST_FILE_REQUEST_GLOBAL, 0));
        // Two answers come back: the returned code says whether the request was served, and
        // local.result says what the user did.
        return request(FILE_REQUEST_VERSION, &local);
    }

    std::string path, baseName, fullName;
    FileRequestLocal local;
};

// The split is at the last backslash. A file in the root keeps it, so "C:\top.lws" gives "C:\" and
// not "C:", and a bare name gives an empty folder, which also shows that the starting folder was
// overwritten.
TEST_F(HostTest, AChoiceFillsTheFolderNameAndFullPath)
{
    struct Case {
        const char *chosen, *path, *baseName;
    } cases[] = {
        {"C:\\My Scenes\\a b.lws", "C:\\My Scenes", "a b.lws"},
        {"C:\\top.lws", "C:\\", "top.lws"},
        {"\\\\server\\share\\x.lws", "\\\\server\\share", "x.lws"},
        {"relative.lws", "", "relative.lws"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        makeHost();
        // Queued before the run, because the request is answered while the activation is still
        // going on.
        host->fileAnswer(std::string(c.chosen));
        Request request;
        int code = -1;
        run([&](PluginSide &p) {
            code = request.ask(p);
            return 0;
        });
        EXPECT_EQ(code, ACTIVATE_OK);
        EXPECT_EQ(request.local.result, 1);
        EXPECT_STREQ(request.local.path, c.path);
        EXPECT_STREQ(request.local.baseName, c.baseName);
        EXPECT_STREQ(request.local.fullName, c.chosen);
        EXPECT_THAT(host->transcript(), ElementsAre(std::string("file request: Load Scene | Scenes -> ") + c.chosen));
        TearDown();
    }
}

TEST_F(HostTest, ChoicesAreTakenInOrderACancelGivesZeroAndAnUnansweredRequestFailsTheRun)
{
    makeHost();
    host->fileAnswer(std::nullopt);
    host->fileAnswer(std::string("C:\\b.lws"));
    std::vector<int> results;
    run([&](PluginSide &p) {
        // Three requests meet two answers. The third looks like a cancel to the plug-in, with
        // ACTIVATE_OK and result 0; only the error line and failed() tell them apart.
        for (int each = 0; each < 3; ++each) {
            // A new request each round puts the result back to -9, so a 0 must come from the host.
            Request request;
            EXPECT_EQ(request.ask(p), ACTIVATE_OK);
            results.push_back(request.local.result);
        }
        return 0;
    });
    EXPECT_THAT(results, ElementsAre(0, 1, 0));
    EXPECT_THAT(host->transcript(),
                ElementsAre("file request: Load Scene | Scenes -> cancel", "file request: Load Scene | Scenes -> C:\\b.lws",
                            "error: unanswered file request: Load Scene | Scenes"));
    EXPECT_TRUE(host->failed());
}

// Each row spoils one field of a valid request. "C:\Start" needs 9 bytes with its end, so a size
// of 4 cuts it off, while 12 holds it. "long name.lws" needs 14, so with 12 the request is
// accepted but the choice fails with -1.
TEST_F(HostTest, ARequestTheHostCannotServeIsAnError)
{
    struct Case {
        const char *what;
        void (*spoil)(FileRequestLocal &);
        int code, result;
        const char *error;
    } cases[] = {
        {"type", [](FileRequestLocal &l) { l.requestType = 5; }, ACTIVATE_BAD_LOCAL, -9,
         "file request: request type 5 is not 1 to 4"},
        {"title", [](FileRequestLocal &l) { l.title = nullptr; }, ACTIVATE_BAD_LOCAL, -9,
         "file request: null title, file type or buffer"},
        {"buffer", [](FileRequestLocal &l) { l.fullName = nullptr; }, ACTIVATE_BAD_LOCAL, -9,
         "file request: null title, file type or buffer"},
        {"size", [](FileRequestLocal &l) { l.bufferSize = 0; }, ACTIVATE_BAD_LOCAL, -9, "file request: buffer size 0"},
        {"unended folder", [](FileRequestLocal &l) { l.bufferSize = 4; }, ACTIVATE_BAD_LOCAL, -9,
         "file request: the starting folder ends not within the buffer"},
        {"pickName", [](FileRequestLocal &l) { l.requestType = FILE_REQUEST_MULTI_LOAD; }, ACTIVATE_BAD_LOCAL, -9,
         "file request: a multi-load request without pickName"},
        {"too long", [](FileRequestLocal &l) { l.bufferSize = 12; }, ACTIVATE_OK, -1,
         "file request: the chosen file does not fit buffers of 12 bytes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeHost();
        host->fileAnswer(std::string("C:\\Scenes\\long name.lws"));
        Request request;
        c.spoil(request.local);
        int code = -1;
        run([&](PluginSide &p) {
            code = request.ask(p);
            return 0;
        });
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(request.local.result, c.result);
        // Looks for the error among the lines, without fixing what else the transcript holds.
        EXPECT_THAT(host->transcript(), ::testing::Contains(std::string("error: ") + c.error));
        EXPECT_TRUE(host->failed());
        TearDown();
    }
}

// pickName takes no argument that could lead back to the test, so the count is kept here and
// zeroed by the test.
int g_picks = 0;

int HOST_CALL countPick()
{
    ++g_picks;
    return 0;
}

TEST_F(HostTest, AMultiLoadCallsPickNameForTheChosenFile)
{
    g_picks = 0;
    makeHost();
    host->fileAnswer(std::string("C:\\a.lws"));
    Request request(FILE_REQUEST_MULTI_LOAD);
    // Needed for this request type; without it the host refuses, as the "pickName" row above
    // shows.
    request.local.pickName = &countPick;
    run([&](PluginSide &p) { return request.ask(p); });
    EXPECT_EQ(g_picks, 1);
    EXPECT_EQ(request.local.result, 1);
    EXPECT_FALSE(host->failed());
}

}  // namespace
