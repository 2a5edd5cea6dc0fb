// Makes every allocation of PtrArray slots fail while it lives, and puts
// things back whatever the test's outcome.  Works in the programs that link
// the test build's allocation (dirvane_test_faults).
#pragma once

class FailingPtrSlots {
public:
    FailingPtrSlots();
    ~FailingPtrSlots();
    FailingPtrSlots(const FailingPtrSlots &) = delete;
    FailingPtrSlots &operator=(const FailingPtrSlots &) = delete;
};
