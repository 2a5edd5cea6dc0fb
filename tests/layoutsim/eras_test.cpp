// Each era of Layout that the host plays: the version it activates with,
// the global names it answers and the sizes of its tables, its product
// word; the older names on request, and stepping down the versions.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fake_plugin.h"

using layoutsim::Era;
using layoutsim::HostOptions;
using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;

namespace {

// What one era must serve: the names are those it answers by default, and the two counts are of
// filled places in the tables behind them, as counted by the functions below.
struct EraCase {
    Era era;
    int version;
    const char *messages;
    int messageEntries;
    const char *panels;
    int panelSlots;
    const char *directory;
    uint32_t product;
};

// The panel counts include three data slots: 13 is ten functions and those three, 14 adds
// destroyControl, 16 adds setParent and getRaster. For the messages, the eighth entry is askName.
const EraCase kEras[] = {
    {Era::Layout96, 2, "Info Messages 2", 7, "LWPanelServices", 13, "Directory Info", PRODUCT_WORD(6, 5)},
    {Era::Layout2015, 6, "Info Messages 3", 8, "LWPanelServices 2", 14, "Directory Info", PRODUCT_WORD_OF_YEAR(2015)},
    {Era::Layout2018, 6, "Info Messages 4", 8, "LWPanelServices 2", 14, "Directory Info", PRODUCT_WORD_OF_YEAR(2018)},
    {Era::Layout2020, 7, "Info Messages 4", 8, "LWPanelServices 3", 16, "Directory Info 2", PRODUCT_WORD_OF_YEAR(2020)},
    {Era::Layout2025, 7, "Info Messages 4", 8, "LWPanelServices 3", 16, "Directory Info 2", PRODUCT_WORD_OF_YEAR(2025)},
};

// Each name once, whichever era it belongs to, so that every era is also asked for the names it
// must refuse.
const char *const kAllNames[] = {HOST_MESSAGES_GLOBAL,      HOST_MESSAGES_GLOBAL_2015, HOST_MESSAGES_GLOBAL_2018,
                                 HOST_PANELS_GLOBAL,        HOST_PANELS_GLOBAL_2015,   HOST_PANELS_GLOBAL_2020,
                                 HOST_DIRECTORY_GLOBAL,     HOST_DIRECTORY_GLOBAL_2020};

// The entries of each table that hold a function, counted in the largest
// record (a table of an earlier era leaves the later entries empty).
int messageEntries(const void *table)
{
    // Reads any era's table through the longest record. This holds only while the host gives the
    // earlier eras' tables that full length, with null in the later entries.
    auto *m = static_cast<const MessageServicesExtended *>(table);
    const void *entries[] = {(void *)m->base.info,  (void *)m->base.error,       (void *)m->base.warning,
                             (void *)m->base.okCancel, (void *)m->base.yesNo,    (void *)m->base.yesNoCancel,
                             (void *)m->base.yesNoAll, (void *)m->askName};
    return static_cast<int>(std::count_if(std::begin(entries), std::end(entries), [](const void *e) { return e; }));
}

int panelSlots(const void *table)
{
    auto *p = static_cast<const PanelServices2020 *>(table);
    const PanelServices &b = p->base.base;
    const void *functions[] = {(void *)b.create,  (void *)b.destroy, (void *)b.open,        (void *)b.handle,
                               (void *)b.draw,    (void *)b.close,   (void *)b.get,         (void *)b.set,
                               (void *)b.addControl, (void *)b.nextControl, (void *)p->base.destroyControl,
                               (void *)p->setParent, (void *)p->getRaster};
    // drawFuncs, userData and globalFun are data slots, in every era.
    return 3 + static_cast<int>(std::count_if(std::begin(functions), std::end(functions),
                                              [](const void *f) { return f; }));
}

// Asks each era for all the names, then looks inside the tables it serves: exactly the three names
// in its row may answer, and each table must hold as many entries as the row says.
TEST_F(HostTest, EachEraServesExactlyItsNamesTablesVersionAndProductWord)
{
    for (const EraCase &c : kEras) {
        HostOptions options;
        options.era = c.era;
        SCOPED_TRACE(layoutsim::eraName(c.era));
        start([&](PluginSide &p) {
            EXPECT_EQ(p.version, c.version);
            for (const char *name : kAllNames) {
                // Compared as text, since equal names may lie at different addresses.
                bool own = std::string(name) == c.messages || std::string(name) == c.panels ||
                           std::string(name) == c.directory;
                EXPECT_EQ(p.lookup(name, 0) != nullptr, own) << name;
            }
            EXPECT_EQ(messageEntries(p.lookup(c.messages, 0)), c.messageEntries);
            EXPECT_EQ(panelSlots(p.lookup(c.panels, 0)), c.panelSlots);
            // The extended record begins with the generic one, so the same pointer serves for
            // both. The version 2 era must have null in the two added entries, the later eras a
            // function.
            auto *generic = reinterpret_cast<LayoutGenericExtended *>(p.generic);
            EXPECT_EQ(generic->commandArguments != nullptr, c.version > 2);
            EXPECT_EQ(generic->parsedArguments != nullptr, c.version > 2);
            // The product global is a number carried in the pointer itself, not an address: it is
            // compared as an integer and must not be dereferenced.
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p.lookup(HOST_PRODUCT_GLOBAL, 0)), c.product);
            return 0;
        }, options);
        EXPECT_FALSE(host->failed());
        TearDown();
    }
}

// With answerOlderNames on, an old name gives the very same table as the era's own name, not a
// table of the old size. In 2018, "Info Messages 2" gives the table of "Info Messages 4", while
// "LWPanelServices 3" gives null.
TEST_F(HostTest, AnEraAnswersTheOlderNamesWithItsOwnTablesOnlyWhenAsked)
{
    for (const EraCase &c : kEras) {
        HostOptions options;
        options.era = c.era;
        options.answerOlderNames = true;
        SCOPED_TRACE(layoutsim::eraName(c.era));
        start([&](PluginSide &p) {
            // Each name of this era or an earlier one gives this era's table;
            // the names only later eras have give null.
            auto answered = [&](const char *EraCase::*service, const char *name) {
                // The member pointer picks the column to search: messages, panels or directory.
                // The search goes by name over all rows, because eras share names: for 9.6 the
                // 2018 row's "Directory Info" must answer, as 9.6 has that name too, though 2018
                // is later.
                return std::any_of(std::begin(kEras), std::end(kEras), [&](const EraCase &e) {
                    // Needs the Era values to be declared in order of time.
                    return e.era <= c.era && std::string(e.*service) == name;
                });
            };
            for (const EraCase &other : kEras) {
                EXPECT_EQ(p.lookup(other.messages, 0),
                          answered(&EraCase::messages, other.messages) ? p.lookup(c.messages, 0) : nullptr)
                    << other.messages;
                EXPECT_EQ(p.lookup(other.panels, 0),
                          answered(&EraCase::panels, other.panels) ? p.lookup(c.panels, 0) : nullptr)
                    << other.panels;
                EXPECT_EQ(p.lookup(other.directory, 0),
                          answered(&EraCase::directory, other.directory) ? p.lookup(c.directory, 0) : nullptr)
                    << other.directory;
            }
            return 0;
        }, options);
        EXPECT_FALSE(host->failed());
        TearDown();
    }
}

// The plug-in's function stands in for a server that takes one version only. It notes each version
// it is offered, so both the order of the tries and the final result can be checked.
TEST_F(HostTest, SteppingDownTriesEachLowerVersionWhileTheServerAnswersBadVersion)
{
    struct Case {
        Era era;
        bool stepDown;
        // The version to begin with; without one the host begins with the era's own, 7 for 2025
        // and 6 for 2015.
        std::optional<int> first;
        int accepted;  // the one version the server takes
        // The versions in the order offered. Stepping down stops at the accepted one, or at 2:
        // with 99 accepted nothing matches, so 7 down to 2 are tried and the result stays bad
        // version. With stepDown off there is a single try.
        std::vector<int> tried;
        int result;
    } cases[] = {
        {Era::Layout2025, true, std::nullopt, 2, {7, 6, 5, 4, 3, 2}, 0},
        {Era::Layout2015, true, std::nullopt, 6, {6}, 0},
        {Era::Layout2025, true, std::nullopt, 99, {7, 6, 5, 4, 3, 2}, ACTIVATE_BAD_VERSION},
        {Era::Layout2025, false, std::nullopt, 2, {7}, ACTIVATE_BAD_VERSION},
        {Era::Layout2025, true, 4, 2, {4, 3, 2}, 0},
        {Era::Layout96, false, 3, 2, {3}, ACTIVATE_BAD_VERSION},
    };
    for (const Case &c : cases) {
        HostOptions options;
        options.era = c.era;
        options.stepDown = c.stepDown;
        makeHost(options);
        std::vector<int> tried;
        // Called once for each version offered, so tried grows by one each time; any answer other
        // than bad version would end the stepping.
        run([&](PluginSide &p) {
            tried.push_back(p.version);
            return p.version == c.accepted ? 0 : ACTIVATE_BAD_VERSION;
        }, c.first);
        // The run is finished first, so the list compared next is complete.
        EXPECT_EQ(host->finishRun(), c.result) << layoutsim::eraName(c.era);
        EXPECT_THAT(tried, ::testing::ElementsAreArray(c.tried)) << layoutsim::eraName(c.era);
        TearDown();
    }
}

// These entries are filled in the 2025 tables, so a plug-in can call them; the call must come back
// and leave an error line, whatever it was given. Null arguments do, as only the report is
// checked.
TEST_F(HostTest, TheEntriesTheLaterErasAppendReportThatTheyAreNotServed)
{
    using Call = void (*)(PluginSide &);
    // A call to one entry and the whole transcript line it must leave. The casts reach entries
    // that lie past the end of the base records.
    struct Case {
        Call call;
        const char *error;
    } cases[] = {
        {[](PluginSide &p) { reinterpret_cast<const MessageServicesExtended *>(p.messages)->askName("T", "L", ""); },
         "error: the plug-in called the message table's askName, which layoutsim does not serve"},
        {[](PluginSide &p) { reinterpret_cast<PanelServices2015 *>(p.panels)->destroyControl(nullptr, nullptr); },
         "error: the plug-in called the panel table's destroyControl, which layoutsim does not serve"},
        {[](PluginSide &p) { reinterpret_cast<PanelServices2020 *>(p.panels)->setParent(nullptr, nullptr); },
         "error: the plug-in called the panel table's setParent, which layoutsim does not serve"},
        {[](PluginSide &p) { reinterpret_cast<PanelServices2020 *>(p.panels)->getRaster(nullptr); },
         "error: the plug-in called the panel table's getRaster, which layoutsim does not serve"},
        {[](PluginSide &p) {
             reinterpret_cast<LayoutGenericExtended *>(p.generic)->commandArguments(p.generic->data);
         },
         "error: the plug-in called the generic record's commandArguments, which layoutsim does not serve"},
        {[](PluginSide &p) {
             reinterpret_cast<LayoutGenericExtended *>(p.generic)->parsedArguments(p.generic->data, nullptr);
         },
         "error: the plug-in called the generic record's parsedArguments, which layoutsim does not serve"},
    };
    for (const Case &c : cases) {
        HostOptions options;
        // The latest era is used because its tables have all six entries; in 9.6 they are null and
        // could not be called.
        options.era = Era::Layout2025;
        start([&](PluginSide &p) {
            c.call(p);
            return 0;
        }, options);
        // ElementsAre asks for this line and no other, so a call reported twice or with a further
        // message fails.
        EXPECT_THAT(host->transcript(), ::testing::ElementsAre(c.error));
        TearDown();
    }
}

// The globals of scenes and files: the scene record's name and size, the
// file requester's name and the one version it takes.
struct SceneEraCase {
    Era era;
    const char *sceneInfo;
    int sceneInfoSize;
    const char *fileRequest;
    int fileRequestVersion;
};

// The sizes depend on the width of a pointer, so each row chooses between the 64-bit and the
// 32-bit build's size. The 2018 and 2020 records are the same size under different names.
const SceneEraCase kSceneEras[] = {
    {Era::Layout96, "LW Scene Info 6", sizeof(void *) == 8 ? 328 : 296, "File Request 2", 3},
    {Era::Layout2015, "LW Scene Info 10", sizeof(void *) == 8 ? 400 : 352, "File Request 2", 3},
    {Era::Layout2018, "LW Scene Info 11", sizeof(void *) == 8 ? 424 : 384, "File Request 2", 3},
    {Era::Layout2020, "LW Scene Info 12", sizeof(void *) == 8 ? 424 : 384, "File Request 3", 4},
    {Era::Layout2025, "LW Scene Info 12", sizeof(void *) == 8 ? 424 : 384, "File Request 3", 4},
};

// Goes over the five eras twice, first with their own names only, then with the older ones as
// well. The wrong version at the end is deliberate, so this test expects an error in the
// transcript.
TEST_F(HostTest, EachEraServesItsSceneRecordFileRequesterAndTheSystemWord)
{
    for (bool older : {false, true})
        for (const SceneEraCase &c : kSceneEras) {
            SCOPED_TRACE(std::string(layoutsim::eraName(c.era)) + (older ? " and older names" : ""));
            HostOptions options;
            options.era = c.era;
            options.answerOlderNames = older;
            start([&](PluginSide &p) {
                for (const SceneEraCase &other : kSceneEras) {
                    // Comparing names, not eras, lets 2020 and 2025 share "LW Scene Info 12": in
                    // 2020 the 2025 row's name is answered too, even without older names. With
                    // them, the rows of earlier eras are added.
                    const bool answered =
                        std::string(other.sceneInfo) == c.sceneInfo || (older && other.era <= c.era);
                    EXPECT_EQ(p.lookup(other.sceneInfo, 0) != nullptr, answered) << other.sceneInfo;
                    const bool requester =
                        std::string(other.fileRequest) == c.fileRequest || (older && other.era <= c.era);
                    EXPECT_EQ(p.lookup(other.fileRequest, 0) != nullptr, requester) << other.fileRequest;
                }
                EXPECT_NE(p.lookup(HOST_SYSTEM_GLOBAL, 0), nullptr);
                // The record is zero past its two texts, to the era's size.
                p.generic->evaluate(p.generic->data, "LoadScene C:\\a.lws");
                // Looked up after the LoadScene, so the bytes checked are those of a record with a
                // scene in it. The check starts past SceneInfo, which holds the texts, and ends at
                // the era's size.
                auto *bytes = static_cast<const unsigned char *>(p.lookup(c.sceneInfo, 0));
                EXPECT_TRUE(std::all_of(bytes + sizeof(SceneInfo), bytes + c.sceneInfoSize,
                                        [](unsigned char byte) { return byte == 0; }));
                auto request = reinterpret_cast<FileRequestFunc>(p.lookup(c.fileRequest, 0));
                FileRequestLocal local{};
                // One above the era's version is the nearest wrong one: 4 for 9.6, whose requester
                // takes 3, and 5 for 2020, which takes 4. An empty record is enough, since the
                // version alone decides the refusal.
                EXPECT_EQ(request(c.fileRequestVersion + 1, &local), ACTIVATE_BAD_VERSION);
                return 0;
            }, options);
            EXPECT_THAT(host->transcript(),
                        ::testing::Contains("error: file request: version " + std::to_string(c.fileRequestVersion + 1) +
                                            " (this Layout's is " + std::to_string(c.fileRequestVersion) + ")"));
            TearDown();
        }
}

// Names go to eras and back, so the two functions must agree on the exact spelling.
TEST(EraNames, NameEachEraAndNothingElse)
{
    for (const char *name : {"9.6", "2015", "2018", "2020", "2025"}) {
        std::optional<Era> era = layoutsim::eraNamed(name);
        // Stops the test here if the name is unknown, as the next line reads the value of the
        // optional.
        ASSERT_TRUE(era) << name;
        EXPECT_STREQ(layoutsim::eraName(*era), name);
    }
    // Only a whole name counts: the empty text, the start of "9.6", years without an era and a
    // name with "Layout" before it all give no era.
    for (const char *name : {"", "9", "2019", "2030", "Layout 2025"})
        EXPECT_FALSE(layoutsim::eraNamed(name)) << name;
}

}  // namespace
