// Replacing a file's contents without ever leaving a cut file: the bytes go
// to a temporary file beside the target, which then takes the target's place
// in one step.
#include "os/file_steps.h"

#include <atomic>

namespace {

// A name beside the target that no other writer, in this process or another, uses.
std::string TemporaryNameFor(const char *path)
{
    static std::atomic<unsigned> counter{0};
    return std::string(path) + ".~" + std::to_string(CurrentProcessId()) + "-" + std::to_string(++counter) +
           ".tmp";
}

} // namespace

bool ReplaceThroughSteps(const ReplaceSteps &steps, const char *path, std::string_view bytes, ReplaceFault *failedAt)
{
    ReplaceFault ignored = ReplaceFault::None;
    ReplaceFault &step = failedAt ? *failedAt : ignored;
    step = ReplaceFault::CreateTemporary;
    if (!path || !*path)
        return false;
    const std::string temporary = TemporaryNameFor(path);
    step = steps.WriteNewFile(temporary, bytes);
    if (step == ReplaceFault::None) {
        if (steps.PutInPlace(temporary, path))
            return true;
        step = ReplaceFault::Replace;
    }
    RemoveFile(temporary);
    return false;
}
