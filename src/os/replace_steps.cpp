// Replacing a file's contents without ever leaving a cut file: the bytes go
// to a temporary file beside the target, which then takes the target's place
// in one step.
#include "os/file_steps.h"

bool ReplaceThroughSteps(const ReplaceSteps &steps, const char *path, std::string_view bytes, ReplaceFault *failedAt,
                         FileFault *fault)
{
    ReplaceFault ignoredStep = ReplaceFault::None;
    FileFault ignoredFault = FileFault::None;
    ReplaceFault &step = failedAt ? *failedAt : ignoredStep;
    FileFault &why = fault ? *fault : ignoredFault;
    step = ReplaceFault::CreateTemporary;
    why = FileFault::NotFound;
    if (!path || !*path)
        return false;
    why = FileFault::None;
    const std::string target = FileItself(path);
    const std::string temporary = TemporaryNameFor(target);
    step = steps.WriteNewFile(temporary, bytes, why);
    if (step == ReplaceFault::None) {
        if (steps.PutInPlace(temporary, target.c_str(), why)) {
            why = FileFault::None;
            return true;
        }
        step = ReplaceFault::Replace;
    }
    // A temporary file that could not be made is not this save's to remove:
    // its name may be taken by another save's file.
    if (step != ReplaceFault::CreateTemporary)
        RemoveFile(temporary);
    return false;
}
