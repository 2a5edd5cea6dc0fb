// Acceptance scenarios: each folder of scenarios/ is a user task played on the
// built Dirvane.p through layoutsim.exe, run as a user runs it.  The run
// starts from fresh scratch directories prepared as the folder's "setup"
// says (see scenario_setup.h), plays "script.txt", and must print exactly
// "expected.txt" and leave exactly what "expected-files/" holds: "tree.txt",
// every file and directory in the scratch directories, and byte for byte
// the files under "settings/", "content/" and "shared/".  All of them name
// the scratch directories %SETTINGS%, %CONTENT% and %SHARED%.
//
// Every scenario runs on layoutsim playing each Layout era of the table
// below, unless its setup names the era it is about.  A transcript that an
// era shows otherwise is "expected-ERA.txt" beside "expected.txt".
#include "layoutsim_run.h"
#include "placeholders.h"
#include "scenario_setup.h"

#include "support/scoped_variable.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ScenariosFolder{ACCEPTANCE_SCENARIOS};

// The eras every scenario runs on: the interface of Layout 6 to 9.6, the
// code-page Layouts of 2015 and 2018, and the UTF-8 Layouts from 2020 on.
constexpr const char *Eras[] = {"9.6", "2015", "2025"};

// A path from a UTF-8 text, as the scenarios and the system hold paths.
fs::path Utf8Path(const std::string &text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::vector<std::string> ScenarioNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(ScenariosFolder, error))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One scenario on one era; no era when the scenario's setup names its own.
struct ScenarioRun {
    std::string Name;
    std::optional<std::string> Era;
};

void PrintTo(const ScenarioRun &run, std::ostream *out)
{
    *out << run.Name << (run.Era ? " on " + *run.Era : "");
}

std::vector<ScenarioRun> ScenarioRuns()
{
    std::vector<ScenarioRun> runs;
    for (const std::string &name : ScenarioNames()) {
        std::ifstream setup(ScenariosFolder / name / "setup");
        const std::string text{std::istreambuf_iterator<char>(setup), std::istreambuf_iterator<char>()};
        if (text.find("\noption --era ") != std::string::npos) {
            runs.push_back({name, std::nullopt});
            continue;
        }
        for (const char *era : Eras)
            runs.push_back({name, era});
    }
    return runs;
}

std::optional<std::string> ReadBytes(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream file(Utf8Path(path), std::ios::binary);
    file << bytes;
    return static_cast<bool>(file);
}

// layoutsim's exit status for a transcript: 1 when it holds an error line.
int StatusFor(const std::string &transcript)
{
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("error:"))
            return 1;
    return 0;
}

// A scratch directory, its placeholder and its folder under expected-files/.
struct ScratchRoot {
    const char *Placeholder;
    const char *Folder;
    ScratchDir Dir;
};

class Acceptance : public ::testing::TestWithParam<ScenarioRun> {
protected:
    Acceptance()
    {
        for (const ScratchRoot &root : roots_)
            placeholders_.Add(root.Placeholder, root.Dir.Path());
        placeholders_.Add("%VERSION%", DIRVANE_VERSION_TEXT);
    }

    std::string ScenarioFile(const fs::path &relative) const
    {
        const std::optional<std::string> bytes = ReadBytes(folder_ / relative);
        if (!bytes)
            ADD_FAILURE() << "the scenario has no " << relative.string();
        return placeholders_.Fill(bytes.value_or(""));
    }

    // Makes the directories and files and sets the environment; false with a failure when it cannot.
    bool Prepare(const ScenarioSetup &setup)
    {
        for (const std::string &directory : setup.Directories) {
            std::error_code error;
            fs::create_directories(Utf8Path(directory), error);
            if (error) {
                ADD_FAILURE() << "setup: cannot make " << directory;
                return false;
            }
        }
        for (const ScenarioSetup::Copy &copy : setup.Copies) {
            if (!WriteBytes(copy.Path, ScenarioFile(copy.File))) {
                ADD_FAILURE() << "setup: cannot write " << copy.Path;
                return false;
            }
        }
        for (const auto &[name, value] : setup.Environment)
            environment_.push_back(std::make_unique<ScopedVariable>(name.c_str(), value ? value->c_str() : nullptr));
        return true;
    }

    // Every file and directory in the scratch directories, one a line.
    std::string Tree() const
    {
        std::string tree;
        for (const ScratchRoot &root : roots_)
            for (const std::string &entry : root.Dir.Entries())
                tree += root.Dir.Inside(entry) + "\n";
        return tree;
    }

    void ExpectFiles() const
    {
        EXPECT_EQ(ScenarioFile("expected-files/tree.txt"), Tree()) << placeholders_.Legend();
        for (const ScratchRoot &root : roots_) {
            const fs::path expected = folder_ / "expected-files" / root.Folder;
            std::error_code error;
            for (const fs::directory_entry &entry : fs::recursive_directory_iterator(expected, error)) {
                if (!entry.is_regular_file())
                    continue;
                const std::u8string wide = entry.path().lexically_relative(expected).make_preferred().u8string();
                const std::string relative(wide.begin(), wide.end());
                EXPECT_EQ(placeholders_.Fill(ReadBytes(entry.path()).value_or("")),
                          root.Dir.Read(relative).value_or("(no such file)"))
                    << root.Placeholder << "\\" << relative << "\n"
                    << placeholders_.Legend();
            }
        }
    }

    // The transcript expected on the run's era.
    std::string ExpectedTranscript() const
    {
        if (GetParam().Era && fs::exists(folder_ / ("expected-" + *GetParam().Era + ".txt")))
            return ScenarioFile("expected-" + *GetParam().Era + ".txt");
        return ScenarioFile("expected.txt");
    }

    const fs::path folder_ = ScenariosFolder / GetParam().Name;
    ScratchRoot roots_[3] = {
        {"%SETTINGS%", "settings", {}}, {"%CONTENT%", "content", {}}, {"%SHARED%", "shared", {}}};
    ScratchDir run_; // the filled script
    Placeholders placeholders_;
    std::vector<std::unique_ptr<ScopedVariable>> environment_;
};

TEST_P(Acceptance, PrintsTheTranscriptAndLeavesTheFiles)
{
    std::string error;
    const std::optional<ScenarioSetup> setup = ReadScenarioSetup(ScenarioFile("setup"), error);
    ASSERT_TRUE(setup) << error;
    ASSERT_TRUE(Prepare(*setup));
    ASSERT_TRUE(WriteBytes(run_.Inside("script.txt"), ScenarioFile("script.txt")));

    std::vector<std::string> arguments = setup->Options;
    if (GetParam().Era)
        arguments.insert(arguments.begin(), {"--era", *GetParam().Era});
    arguments.insert(arguments.end(), {DIRVANE_MODULE_PATH, setup->Server, "--script", run_.Inside("script.txt")});
    const LayoutsimRun run = RunLayoutsim(arguments);
    ASSERT_TRUE(run.Started) << "cannot start " LAYOUTSIM_EXE "\n" << run.Errors;

    const std::string expected = ExpectedTranscript();
    EXPECT_EQ(expected, run.Transcript) << placeholders_.Legend() << run.Errors;
    EXPECT_EQ(StatusFor(expected), run.Status) << run.Errors;
    ExpectFiles();
}

// A test name from a folder name and its era: letters and digits, "_" for the rest.
std::string TestName(const ::testing::TestParamInfo<ScenarioRun> &info)
{
    std::string name = info.param.Name + (info.param.Era ? "_on_" + *info.param.Era : "");
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Acceptance, ::testing::ValuesIn(ScenarioRuns()), TestName);

TEST(AcceptanceScenarios, AreFound)
{
    EXPECT_FALSE(ScenarioNames().empty()) << "no scenario under " << ScenariosFolder.string();
}

} // namespace
