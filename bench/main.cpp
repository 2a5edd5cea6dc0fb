// dirvane_bench RESULTS.json [SLOW_BACKING SLOW_MOUNT SLOW_LOOKUPS
// LOOKUP_DELAY_MS]: times the built module's quick switch and the
// manager's opening and closing inside layoutsim for catalogues of 10 to
// 10,000 entries, each against the least work it must do, and dirvane
// scene on large jobs; given a slow file server, the manager's opening and
// dirvane scene on it; prints the table and writes the same figures to
// RESULTS.json.
#include "activations.h"
#include "bench_tree.h"
#include "fixed_costs.h"
#include "floors.h"
#include "report.h"
#include "scene_bench.h"
#include "settings_scan.h"
#include "slow_storage.h"

#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

struct Plan {
    std::size_t Entries;
    int Repetitions;
};

// Fewer repetitions where one run takes longer; enough for steady medians.
constexpr Plan Plans[] = {{10, 200}, {100, 200}, {1000, 60}, {10000, 15}};
constexpr int FixedRepetitions = 200;

struct SlowPlan {
    std::size_t Entries;
    bool OneSilent;
    int Repetitions;
};

// Each opening on the slow server takes a lookup's delay or more.
constexpr SlowPlan SlowPlans[] = {{100, false, 20}, {1000, false, 10}, {100, true, 20}, {1000, true, 10}};
// dirvane scene: a scene loading the objects, each naming ten images of its own.
struct ScenePlan {
    std::size_t Objects;
    int Repetitions;
};
constexpr ScenePlan ScenePlans[] = {{100, 10}, {1000, 5}};
// On the slow server, where Wine opens one file at a time for every thread
// of every process: each object's read takes about sixteen lookups, and
// reads of 20 objects at once may give no first answer within the 5-second
// wait.
constexpr ScenePlan SlowScenePlans[] = {{10, 5}};
constexpr std::size_t ImagesPerObject = 10;

// Untimed runs first, so that every measure finds the files in the system's caches.
constexpr int WarmUps = 2;

layoutsim::HostOptions OptionsFor(const std::string &settingsDir, const std::string &contentDir)
{
    layoutsim::HostOptions options;
    options.settingsDir = settingsDir;
    options.contentDir = contentDir;
    return options;
}

// One repetition of every measure on the catalogue, its times appended.
struct Samples {
    std::vector<double> QuickSwitch, QuickShare, QuickFloor, ManagerOpen, OpenShare, ManagerClose, CloseShare,
        ManagerFloor, Growing, Allocated;

    void Take(const ModuleRuns &runs, const BenchCatalogue &catalogue)
    {
        const layoutsim::HostOptions options = OptionsFor(catalogue.SettingsDir, catalogue.ContentDir);
        {
            layoutsim::Host host(options);
            QuickFloor.push_back(TimeQuickFloor(catalogue.ConfigPath, *host.generic(), catalogue.MarkedDir));
        }
        const Timing quick =
            runs.QuickSwitch(options, {"command: ContentDirectory " + catalogue.MarkedDir, "result: 0"});
        QuickSwitch.push_back(quick.Whole);
        QuickShare.push_back(quick.Share);
        ManagerFloor.push_back(TimeManagerFloor(catalogue.ConfigPath, catalogue.Entries));
        const ManagerTimes manager = runs.Manager(options);
        ManagerOpen.push_back(manager.Open.Whole);
        OpenShare.push_back(manager.Open.Share);
        ManagerClose.push_back(manager.Close.Whole);
        CloseShare.push_back(manager.Close.Share);
        Growing.push_back(TimePtrArrayAppends(catalogue.Entries, false));
        Allocated.push_back(TimePtrArrayAppends(catalogue.Entries, true));
    }
};

SizeFigures Measure(const ModuleRuns &runs, const BenchCatalogue &catalogue, int repetitions)
{
    const ScopedVariables variables(catalogue.Variables);
    for (int i = 0; i < WarmUps; ++i)
        Samples().Take(runs, catalogue);
    Samples samples;
    for (int i = 0; i < repetitions; ++i)
        samples.Take(runs, catalogue);
    if (ReadWholeFileOnce(catalogue.ConfigPath.c_str()) != catalogue.Bytes)
        throw std::runtime_error("bench: the runs changed " + catalogue.ConfigPath);
    return {catalogue.Entries,
            repetitions,
            SpreadOf(samples.QuickSwitch),
            SpreadOf(samples.QuickShare),
            SpreadOf(samples.QuickFloor),
            SpreadOf(samples.ManagerOpen),
            SpreadOf(samples.OpenShare),
            SpreadOf(samples.ManagerClose),
            SpreadOf(samples.CloseShare),
            SpreadOf(samples.ManagerFloor),
            SpreadOf(samples.Growing),
            SpreadOf(samples.Allocated)};
}

FixedFigures MeasureFixed(const ModuleRuns &runs, const BenchTree &tree)
{
    const layoutsim::HostOptions options = OptionsFor(tree.EmptySettingsDir(), "C:\\");
    std::vector<double> activation, quick, quickShare, open, openShare, close, closeShare;
    for (int i = 0; i < WarmUps + FixedRepetitions; ++i) {
        const double activated = TimeEmptyActivation();
        const Timing switched = runs.QuickSwitch(options, {"result: 0"});
        const ManagerTimes manager = runs.Manager(options);
        if (i < WarmUps)
            continue;
        activation.push_back(activated);
        quick.push_back(switched.Whole);
        quickShare.push_back(switched.Share);
        open.push_back(manager.Open.Whole);
        openShare.push_back(manager.Open.Share);
        close.push_back(manager.Close.Whole);
        closeShare.push_back(manager.Close.Share);
    }
    return {FixedRepetitions,     SpreadOf(activation), SpreadOf(quick), SpreadOf(quickShare),
            SpreadOf(open),       SpreadOf(openShare),  SpreadOf(close), SpreadOf(closeShare)};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 6) {
        std::cerr << "usage: dirvane_bench RESULTS.json [SLOW_BACKING SLOW_MOUNT SLOW_LOOKUPS LOOKUP_DELAY_MS]\n";
        return 2;
    }
    std::optional<ReleaseAtEnd> release;
    if (argc == 6)
        release.emplace(argv[4]);
    try {
        const std::size_t largest = Plans[std::size(Plans) - 1].Entries;
        std::cerr << "bench: making " << largest << " content directories\n";
        const BenchTree tree(largest);
        const ModuleRuns runs(DIRVANE_MODULE_PATH);
        Results results;
        std::cerr << "bench: without a settings file, " << FixedRepetitions << " runs\n";
        results.Fixed = MeasureFixed(runs, tree);
        for (const Plan &plan : Plans) {
            std::cerr << "bench: " << plan.Entries << " entries, " << plan.Repetitions << " runs\n";
            results.Sizes.push_back(Measure(runs, tree.Catalogue(plan.Entries), plan.Repetitions));
        }
        for (const ScenePlan &plan : ScenePlans) {
            std::cerr << "bench: dirvane scene, " << plan.Objects << " objects on local disk, " << plan.Repetitions
                      << " runs\n";
            results.Scenes.push_back(
                MeasureSceneCheck(tree.SettingsRoot(), plan.Objects, ImagesPerObject, plan.Repetitions));
        }
        if (argc == 6) {
            const SlowServer server{argv[2], argv[3], argv[4], std::stod(argv[5])};
            results.LookupDelay = server.LookupDelay;
            results.LookupsPerTest = LookupsPerTest(server);
            for (const SlowPlan &plan : SlowPlans) {
                std::cerr << "bench: " << plan.Entries << " entries on the slow server"
                          << (plan.OneSilent ? ", one never answering, " : ", ") << plan.Repetitions << " runs\n";
                results.Slow.push_back(MeasureSlowOpening(runs, server, tree.SettingsRoot(), plan.Entries,
                                                          plan.OneSilent, plan.Repetitions));
            }
            for (const ScenePlan &plan : SlowScenePlans) {
                std::cerr << "bench: dirvane scene, " << plan.Objects << " objects on the slow server, "
                          << plan.Repetitions << " runs\n";
                results.Scenes.push_back(MeasureSlowSceneCheck(server.Backing, server.Mount, plan.Objects,
                                                               ImagesPerObject, plan.Repetitions));
            }

        }
        PrintReport(std::cout, results);
        WriteResults(argv[1], results);
    } catch (const std::exception &failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
    return 0;
}
