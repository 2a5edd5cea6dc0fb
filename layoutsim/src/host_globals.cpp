// The globals a plug-in looks up: message boxes, directories, the product
// word, and the generic-command record's command evaluation.
#include <cstdio>
#include <cstring>

#include "host_state.h"

namespace layoutsim {

namespace {

std::string textOrEmpty(const char *text)
{
    return text ? text : "";
}

void errorMessage(const char *line1, const char *line2)
{
    HostState *host = activeHost();
    if (!host)
        return;
    host->guarded("message", [&] {
        std::string line = "message: " + textOrEmpty(line1);
        if (line2 && *line2)
            line += " | " + std::string(line2);
        host->transcript.add(line);
    });
}

int okCancelQuestion(const char *title, const char *line1, const char *line2)
{
    HostState *host = activeHost();
    if (!host)
        return 0;
    int answer = 0;
    host->guarded("question", [&] {
        std::string asked = textOrEmpty(title) + " | " + textOrEmpty(line1) + " | " + textOrEmpty(line2);
        if (host->answers.empty()) {
            host->transcript.error("unanswered question: " + asked);
            return;
        }
        answer = host->answers.front() ? 1 : 0;
        host->answers.pop_front();
        host->transcript.add("question: " + asked + (answer ? " -> OK" : " -> Cancel"));
    });
    return answer;
}

const char *directoryInfo(const char *kind)
{
    HostState *host = activeHost();
    if (!host || !kind)
        return nullptr;
    const std::optional<std::string> *directory = nullptr;
    if (std::strcmp(kind, HOST_DIR_SETTINGS) == 0)
        directory = &host->settingsDir;
    else if (std::strcmp(kind, HOST_DIR_CONTENT) == 0)
        directory = &host->contentDir;
    return directory && *directory ? (*directory)->c_str() : nullptr;
}

const MessageServices kMessages = {&errorMessage, &okCancelQuestion};

}  // namespace

const MessageServices *messageServicesTable()
{
    return &kMessages;
}

void *lookupGlobal(const char *name, int)
{
    HostState *host = activeHost();
    if (!host || !name)
        return nullptr;
    if (std::strcmp(name, HOST_MESSAGES_GLOBAL) == 0)
        return const_cast<MessageServices *>(&kMessages);
    if (std::strcmp(name, HOST_DIRECTORY_GLOBAL) == 0)
        return reinterpret_cast<void *>(&directoryInfo);
    if (std::strcmp(name, HOST_PANELS_GLOBAL) == 0)
        return const_cast<PanelServices *>(panelServicesTable());
    if (std::strcmp(name, HOST_PRODUCT_GLOBAL) == 0)
        return reinterpret_cast<void *>(static_cast<uintptr_t>(host->productWord));
    return nullptr;
}

int evaluateCommand(void *data, const char *command)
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
        std::string text = textOrEmpty(command);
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

std::optional<uint32_t> productWordOf(const std::string &version)
{
    unsigned major = 0, minor = 0;
    char end = 0;
    if (std::sscanf(version.c_str(), "%u.%u%c", &major, &minor, &end) != 2 || major > 15 || minor > 15)
        return std::nullopt;
    return PRODUCT_WORD(major, minor);
}

Rgb paletteColour(int code)
{
    switch (code) {
    case COLOUR_TEXT_WHITE:
        return {255, 255, 255};
    case COLOUR_TEXT_YELLOW:
        return {255, 220, 0};
    default:  // COLOUR_TEXT_BLACK and every code the host does not name
        return {0, 0, 0};
    }
}

}  // namespace layoutsim
