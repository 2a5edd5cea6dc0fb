// Host callbacks must not let anything unwind into the host: a failure inside
// (memory running out) ends the callback quietly, with a fallback result.
#ifndef DIRVANE_CALLBACK_GUARD_H
#define DIRVANE_CALLBACK_GUARD_H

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

#endif
