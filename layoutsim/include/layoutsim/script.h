// The script language of layoutsim, one command a line ("#" starts a
// comment): click, type, choose, select, key, close, answer, file,
// load-scene, setenv, unsetenv, show, snapshot.  Each command acts through the Host's user API.
#ifndef LAYOUTSIM_SCRIPT_H
#define LAYOUTSIM_SCRIPT_H

#include <functional>
#include <string>

#include "layoutsim/host.h"

namespace layoutsim {

class ScriptRunner {
public:
    // `print` receives the lines of "show" (without line ends).
    ScriptRunner(Host &host, std::function<void(const std::string &)> print);

    // Executes one line; false when the command could not act or was not
    // understood (reported on the transcript as "error: ...").
    bool execute(const std::string &line);

private:
    Host &host_;
    std::function<void(const std::string &)> print_;
};

}  // namespace layoutsim

#endif
