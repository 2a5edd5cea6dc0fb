// The generic-command record handed to the activation: Layout commands by
// text ("ContentDirectory PATH" changes the content directory, unless the
// host is told to refuse or ignore it; "LoadScene PATH" loads the scene; a
// render node refuses every command); the other entries are not served and
// report that they were called.
#include "host_state.h"
#include "unserved_commands.h"

namespace layoutsim {

namespace {

int HOST_CALL saveScene(const char *)
{
    notServed(kGenericRecord, "saveScene");
    return 0;
}

int HOST_CALL loadScene(const char *, const char *)
{
    notServed(kGenericRecord, "loadScene");
    return 0;
}

const char *HOST_CALL commandArguments(void *)
{
    notServed(kGenericRecord, "commandArguments");
    return nullptr;
}

int HOST_CALL parsedArguments(void *, DynaValue **)
{
    notServed(kGenericRecord, "parsedArguments");
    return 0;
}

// What the host does with "ContentDirectory PATH"; gives the command's result.
int runContentCommand(HostState &host, const std::string &path)
{
    switch (host.options.contentCommand) {
    case ContentCommand::Follow:
        host.contentDir = path;
        return 1;
    case ContentCommand::Refuse:
        return 0;
    case ContentCommand::Ignore:
        return 1;
    }
    return 0;
}

}  // namespace

int HOST_CALL evaluateCommand(void *data, const char *command)
{
    HostState *host = activeHost();
    if (!host)
        return 0;
    int ran = 0;
    host->guarded("command", [&] {
        if (data != host) {
            host->transcript.error("command: wrong command data pointer");
            return;
        }
        std::string text = host->fromPlugin(command, "command");
        if (host->options.renderNode) {
            host->transcript.error("command on a render node: " + text);
            return;
        }
        host->commands.push_back(text);
        host->transcript.add("command: " + text);
        const std::string contentCommand = "ContentDirectory ", sceneCommand = "LoadScene ";
        if (text.rfind(contentCommand, 0) == 0)
            ran = runContentCommand(*host, text.substr(contentCommand.size()));
        if (text.rfind(sceneCommand, 0) == 0) {
            host->askForScene(text.substr(sceneCommand.size()));
            ran = 1;
        }
    });
    return ran;
}

LayoutGenericExtended genericRecord(HostState &host, const EraTraits &era)
{
    LayoutGenericExtended record{{&saveScene, &loadScene, &host, &unservedLookup<kGenericRecord>, &unservedExecute<kGenericRecord>,
                                  &evaluateCommand},
                                 nullptr, nullptr};
    if (era.extendedGeneric) {
        record.commandArguments = &commandArguments;
        record.parsedArguments = &parsedArguments;
    }
    return record;
}

}  // namespace layoutsim
