#include "scene_bench.h"

#include "bench_files.h"

#include "settings_scan.h"
#include "stopwatch.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::string Numbered(const char *format, std::size_t number)
{
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

std::string BigEndian(std::size_t value, int bytes)
{
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        text += static_cast<char>((value >> shift) & 0xFF);
    return text;
}

// An LWO2 object whose clips name the images, as LightWave writes them.
std::string ObjectNaming(const std::vector<std::string> &images)
{
    std::string body = "LWO2";
    for (std::size_t index = 0; index < images.size(); ++index) {
        std::string name = images[index] + '\0';
        if (name.size() % 2)
            name += '\0';
        const std::string still = "STIL" + BigEndian(name.size(), 2) + name;
        body += "CLIP" + BigEndian(4 + still.size(), 4) + BigEndian(index + 1, 4) + still;
    }
    return "FORM" + BigEndian(body.size(), 4) + body;
}

// What the least check reads and tests: the scene, every object, and every
// distinct object and image.
struct Job {
    std::string Directory;
    std::string Scene;
    std::vector<std::string> Objects;
    std::vector<std::string> Tested;
};

Job MakeJob(const std::string &directory, std::size_t objects, std::size_t imagesPerObject)
{
    Job job;
    job.Directory = directory;
    for (const char *folder : {"", "\\Scenes", "\\Objects", "\\Images"})
        MakeDirectory(directory + folder);
    std::string scene = "LWSC\r\n3\r\n\r\n";
    for (std::size_t object = 0; object < objects; ++object) {
        const std::string group = Numbered("%02zu", object / 100);
        MakeDirectory(directory + "\\Objects\\" + group);
        MakeDirectory(directory + "\\Images\\" + group);
        std::vector<std::string> images;
        for (std::size_t image = 0; image < imagesPerObject; ++image) {
            const std::string name = Numbered("%06zu.png", object * imagesPerObject + image);
            WriteBytes(directory + "\\Images\\" + group + "\\" + name, "png");
            images.push_back("Images/" + group + "/" + name);
            job.Tested.push_back(directory + "\\Images\\" + group + "\\" + name);
        }
        const std::string name = Numbered("%04zu.lwo", object);
        WriteBytes(directory + "\\Objects\\" + group + "\\" + name, ObjectNaming(images));
        scene += "LoadObjectLayer 1 1" + Numbered("%07zx", object) + " Objects/" + group + "/" + name + "\r\n";
        job.Objects.push_back(directory + "\\Objects\\" + group + "\\" + name);
        job.Tested.push_back(job.Objects.back());
    }
    WriteBytes(directory + "\\Scenes\\all.lws", scene);
    job.Scene = directory + "\\Scenes\\all.lws";
    return job;
}

// What a run of dirvane.exe gave: its exit status and the milliseconds
// from its start to the end of its output's summary line, and to its end.
struct Run {
    DWORD Status = 1;
    double ToOutput = 0;
    double Whole = 0;
};

// The summary line's words, which end the text output.
constexpr const char *SummaryWords = " not answering; content dir ";

// Runs dirvane.exe with the arguments, its output read through a pipe and
// its errors to NUL, to its end.
Run RunDirvane(const std::string &arguments)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0) || !SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0))
        throw std::runtime_error("bench: cannot make a pipe for dirvane.exe");
    const HANDLE nothing = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = outWrite;
    start.hStdError = nothing;
    PROCESS_INFORMATION process{};
    std::string line = "\"" + std::string(DIRVANE_TOOL_PATH) + "\" " + arguments;
    const Stopwatch watch;
    const bool started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
    CloseHandle(outWrite);
    CloseHandle(nothing);
    if (!started) {
        CloseHandle(outRead);
        throw std::runtime_error("bench: cannot start " + std::string(DIRVANE_TOOL_PATH));
    }
    Run run;
    std::string output;
    char chunk[65536];
    for (DWORD got = 0; ReadFile(outRead, chunk, sizeof chunk, &got, nullptr) && got > 0;) {
        output.append(chunk, got);
        if (run.ToOutput == 0 && output.find(SummaryWords) != std::string::npos && output.back() == '\n')
            run.ToOutput = watch.Milliseconds();
    }
    CloseHandle(outRead);
    WaitForSingleObject(process.hProcess, INFINITE);
    run.Whole = watch.Milliseconds();
    GetExitCodeProcess(process.hProcess, &run.Status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

double TimeFloor(const Job &job)
{
    const Stopwatch watch;
    std::size_t bytes = ReadWholeFileOnce(job.Scene.c_str()).size();
    for (const std::string &object : job.Objects)
        bytes += ReadWholeFileOnce(object.c_str()).size();
    for (const std::string &file : job.Tested)
        if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES)
            throw std::runtime_error("bench: the scene floor does not find " + file);
    const double milliseconds = watch.Milliseconds();
    if (bytes == 0)
        throw std::runtime_error("bench: the scene floor read nothing");
    return milliseconds;
}

// Each call on a thread of its own, all at once; waits for them all.
template <class Call>
void AllAtOnce(const std::vector<std::string> &paths, Call call)
{
    std::vector<std::thread> threads;
    for (const std::string &path : paths)
        threads.emplace_back([&call, &path] { call(path); });
    for (std::thread &thread : threads)
        thread.join();
}

// The least the check can take on a server: the scene read, then every
// object read at once, then every distinct file tested at once.
double TimeOverlappedFloor(const Job &job)
{
    const Stopwatch watch;
    if (ReadWholeFileOnce(job.Scene.c_str()).empty())
        throw std::runtime_error("bench: the scene floor read nothing of " + job.Scene);
    std::atomic<bool> failed{false};
    AllAtOnce(job.Objects, [&](const std::string &object) {
        if (ReadWholeFileOnce(object.c_str()).empty())
            failed = true;
    });
    AllAtOnce(job.Tested, [&](const std::string &file) {
        if (GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES)
            failed = true;
    });
    if (failed)
        throw std::runtime_error("bench: the scene floor does not find every file of " + job.Directory);
    return watch.Milliseconds();
}

// The job's paths as seen through another folder that shows the same files.
Job SeenThrough(Job job, const std::string &made, const std::string &seen)
{
    const auto moved = [&](std::string &path) { path = seen + path.substr(made.size()); };
    moved(job.Directory);
    moved(job.Scene);
    std::for_each(job.Objects.begin(), job.Objects.end(), moved);
    std::for_each(job.Tested.begin(), job.Tested.end(), moved);
    return job;
}

std::string CheckArguments(const Job &job)
{
    return "scene --content \"" + job.Directory + "\" \"" + job.Scene + "\"";
}

} // namespace

namespace {

// The check of the job, timed to its end on local disk and to the end of its
// output on the slow server, against the floor of each.
SceneFigures MeasureJob(const Job &job, bool onSlowServer, int repetitions)
{
    const std::string arguments = CheckArguments(job);
    SceneFigures figures;
    figures.Objects = job.Objects.size();
    figures.Images = job.Tested.size() - job.Objects.size();
    figures.Repetitions = repetitions;
    figures.OnSlowServer = onSlowServer;
    std::vector<double> check, start, floor;
    for (int i = -1; i < repetitions; ++i) {
        const Run run = RunDirvane(arguments);
        if (run.Status != 0 || run.ToOutput == 0)
            throw std::runtime_error("bench: dirvane " + arguments + " ended with " + std::to_string(run.Status));
        const Stopwatch starting;
        RunDirvane("--version");
        const double started = starting.Milliseconds();
        const double least = onSlowServer ? TimeOverlappedFloor(job) : TimeFloor(job);
        // The first round only meets the files, as a user's second check does.
        if (i < 0)
            continue;
        check.push_back(onSlowServer ? run.ToOutput : run.Whole);
        start.push_back(started);
        floor.push_back(least);
    }
    figures.Check = SpreadOf(check);
    figures.Start = SpreadOf(start);
    figures.Floor = SpreadOf(floor);
    return figures;
}

} // namespace

SceneFigures MeasureSceneCheck(const std::string &root, std::size_t objects, std::size_t imagesPerObject,
                               int repetitions)
{
    return MeasureJob(MakeJob(root + "\\SceneJob-" + std::to_string(objects), objects, imagesPerObject), false,
                      repetitions);
}

SceneFigures MeasureSlowSceneCheck(const std::string &backing, const std::string &mount, std::size_t objects,
                                   std::size_t imagesPerObject, int repetitions)
{
    const std::string folder = "\\SlowSceneJob-" + std::to_string(objects);
    return MeasureJob(SeenThrough(MakeJob(backing + folder, objects, imagesPerObject), backing, mount), true,
                      repetitions);
}
