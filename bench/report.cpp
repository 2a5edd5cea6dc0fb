/*
 * Turns the figures of a finished benchmark into a text report with tables and into a JSON file.
 * PrintReport and WriteResults read the same Results, and both take their verdicts from TargetsOf,
 * so the printed ones and those in the file agree. Ratios compare medians, not single runs. A
 * slow-storage figure is judged against the usual figures of the same entry count, which SizeOf
 * finds in Sizes; without them it gets neither a row in the report nor a target. Nothing is
 * measured here and Results is left unchanged.
 */
#include "report.h"

#include "core/catalogue/content_dir_entry.h"
#include "os/os_services.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

// A figure held to a limit: at most `Limit` times another.
struct Target {
    std::string Text;
    double Ratio = 0;
    double Limit = 0;
    // A ratio exactly at the limit still meets it.
    bool Met() const { return Ratio <= Limit; }
};

double RatioOf(const Spread &measure, const Spread &base)
{
    // A base median of 0 gives 0 instead of a division by zero; otherwise 6 ms over 2.5 ms gives
    // 2.4.
    return base.Median > 0 ? measure.Median / base.Median : 0;
}

std::string Format(const char *format, double value)
{
    // The format must hold exactly one conversion, for a double. A text longer than the buffer
    // would be cut off, not written past its end.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Milliseconds(const Spread &spread)
{
    // A median of 1.5 with quartiles 1.25 and 2 gives "1.500 [1.250-2.000]".
    return Format("%.3f", spread.Median) + " [" + Format("%.3f", spread.Q1) + "-" + Format("%.3f", spread.Q3) + "]";
}

std::string Times(double ratio)
{
    return Format("%.2fx", ratio);
}

// Returns null when that size was not measured, which callers must check. The pointer leads into
// results.Sizes, so it holds only as long as that vector is not changed.
const SizeFigures *SizeOf(const Results &results, std::size_t entries)
{
    for (const SizeFigures &size : results.Sizes)
        if (size.Entries == entries)
            return &size;
    return nullptr;
}

// The module's shares of its measures, each held to grow at most 12x from 1000 to 10000 entries.
const std::pair<const char *, Spread SizeFigures::*> ModuleMeasures[] = {
    {"quick switch's share", &SizeFigures::QuickShare},
    {"manager opening's share", &SizeFigures::OpenShare},
    {"manager closing's share", &SizeFigures::CloseShare},
};

// The least a slow-storage opening can take: the delays of one test's
// lookups, which follow one another (every test at once, as on a real
// server), plus the usual floor of the same catalogue.
double SlowFloor(const Results &results, const SizeFigures &usual)
{
    // With 4 lookups per test, a delay of 50 ms and a usual floor of 30 ms this is 4 * 50 + 30 =
    // 230 ms.
    return static_cast<double>(results.LookupsPerTest) * results.LookupDelay + usual.ManagerFloor.Median;
}

// The least the tests can take on the pool's workers, MostWorkers at once:
// a round of one test's lookups for each MostWorkers tests, were the
// opening to wait for them all, plus the usual floor.
double BestOnThePool(const Results &results, const SlowFigures &slow, const SizeFigures &usual)
{
    // Rounds up, so that a last, partly filled round counts too: were MostWorkers 8, 100 entries
    // would need (100 + 7) / 8 = 13 rounds.
    const std::size_t rounds = (slow.Entries + MostWorkers - 1) / MostWorkers;
    // Those 13 rounds of 4 lookups at 50 ms, plus a usual floor of 30 ms, make 2630 ms.
    return static_cast<double>(rounds * results.LookupsPerTest) * results.LookupDelay + usual.ManagerFloor.Median;
}

// Decides which limits apply and works out their ratios. Sizes, slow openings, growth from 1000 to
// 10000 entries and scenes add their targets in this order, which is also the order in the report
// and in the results file. A figure below its threshold, or without the figure it is compared
// with, adds no target rather than a missed one.
std::vector<Target> TargetsOf(const Results &results)
{
    std::vector<Target> targets;
    for (const SizeFigures &size : results.Sizes) {
        const std::string at = " at " + std::to_string(size.Entries) + " entries";
        // The thresholds differ: a catalogue of 10 entries gets neither target, one of 100 only
        // the manager's, one of 1000 both.
        if (size.Entries >= 1000)
            targets.push_back(
                {"quick switch's share within 2x its floor" + at, RatioOf(size.QuickShare, size.QuickFloor), 2});
        if (size.Entries >= 100)
            targets.push_back(
                {"manager opening's share within 3x its floor" + at, RatioOf(size.OpenShare, size.ManagerFloor), 3});
    }
    for (const SlowFigures &slow : results.Slow) {
        // Both limits below are built from the usual figures of the same entry count, so a slow
        // figure without them cannot be judged.
        const SizeFigures *usual = SizeOf(results, slow.Entries);
        if (!usual)
            continue;
        const std::string at = " at " + std::to_string(slow.Entries) + " entries" +
                               (slow.OneSilent ? ", one never answering" : "");
        // At 100 entries only the second target, the overall wait, applies.
        if (slow.Entries >= 1000)
            targets.push_back({"slow-storage opening within 3x one test's lookups' delays plus the usual floor" + at,
                               slow.ManagerOpen.Median / SlowFloor(results, *usual), 3});
        // The whole allowance is the divisor here, hence a limit of 1: were the wait 2000 ms and
        // the usual opening 100 ms, an opening of 1680 ms would give 1680 / 2100 = 0.8 and meet
        // it.
        targets.push_back({"slow-storage opening within the overall wait plus the usual opening" + at,
                           slow.ManagerOpen.Median / (ListAnswerWaitMilliseconds + usual->ManagerOpen.Median), 1});
    }
    const SizeFigures *thousand = SizeOf(results, 1000);
    const SizeFigures *tenThousand = SizeOf(results, 10000);
    // The member pointer picks the same measure from both sizes. For ten times the entries a share
    // may grow twelvefold: from 2 ms to 22 ms is 11 and meets the target, to 25 ms is 12.5 and
    // does not.
    if (thousand && tenThousand)
        for (const auto &[name, measure] : ModuleMeasures)
            targets.push_back({std::string(name) + " at 10000 entries within 12x its figure at 1000",
                               RatioOf(tenThousand->*measure, thousand->*measure), 12});
    // On the slow server a scene of any size is held to the limit; on local disk one below 1000
    // objects only appears in the table.
    for (const SceneFigures &scene : results.Scenes)
        if (scene.Objects >= 1000 || scene.OnSlowServer)
            targets.push_back({std::string("dirvane scene ") + (scene.OnSlowServer ? "on the slow server " : "") +
                                   "within 3x its floor at " + std::to_string(scene.Objects) + " objects and " +
                                   std::to_string(scene.Images) + " images",
                               RatioOf(scene.Check, scene.Floor), 3});
    return targets;
}

// How the floors themselves grow from 1000 to 10000 entries: what the
// module's growth can be compared with.
std::string FloorGrowth(const Results &results)
{
    const SizeFigures *thousand = SizeOf(results, 1000);
    const SizeFigures *tenThousand = SizeOf(results, 10000);
    // Growth needs both sizes; the empty text then adds nothing to the report.
    if (!thousand || !tenThousand)
        return "";
    return "  (the floors, from 1000 to 10000 entries: quick floor " +
           Times(RatioOf(tenThousand->QuickFloor, thousand->QuickFloor)) + ", manager floor " +
           Times(RatioOf(tenThousand->ManagerFloor, thousand->ManagerFloor)) + ")\n";
}

nlohmann::ordered_json SpreadJson(const Spread &spread)
{
    // nlohmann reads a braced list made up solely of pairs that begin with a string as an object,
    // and ordered_json keeps the keys in the order written here.
    return {{"median", spread.Median}, {"min", spread.Min}, {"q1", spread.Q1}, {"q3", spread.Q3}, {"max", spread.Max}};
}

} // namespace

// Writes the sections one after another, from the table of sizes to the targets. The slow-storage
// and scene sections are left out, headings included, when Results holds nothing for them. Times
// and ratios become text in Format before they reach the stream, so the precision set on `out`
// does not affect them.
void PrintReport(std::ostream &out, const Results &results)
{
    // The heading, the alignment row and the rows of the loop below list the same twelve columns
    // in the same order; a change to one must be made in the others.
    out << "Milliseconds: median [first quartile-third quartile]; ratios of medians.  Each of the module's\n"
        << "measures whole and its share, the module's own time (the rest is layoutsim's); ratios: share to floor.\n\n"
        << "| entries | runs | quick switch | share | quick floor | quick ratio | manager open | share | manager floor "
           "| manager ratio | manager close | share |\n"
        << "|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const SizeFigures &size : results.Sizes)
        out << "| " << size.Entries << " | " << size.Repetitions << " | " << Milliseconds(size.QuickSwitch) << " | "
            << Milliseconds(size.QuickShare) << " | " << Milliseconds(size.QuickFloor) << " | "
            << Times(RatioOf(size.QuickShare, size.QuickFloor)) << " | " << Milliseconds(size.ManagerOpen) << " | "
            << Milliseconds(size.OpenShare) << " | " << Milliseconds(size.ManagerFloor) << " | "
            << Times(RatioOf(size.OpenShare, size.ManagerFloor)) << " | " << Milliseconds(size.ManagerClose) << " | "
            << Milliseconds(size.CloseShare) << " |\n";

    const FixedFigures &fixed = results.Fixed;
    // The last three figures split an opening into layers by subtracting medians: 1.0 for the
    // activation, 1.4 for the quick switch and 3.9 for the opening print as 1.000, 0.400 and
    // 2.500. The medians come from separate samples, so a small difference can also come out
    // negative.
    out << "\nWithout a settings file (" << fixed.Repetitions << " runs, whole and share): quick switch "
        << Milliseconds(fixed.QuickSwitch) << " and " << Milliseconds(fixed.QuickShare) << ",\nmanager open "
        << Milliseconds(fixed.ManagerOpen) << " and " << Milliseconds(fixed.OpenShare) << ", close "
        << Milliseconds(fixed.ManagerClose) << " and " << Milliseconds(fixed.CloseShare)
        << ";\nlayoutsim's activation of a server that returns at once "
        << Milliseconds(fixed.Activation) << ".\nSo every activation starts with "
        << Format("%.3f", fixed.Activation.Median) << " ms of layoutsim's own (its UI thread), the plug-in's state "
        << "and both panels take " << Format("%.3f", fixed.QuickSwitch.Median - fixed.Activation.Median)
        << " ms more,\nand opening the manager panel (layoutsim draws its picture) "
        << Format("%.3f", fixed.ManagerOpen.Median - fixed.QuickSwitch.Median) << " ms more.\n";

    out << "\nThe catalogue's pointers appended to a PtrArray grown 10 at a time (with every slot allocated "
           "first):\n";
    for (const SizeFigures &size : results.Sizes)
        out << "  " << size.Entries << " entries: " << Milliseconds(size.GrowingAppends) << " ("
            << Milliseconds(size.AllocatedAppends) << ")\n";

    // Slow stays empty when the benchmark is run without a slow server's arguments.
    if (!results.Slow.empty()) {
        out << "\nOn a slow file server (every lookup answers after " << Format("%.0f", results.LookupDelay)
            << " ms, and one existence test makes " << results.LookupsPerTest
            << " lookups, one after another; a silent entry never answers).  The floor: one test's\n"
            << "lookups' delays plus the usual floor; the best on the pool: a round of them for each "
            << MostWorkers << " tests, were every test waited for.\n\n"
            << "| entries | silent entry | runs | manager open | floor | ratio | best on the pool | usual open |\n"
            << "|--:|--|--:|--:|--:|--:|--:|--:|\n";
        for (const SlowFigures &slow : results.Slow) {
            const SizeFigures *usual = SizeOf(results, slow.Entries);
            // TargetsOf passes over the same rows, so the table and the targets cover the same
            // slow figures.
            if (!usual)
                continue;
            // A plain number and not a Spread, so the ratio below is divided out here instead of
            // by RatioOf.
            const double floor = SlowFloor(results, *usual);
            out << "| " << slow.Entries << " | " << (slow.OneSilent ? "yes" : "no") << " | " << slow.Repetitions
                << " | " << Milliseconds(slow.ManagerOpen) << " | " << Format("%.3f", floor) << " | "
                << Times(slow.ManagerOpen.Median / floor) << " | "
                << Format("%.3f", BestOnThePool(results, slow, *usual)) << " | "
                << Format("%.3f", usual->ManagerOpen.Median)
                << " |\n";
        }
    }

    // Writes the heading and the rows of one kind of scene, so that the local and the slow table
    // keep the same columns.
    const auto sceneRows = [&](bool onSlowServer) {
        out << "| objects | images | runs | dirvane scene | program start | floor | ratio |\n"
            << "|--:|--:|--:|--:|--:|--:|--:|\n";
        for (const SceneFigures &scene : results.Scenes)
            if (scene.OnSlowServer == onSlowServer)
                out << "| " << scene.Objects << " | " << scene.Images << " | " << scene.Repetitions << " | "
                    << Milliseconds(scene.Check) << " | " << Milliseconds(scene.Start) << " | "
                    << Milliseconds(scene.Floor) << " | " << Times(RatioOf(scene.Check, scene.Floor)) << " |\n";
    };
    // Asked before each scene section, so that no heading stands above an empty table.
    const auto anyScene = [&](bool onSlowServer) {
        return std::any_of(results.Scenes.begin(), results.Scenes.end(),
                           [&](const SceneFigures &scene) { return scene.OnSlowServer == onSlowServer; });
    };
    if (anyScene(false)) {
        out << "\ndirvane scene on a scene loading every object, each naming ten images of its own, on local disk, from\n"
            << "the program's start to its end (its start alone beside it), against its floor: every file read once\n"
            << "and one existence test per distinct file, in this process.\n\n";
        sceneRows(false);
    }
    if (anyScene(true)) {
        out << "\nThe same on the slow server, from the program's start to the end of its output, against its floor:\n"
            << "the scene read, then every object read at once, then every distinct file tested at once, in this\n"
            << "process.\n\n";
        sceneRows(true);
    }

    out << "\nTargets:\n";
    // The loop keeps the returned vector alive until it ends. Both verdicts are padded to nine
    // characters, which lines up the texts after them.
    for (const Target &target : TargetsOf(results))
        out << "  " << (target.Met() ? "met      " : "NOT MET  ") << target.Text << ": " << Times(target.Ratio)
            << "\n";
    out << FloorGrowth(results);
}

// Builds the whole document in memory and then writes it to `path`, replacing a file that is
// there. The numbers are not rounded to the report's decimals, and the spreads carry the minimum
// and maximum that the report leaves out.
void WriteResults(const std::string &path, const Results &results)
{
    // Made an array explicitly, here and for the lists below: a default value is null, and with
    // nothing added it would be written as null instead of [].
    nlohmann::ordered_json sizes = nlohmann::ordered_json::array();
    // The medians stand beside the ratios as plain numbers, and spread_ms repeats them with their
    // quartiles and extremes; the two append times are given as medians only.
    for (const SizeFigures &size : results.Sizes)
        sizes.push_back({
            {"entries", size.Entries},
            {"repetitions", size.Repetitions},
            {"quick_switch_ms", size.QuickSwitch.Median},
            {"quick_share_ms", size.QuickShare.Median},
            {"quick_floor_ms", size.QuickFloor.Median},
            {"quick_ratio", RatioOf(size.QuickShare, size.QuickFloor)},
            {"manager_open_ms", size.ManagerOpen.Median},
            {"manager_open_share_ms", size.OpenShare.Median},
            {"manager_floor_ms", size.ManagerFloor.Median},
            {"manager_ratio", RatioOf(size.OpenShare, size.ManagerFloor)},
            {"manager_close_ms", size.ManagerClose.Median},
            {"manager_close_share_ms", size.CloseShare.Median},
            {"ptr_array_growing_appends_ms", size.GrowingAppends.Median},
            {"ptr_array_allocated_appends_ms", size.AllocatedAppends.Median},
            {"spread_ms",
             {{"quick_switch", SpreadJson(size.QuickSwitch)},
              {"quick_share", SpreadJson(size.QuickShare)},
              {"quick_floor", SpreadJson(size.QuickFloor)},
              {"manager_open", SpreadJson(size.ManagerOpen)},
              {"manager_open_share", SpreadJson(size.OpenShare)},
              {"manager_floor", SpreadJson(size.ManagerFloor)},
              {"manager_close", SpreadJson(size.ManagerClose)},
              {"manager_close_share", SpreadJson(size.CloseShare)}}},
        });
    const FixedFigures &fixed = results.Fixed;
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    // Worked out again from the same Results, so the ratios and verdicts equal the printed ones.
    for (const Target &target : TargetsOf(results))
        targets.push_back({{"target", target.Text}, {"ratio", target.Ratio}, {"limit", target.Limit}, {"met", target.Met()}});
    nlohmann::ordered_json slow = nlohmann::ordered_json::array();
    // The delay and the lookups per test belong to the whole run; repeating them lets each row be
    // read by itself.
    for (const SlowFigures &figures : results.Slow)
        slow.push_back({{"entries", figures.Entries},
                        {"one_never_answering", figures.OneSilent},
                        {"repetitions", figures.Repetitions},
                        {"lookup_delay_ms", results.LookupDelay},
                        {"lookups_per_test", results.LookupsPerTest},
                        {"manager_open_ms", SpreadJson(figures.ManagerOpen)}});
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (const SceneFigures &scene : results.Scenes)
        scenes.push_back({{"objects", scene.Objects},
                          {"images", scene.Images},
                          {"on_slow_server", scene.OnSlowServer},
                          {"repetitions", scene.Repetitions},
                          {"check_ms", SpreadJson(scene.Check)},
                          {"program_start_ms", SpreadJson(scene.Start)},
                          {"floor_ms", SpreadJson(scene.Floor)}});
    // ordered_json keeps the sections in this order, where plain json would sort them by name.
    const nlohmann::ordered_json document = {
        {"sizes", sizes},
        {"slow_storage", slow},
        {"scene_check", scenes},
        {"without_settings_file",
         {{"repetitions", fixed.Repetitions},
          {"activation_alone_ms", SpreadJson(fixed.Activation)},
          {"quick_switch_ms", SpreadJson(fixed.QuickSwitch)},
          {"quick_share_ms", SpreadJson(fixed.QuickShare)},
          {"manager_open_ms", SpreadJson(fixed.ManagerOpen)},
          {"manager_open_share_ms", SpreadJson(fixed.OpenShare)},
          {"manager_close_ms", SpreadJson(fixed.ManagerClose)},
          {"manager_close_share_ms", SpreadJson(fixed.CloseShare)}}},
        {"targets", targets},
    };
    // Binary mode keeps the line ends as single line feeds on Windows too.
    std::ofstream file(path, std::ios::binary);
    file << document.dump(2) << "\n";
    // A failed opening also leaves the stream in a failed state, so this one test covers opening
    // as well as the insertions.
    if (!file)
        throw std::runtime_error("bench: cannot write " + path);
}
