// Makes every safe replacement of a file fail at one step while it lives,
// and puts things back whatever the test's outcome.
#pragma once

#include "os/os_services.h"

class FailingReplacements {
public:
    explicit FailingReplacements(ReplaceFault fault) { InjectedReplaceFault = fault; }
    ~FailingReplacements() { InjectedReplaceFault = ReplaceFault::None; }
    FailingReplacements(const FailingReplacements &) = delete;
    FailingReplacements &operator=(const FailingReplacements &) = delete;
};
