// The lines of what the user saw and did, with an optional sink that
// receives each line as it is made.
#ifndef LAYOUTSIM_TRANSCRIPT_H
#define LAYOUTSIM_TRANSCRIPT_H

#include <functional>
#include <string>
#include <vector>

namespace layoutsim {

class Transcript {
public:
    void add(const std::string &line);
    void error(const std::string &what);  // "error: what"; marks the run failed
    // A mistake of the user's (a command the host cannot act on): "error:
    // what", marking the run failed unless mistakes are forgiven.
    void mistake(const std::string &what);
    void forgiveMistakes() { forgiving_ = true; }
    bool failed() const { return failed_; }
    const std::vector<std::string> &lines() const { return lines_; }
    void setSink(std::function<void(const std::string &)> sink) { sink_ = std::move(sink); }

private:
    std::vector<std::string> lines_;
    std::function<void(const std::string &)> sink_;
    bool failed_ = false;
    bool forgiving_ = false;
};

}  // namespace layoutsim

#endif
