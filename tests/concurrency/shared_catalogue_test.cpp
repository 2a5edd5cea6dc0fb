// A team edits one shared catalogue at once, with real processes: an artist's
// manager panel in layoutsim stays open, with its own edits made, while
// pipelines run dirvane to add, rename and remove entries; then the panel
// closes and saves.  Every edit that reported success must be in the file,
// every run must succeed, and nothing but the settings files may be left.
#include "concurrency/expected_catalogue.h"
#include "concurrency/team_edits.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kRounds = 4;
constexpr int kPipelines = 8;
// The manager in the newest Layout and in one before 2020, round by round.
const char *const kEras[] = {"2025", "9.6"};
// What layoutsim prints for "show": the manager has done everything before it.
constexpr const char *kShown = "\npanel \"";

struct TeamFolders {
    ScratchDir Settings; // Layout's, whose Dirvane.cfg redirects to the shared file
    ScratchDir Shared;
    ScratchDir Jobs;

    std::string SharedPath() const { return Shared.Inside("Team.cfg"); }
};

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The lines of the transcript that tell of a problem: layoutsim's errors and
// the module's message boxes (a failure, or a catalogue moved into a backup).
std::vector<std::string> ProblemLines(const std::string &transcript)
{
    std::vector<std::string> problems;
    for (const std::string &line : Lines(transcript))
        if (line.starts_with("error:") || line.starts_with("message:"))
            problems.push_back(line);
    return problems;
}

// The manager reported success unless it ended in error or showed an error
// box; a notice (a backup kept) tells of a problem but not of a failure.
bool ManagerSucceeded(const ChildRun &session)
{
    const std::vector<std::string> problems = ProblemLines(session.Out);
    return session.Status == 0 && std::all_of(problems.begin(), problems.end(), [](const std::string &line) {
               return line.starts_with("message: Dirvane: ");
           });
}

class SharedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(team_.Settings.Write("Dirvane.cfg", SettingsHeader + "RemotePath " + team_.SharedPath() +
                                                           "\r\nUseRemotePath\r\n"));
        std::string entries;
        for (int number = 0; number < kPipelines; ++number) {
            pipelines_.emplace_back(number, team_.Jobs);
            if (const std::optional<CatalogueEdit> seed = pipelines_.back().Seed()) {
                entries += EntryBlock(seed->Name.c_str(), 0, seed->Path.c_str());
                expected_.Seed(seed->Name, seed->Path);
            }
        }
        ASSERT_TRUE(team_.Shared.Write("Team.cfg", SettingsHeader + entries));
    }

    // The entries of the shared file; a failure when it cannot be read whole.
    std::vector<SettingsEntry> SharedEntries() const
    {
        const std::optional<std::string> bytes = team_.Shared.Read("Team.cfg");
        const SettingsDocument document = ReadSettingsDocument(bytes.value_or(""));
        EXPECT_TRUE(bytes && !document.Failure) << team_.SharedPath() << " cannot be read whole:\n"
                                                << bytes.value_or("(no file)");
        return document.Entries;
    }

    // The shared file holds what the edits that succeeded so far make, and
    // the folders hold nothing but the settings files.
    void CheckFiles(const std::string &when) const;

    void PlayRound(int round);

    TeamFolders team_;
    std::vector<Pipeline> pipelines_;
    Artist artist_{team_.Jobs};
    ExpectedCatalogue expected_;
};

void SharedCatalogue::CheckFiles(const std::string &when) const
{
    for (const std::string &difference : expected_.Differences(SharedEntries()))
        ADD_FAILURE() << when << ", " << difference;
    EXPECT_THAT(team_.Shared.Entries(), ElementsAre("Team.cfg")) << when << ", left in the shared folder";
    EXPECT_THAT(team_.Settings.Entries(), ElementsAre("Dirvane.cfg")) << when << ", left in Layout's settings folder";
}

void SharedCatalogue::PlayRound(int round)
{
    const std::string era = kEras[round % 2];
    const std::string manager = "the manager in round " + std::to_string(round) + " (Layout " + era + ")";
    const std::vector<CatalogueEdit> managerEdits = artist_.Edits(round);
    const std::optional<std::vector<std::string>> script = ManagerScript(managerEdits, SharedEntries());
    ASSERT_TRUE(script) << "the artist's entry of the round before is not in the shared file";

    // The manager opens its panel (reading the catalogue) and makes its edits;
    // "show" tells when it has.
    ChildOptions typedInto;
    typedInto.Input = ChildInput::Pipe;
    ChildProcess session(LAYOUTSIM_EXE,
                         {"--era", era, "--settings-dir", team_.Settings.Path(), "--script", "-", DIRVANE_MODULE_PATH,
                          "KX-V_Dirvane"},
                         typedInto);
    ASSERT_TRUE(session.Started()) << session.Wait().Err;
    const std::string ended = manager + " ended before its edits were made:\n";
    for (const std::string &line : *script)
        ASSERT_TRUE(session.WriteLine(line)) << ended << session.Wait().Out << session.Wait().Err;
    ASSERT_TRUE(session.WriteLine("show")) << ended << session.Wait().Out << session.Wait().Err;
    ASSERT_TRUE(session.WaitForOutput(kShown)) << ended << session.Wait().Out << session.Wait().Err;

    // Meanwhile the pipelines, all at once: made held, then let run together.
    ChildOptions held;
    held.Held = true;
    std::vector<CatalogueEdit> edits;
    std::vector<std::unique_ptr<ChildProcess>> runs;
    for (Pipeline &pipeline : pipelines_) {
        edits.push_back(pipeline.Next(round));
        std::vector<std::string> arguments = {"--config", team_.SharedPath()};
        const std::vector<std::string> command = DirvaneArguments(edits.back());
        arguments.insert(arguments.end(), command.begin(), command.end());
        runs.push_back(std::make_unique<ChildProcess>(DIRVANE_TOOL_PATH, arguments, held));
    }
    for (const std::unique_ptr<ChildProcess> &run : runs)
        run->Release();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const ChildRun &run = runs[i]->Wait();
        const std::string command = DirvaneCommand(edits[i]);
        if (run.Started && run.Status == 0)
            expected_.Apply(edits[i], command);
        else
            ADD_FAILURE() << command << " failed (status " << run.Status << "):\n" << run.Err << run.Out;
    }
    CheckFiles("after the pipelines' runs, the manager's panel still open");

    // The manager closes its panel, which saves.
    EXPECT_TRUE(session.WriteLine("close")) << manager << " ended before it was closed";
    const ChildRun &closed = session.Wait();
    EXPECT_EQ(closed.Status, 0) << manager << ":\n" << closed.Out << closed.Err;
    EXPECT_THAT(ProblemLines(closed.Out), IsEmpty()) << manager << " showed problems:\n" << closed.Out;
    if (ManagerSucceeded(closed))
        for (const CatalogueEdit &edit : managerEdits)
            expected_.Apply(edit, manager);

    CheckFiles("after the manager's panel closed");
}

TEST_F(SharedCatalogue, KeepsEveryEditOfAManagerAndOfPipelinesSavingAtOnce)
{
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PlayRound(round);
        // Each round builds on the one before.
        if (HasFailure())
            return;
    }
}

} // namespace
