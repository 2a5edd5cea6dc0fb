// dirvane scene on a large job: a scene loading 1,000 objects, each naming
// ten images of their own, timed from the program's start to its end
// (when nothing is held, its output is whole then), against the least the
// check must do: every file read once and one existence test per distinct
// file, in this process.  On a slow file server, timed to the end of its
// output, against the same work done at once: the scene, then every object,
// then every test.
#ifndef DIRVANE_BENCH_SCENE_BENCH_H
#define DIRVANE_BENCH_SCENE_BENCH_H

#include "spread.h"

#include <cstddef>
#include <string>

struct SceneFigures {
    std::size_t Objects = 0;
    std::size_t Images = 0;
    int Repetitions = 0;
    bool OnSlowServer = false;
    Spread Check;  // dirvane scene, from start to end (on the slow server, to its output's end)
    Spread Start;  // dirvane --version: the program's own start and end under Wine
    Spread Floor;  // the files read once and tested once, in this process (at once, on the slow server)
};

// Makes the job in a folder of its own under `root` and times the runs.
// Throws std::runtime_error when a file cannot be made or a run does not
// end with every file found.
SceneFigures MeasureSceneCheck(const std::string &root, std::size_t objects, std::size_t imagesPerObject,
                               int repetitions);

// The same on the slow server: the job made in `backing` and checked
// through `mount`, which shows the same files.
SceneFigures MeasureSlowSceneCheck(const std::string &backing, const std::string &mount, std::size_t objects,
                                   std::size_t imagesPerObject, int repetitions);

#endif
