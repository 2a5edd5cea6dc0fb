// The generic-command record handed to the activation: Layout commands by
// text ("ContentDirectory PATH" changes the content directory); the other
// entries are not served and report that they were called.
#include "host_state.h"

namespace layoutsim {

namespace {

void notServed(const char *entry)
{
    if (HostState *host = activeHost())
        host->guarded(entry, [&] {
            host->transcript.error(std::string("the plug-in called the generic record's ") + entry +
                                   ", which layoutsim does not serve");
        });
}

int HOST_CALL saveScene(const char *)
{
    notServed("saveScene");
    return 0;
}

int HOST_CALL loadScene(const char *, const char *)
{
    notServed("loadScene");
    return 0;
}

int HOST_CALL lookupCommand(void *, const char *)
{
    notServed("lookup");
    return 0;
}

int HOST_CALL executeCommand(void *, int, int, const void *, void *)
{
    notServed("execute");
    return 0;
}

int HOST_CALL evaluateCommand(void *data, const char *command)
{
    HostState *host = activeHost();
    if (!host)
        return 0;
    int ran = 0;
    host->guarded("command", [&] {
        if (data != host) {
            host->transcript.error("command: wrong generic-command data pointer");
            return;
        }
        std::string text = command ? command : "";
        host->commands.push_back(text);
        host->transcript.add("command: " + text);
        const std::string contentCommand = "ContentDirectory ";
        if (text.rfind(contentCommand, 0) == 0) {
            host->contentDir = text.substr(contentCommand.size());
            ran = 1;
        }
    });
    return ran;
}

}  // namespace

LayoutGeneric genericRecord(HostState &host)
{
    return {&saveScene, &loadScene, &host, &lookupCommand, &executeCommand, &evaluateCommand};
}

}  // namespace layoutsim
