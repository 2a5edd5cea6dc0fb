/*
 * Collects the lines in order, hands each to the sink if one is set, and remembers a failure for
 * good.
 */
#include "transcript.h"

namespace layoutsim {

void Transcript::add(const std::string &line)
{
    lines_.push_back(line);
    if (sink_)
        sink_(line);
}

void Transcript::error(const std::string &what)
{
    failed_ = true;
    add("error: " + what);
}

void Transcript::mistake(const std::string &what)
{
    failed_ = failed_ || !forgiving_;
    add("error: " + what);
}

}  // namespace layoutsim
