// Host callbacks must not let anything unwind into the host: a failure inside
// (memory running out) ends the callback with a fallback result, or is
// reported where the user must hear of it.
#ifndef DIRVANE_CALLBACK_GUARD_H
#define DIRVANE_CALLBACK_GUARD_H

#include <exception>
#include <new>

template <class Work> void Guarded(Work work) noexcept
{
    try {
        work();
    } catch (...) {
    }
}

template <class Result, class Work> Result Guarded(Result fallback, Work work) noexcept
{
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

// Runs the work; a failure inside is not swallowed but handed to report, in a
// few words ("not enough memory"), for the user to see.  A failure of the
// report itself ends quietly.
template <class Work, class Report> void GuardedReporting(Work work, Report report) noexcept
{
    try {
        work();
    } catch (const std::bad_alloc &) {
        Guarded([&] { report("not enough memory"); });
    } catch (const std::exception &failure) {
        Guarded([&] { report(failure.what()); });
    } catch (...) {
        Guarded([&] { report("an unexpected failure"); });
    }
}

#endif
