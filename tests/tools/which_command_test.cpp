// dirvane which: the deepest entry whose directory holds a path given in
// any form (from the current folder, full, with "..", in another case),
// entries of a variable included and entries that resolve to nothing
// passed over and named; none holding it is status 1.
#include "tool_files.h"

#include "support/scoped_variable.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

using ::testing::ElementsAre;

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because toupper is undefined for a negative value, which a
    // plain char holding a byte above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Writes a catalogue of five entries before each test: #0 Studio is the content folder itself, #1
// Ship, #3 Shots and #4 Shipyard lie below it, and #2 Gone has no directory. The indices in the
// expected answers follow the order of the entry blocks, so a new entry belongs at the end.
class Which : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.Settings.Write(
            "Dirvane.cfg", SettingsHeader + EntryBlock("Studio", 0, files.Content.Path().c_str()) +
                               EntryBlock("Ship", 0, ship.c_str()) + EntryBlock("Gone", 1, nullptr, "DIRVANE_WHICH_UNSET") +
                               EntryBlock("Shots", 1, nullptr, "DIRVANE_WHICH_SHOTS") +
                               EntryBlock("Shipyard", 0, files.Content.MakeDir("Jobs\\Shipyard").c_str())));
    }

    // Declared first because members are initialised in this order: ship and shots make their
    // directories in files.Content, and shotsVariable takes its value from shots.
    const ToolFiles files;
    const std::string ship = files.Content.MakeDir("Jobs\\Ship");
    const std::string shots = files.Content.MakeDir("Jobs\\Ship\\Shots");
    const ScopedVariable shotsVariable{"DIRVANE_WHICH_SHOTS", shots.c_str()};
    const ScopedVariable unset{"DIRVANE_WHICH_UNSET", nullptr};
    const std::string passedOver = "dirvane: passed over #2 'Gone': it resolves to no full path";
};

TEST_F(Which, NamesTheDeepestEntryHoldingAPathInAnyForm)
{
    struct Case {
        std::string Path;
        std::string Holder;
    };
    // The third case leaves Shots again through .. and so falls to Ship. The fourth is answered in
    // the catalogue's spelling, not in the capitals asked with. As text Jobs\Ship is the start of
    // Jobs\Shipyard, yet the fifth belongs to #4. The files asked about are not created.
    const std::vector<Case> cases = {
        {ship + "\\Scenes\\a.lws", "#1 'Ship' holds it: " + ship},
        {shots + "\\010\\a.lws", "#3 'Shots' holds it: " + shots},
        {shots + "\\..\\Objects\\a.lwo", "#1 'Ship' holds it: " + ship},
        {Upper(ship) + "\\A.LWS", "#1 'Ship' holds it: " + ship},
        {files.Content.Inside("Jobs\\Shipyard\\a.lws"), "#4 'Shipyard' holds it: " + files.Content.Inside("Jobs\\Shipyard")},
        {files.Content.Inside("Loose\\a.lws"), "#0 'Studio' holds it: " + files.Content.Path()},
    };
    for (const Case &one : cases) {
        const DirvaneRun run = files.Run({"which", one.Path});
        EXPECT_EQ(run.Status, 0) << one.Path;
        EXPECT_EQ(run.Out, one.Holder + "\n") << one.Path;
        EXPECT_THAT(run.ErrLines(), ElementsAre(passedOver)) << one.Path;
    }
    // A path from the folder the program starts in.
    const DirvaneRun relative = RunDirvane({"--config", files.LocalPath(), "which", "Scenes\\a.lws"}, ship);
    EXPECT_EQ(relative.Status, 0);
    EXPECT_EQ(relative.Out, "#1 'Ship' holds it: " + ship + "\n");
}

TEST_F(Which, SaysAsJsonWhichEntryHoldsThePathAndWhichWerePassedOver)
{
    const nlohmann::json held = nlohmann::json::parse(files.Run({"which", "--json", shots + "\\a.lws"}).Out);
    EXPECT_EQ(held, nlohmann::json({{"index", 3}, {"name", "Shots"}, {"directory", shots}, {"unresolved", {"Gone"}}}));

    // Without a holder the JSON keeps its keys and sets three of them to null, while the plain
    // form prints nothing on standard output; the status is 1 in both.
    const DirvaneRun outside = files.Run({"which", "--json", "C:\\Elsewhere\\a.lws"});
    EXPECT_EQ(outside.Status, 1);
    EXPECT_EQ(nlohmann::json::parse(outside.Out),
              nlohmann::json({{"index", nullptr}, {"name", nullptr}, {"directory", nullptr}, {"unresolved", {"Gone"}}}));
}

TEST_F(Which, IsStatusOneWhenNoEntryHoldsThePath)
{
    const DirvaneRun run = files.Run({"which", "C:\\Elsewhere\\a.lws"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_THAT(run.ErrLines(),
                ElementsAre(passedOver, "dirvane: C:\\Elsewhere\\a.lws: no entry of the catalogue holds it"));
    // The settings directory still holds just the settings file, so the lookup leaves no lock or
    // temporary file beside it.
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

} // namespace
