// The test build's safe replacement: the system's own procedure and steps,
// except that the step a FailingReplacements names fails.  Linked into a
// test program as an object, it takes the place of src/os/safe_replace.cpp.
#include "support/failing_replacements.h"

#include "os/file_steps.h"

namespace {

ReplaceFault ChosenFault = ReplaceFault::None;

// A failed creation makes no file; a failed write leaves a cut file for the
// procedure to remove.
ReplaceFault WriteNewFileOrFail(const std::string &path, std::string_view bytes)
{
    if (ChosenFault == ReplaceFault::CreateTemporary)
        return ReplaceFault::CreateTemporary;
    if (ChosenFault == ReplaceFault::Write) {
        WriteNewFile(path, bytes.substr(0, bytes.size() / 2));
        return ReplaceFault::Write;
    }
    return WriteNewFile(path, bytes);
}

bool PutInPlaceOrFail(const std::string &written, const char *target)
{
    return ChosenFault != ReplaceFault::Replace && PutInPlace(written, target);
}

} // namespace

FailingReplacements::FailingReplacements(ReplaceFault fault)
{
    ChosenFault = fault;
}

FailingReplacements::~FailingReplacements()
{
    ChosenFault = ReplaceFault::None;
}

bool ReplaceFileContents(const char *path, std::string_view bytes, ReplaceFault *failedAt)
{
    return ReplaceThroughSteps({WriteNewFileOrFail, PutInPlaceOrFail}, path, bytes, failedAt);
}
