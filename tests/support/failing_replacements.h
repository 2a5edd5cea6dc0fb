// Makes every safe replacement of a file fail at one step while it lives,
// and puts things back whatever the test's outcome.  Works in the programs
// that link the test build's replacement (dirvane_test_faults).
#pragma once

#include "os/os_services.h"

class FailingReplacements {
public:
    explicit FailingReplacements(ReplaceFault fault);
    ~FailingReplacements();
    FailingReplacements(const FailingReplacements &) = delete;
    FailingReplacements &operator=(const FailingReplacements &) = delete;
};
