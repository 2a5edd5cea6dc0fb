// The test build's safe replacement: the system's own procedure and steps,
// except that the step a FailingReplacements names fails.  Linked into a
// test program as an object, it takes the place of src/os/safe_replace.cpp.
#include "support/failing_replacements.h"

#include "os/file_steps.h"

namespace {

ReplaceFault ChosenFault = ReplaceFault::None;

// A failed creation makes no file, as when access is denied; a failed write
// leaves a cut file for the procedure to remove, as when the disk is full; a
// failed replacement is another program keeping the target open.
ReplaceFault WriteNewFileOrFail(const std::string &path, std::string_view bytes, FileFault &fault)
{
    if (ChosenFault == ReplaceFault::CreateTemporary) {
        fault = FileFault::AccessDenied;
        return ReplaceFault::CreateTemporary;
    }
    if (ChosenFault == ReplaceFault::Write) {
        WriteNewFile(path, bytes.substr(0, bytes.size() / 2), fault);
        fault = FileFault::DiskFull;
        return ReplaceFault::Write;
    }
    return WriteNewFile(path, bytes, fault);
}

bool PutInPlaceOrFail(const std::string &written, const char *target, FileFault &fault)
{
    if (ChosenFault == ReplaceFault::Replace) {
        fault = FileFault::SharingViolation;
        return false;
    }
    return PutInPlace(written, target, fault);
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

bool ReplaceFileContents(const char *path, std::string_view bytes, ReplaceFault *failedAt, FileFault *fault)
{
    return ReplaceThroughSteps({WriteNewFileOrFail, PutInPlaceOrFail}, path, bytes, failedAt, fault);
}
