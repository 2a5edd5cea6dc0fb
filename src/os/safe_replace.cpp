// The safe replacement over the system's own steps.  In a file of its own:
// the tests' build puts a replacement that can fail at a chosen step in its
// place (tests/support/failing_replacements.cpp).
#include "os/file_steps.h"

bool ReplaceFileContents(const char *path, std::string_view bytes, ReplaceFault *failedAt, FileFault *fault)
{
    return ReplaceThroughSteps({WriteNewFile, PutInPlace}, path, bytes, failedAt, fault);
}
