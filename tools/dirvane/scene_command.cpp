#include "scene_command.h"

#include "scene_gathering.h"
#include "scene_report.h"
#include "tool_failure.h"
#include "tool_output.h"

#include <algorithm>

// Notes go to standard error, the references to standard output; only
// objects and images decide the status.
int RunScene(const Invocation &call)
{
    const SceneCheck check = GatherScene(call);
    for (const std::string &note : check.Notes)
        PrintErr("dirvane: " + note + '\n');
    PrintOut(call.Json ? SceneJson(check) : SceneText(check));
    const bool allThere = std::none_of(check.References.begin(), check.References.end(), IsProblem);
    return allThere ? ExitSuccess : ExitProblem;
}
