#include "scene_bench.h"

#include "bench_files.h"

#include "settings_scan.h"
#include "stopwatch.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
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

// Runs dirvane.exe with the arguments, its output to NUL; its exit status.
DWORD RunDirvane(const std::string &arguments)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE nothing = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = nothing;
    start.hStdError = nothing;
    PROCESS_INFORMATION process{};
    std::string line = "\"" + std::string(DIRVANE_TOOL_PATH) + "\" " + arguments;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process)) {
        CloseHandle(nothing);
        throw std::runtime_error("bench: cannot start " + std::string(DIRVANE_TOOL_PATH));
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(nothing);
    return status;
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

} // namespace

SceneFigures MeasureSceneCheck(const std::string &root, std::size_t objects, std::size_t imagesPerObject,
                               int repetitions)
{
    const Job job = MakeJob(root + "\\SceneJob-" + std::to_string(objects), objects, imagesPerObject);
    const std::string arguments = "scene --content \"" + job.Directory + "\" \"" + job.Scene + "\"";
    SceneFigures figures{objects, objects * imagesPerObject, repetitions, {}, {}, {}};
    std::vector<double> check, start, floor;
    for (int i = -1; i < repetitions; ++i) {
        const Stopwatch checking;
        const DWORD status = RunDirvane(arguments);
        const double checked = checking.Milliseconds();
        if (status != 0)
            throw std::runtime_error("bench: dirvane " + arguments + " ended with " + std::to_string(status));
        const Stopwatch starting;
        RunDirvane("--version");
        const double started = starting.Milliseconds();
        const double least = TimeFloor(job);
        // The first round only meets the files, as a user's second check does.
        if (i < 0)
            continue;
        check.push_back(checked);
        start.push_back(started);
        floor.push_back(least);
    }
    figures.Check = SpreadOf(check);
    figures.Start = SpreadOf(start);
    figures.Floor = SpreadOf(floor);
    return figures;
}
