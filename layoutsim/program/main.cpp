// layoutsim.exe: loads a plug-in module, activates one of its servers and
// plays the user from a script or an interactive prompt; prints the
// transcript on standard output.
#include "os/os_services.h"
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>

#include "layoutsim/host.h"
#include "layoutsim/script.h"
#include "options.h"
#include "screen_changes.h"

namespace {

constexpr int kExitFailed = 1;  // an error on the transcript
constexpr int kExitUsage = 2;   // wrong command line, module or server

void printLine(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

const char *const kHelp =
    "commands: click CONTROL | type CONTROL TEXT | choose CONTROL INDEX | select CONTROL ROW |\n"
    "          key CODE | close | answer ok|cancel|yes|no|all | file PATH | file | load-scene PATH |\n"
    "          setenv NAME VALUE | unsetenv NAME | show | snapshot FILE.png\n"
    "          (CONTROL: \"Label\" or #N; CODE: 65, 0x1022 or return; file alone cancels; end with Ctrl-D)";

// A script line that only queues what the user will answer (a question's
// answer, a file choice), or says nothing.
bool onlyQueues(const std::string &line)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#')
        return true;
    const std::string command = line.substr(start);
    return command == "file" || command.rfind("file ", 0) == 0 || command.rfind("answer ", 0) == 0;
}

// Plays the lines of a script; stops at the first error.  The lines at its
// start that only queue answers are played before the server starts, so
// that a server asking at once (for a file, say) finds them queued.
void playScript(std::istream &in, layoutsim::Host &host, layoutsim::ScriptRunner &runner,
                const std::function<bool()> &startServer)
{
    std::string line;
    bool started = false;
    while (!host.failed() && std::getline(in, line)) {
        if (!started && !onlyQueues(line)) {
            started = true;
            if (!startServer())
                return;
        }
        runner.execute(line);
    }
    if (!started && !host.failed())
        startServer();
}

// The prompt: the same commands, typed one at a time.  After each, what it
// changed on screen; a mistyped command or one that cannot act says so and
// the prompt goes on, without failing the run.
void playInteractive(layoutsim::Host &host, layoutsim::ScriptRunner &runner)
{
    host.forgiveMistakes();
    printLine(kHelp);
    std::string line;
    while (true) {
        if (host.finished() && !host.topPanel())
            break;
        std::fputs("layoutsim> ", stdout);
        std::fflush(stdout);
        if (!std::getline(std::cin, line))
            break;
        if (line == "help") {
            printLine(kHelp);
            continue;
        }
        const layoutsim::Screen before = layoutsim::lookAtScreen(host);
        runner.execute(line);
        const std::vector<std::string> changes =
            layoutsim::screenChanges(before, layoutsim::lookAtScreen(host), host.transcript());
        printLine(changes.empty() ? "  (nothing changed)" : "  what changed:");
        for (const std::string &change : changes)
            printLine("    " + change);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    // The arguments in UTF-8, read from the wide command line so that every
    // character of a path or a value survives.
    std::vector<std::string> arguments = ProgramArguments(argc, argv);
    layoutsim::ProgramOptions options;
    std::string usage;
    std::string error;
    switch (layoutsim::parseOptions(arguments, options, usage, error)) {
    case layoutsim::Request::Help:
        std::fputs(usage.c_str(), stdout);
        return 0;
    case layoutsim::Request::WrongUse:
        std::fprintf(stderr, "layoutsim: %s\n%s", error.c_str(), usage.c_str());
        return kExitUsage;
    case layoutsim::Request::Run:
        break;
    }

    layoutsim::Host host(options.host);
    host.setTranscriptSink(printLine);
    if (!host.load(options.module, error)) {
        std::fprintf(stderr, "layoutsim: %s\n", error.c_str());
        return kExitUsage;
    }
    // A master that is not there or fails a check ends the run at once, with
    // its error on the transcript.
    for (const std::string &master : options.masters)
        if (!host.addMaster(master))
            return kExitFailed;
    bool unknownServer = false;
    const auto startServer = [&] {
        if (options.server == "-" || host.start(options.server, options.interfaceVersion))
            return true;
        std::string names;
        for (const std::string &name : host.serverNames())
            names += " " + name;
        std::fprintf(stderr, "layoutsim: the module's servers are:%s\n", names.c_str());
        unknownServer = true;
        return false;
    };

    layoutsim::ScriptRunner runner(host, printLine);
    if (options.script && *options.script != "-") {
        std::ifstream script(*options.script);
        if (!script) {
            host.reportError("cannot read the script " + *options.script);
        }
        playScript(script, host, runner, startServer);
    } else if (options.prompt || (!options.script && _isatty(_fileno(stdin)))) {
        if (!startServer())
            return kExitUsage;
        playInteractive(host, runner);
    } else {
        playScript(std::cin, host, runner, startServer);
    }
    if (unknownServer)
        return kExitUsage;
    host.finishRun();
    return host.failed() ? kExitFailed : 0;
}
