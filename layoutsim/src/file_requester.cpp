// The file requester ("File Request 2", "File Request 3"): the user's queued
// choice fills the plug-in's buffers with the file's folder, name and full
// path.  Every request is one transcript line.
#include <cstring>

#include "era.h"
#include "host_state.h"

namespace layoutsim {

namespace {

// What is wrong with the record, or "" when nothing is.
std::string recordFault(const FileRequestLocal &local)
{
    if (local.requestType < FILE_REQUEST_LOAD || local.requestType > FILE_REQUEST_MULTI_LOAD)
        return "request type " + std::to_string(local.requestType) + " is not 1 to 4";
    if (!local.title || !local.fileType || !local.path || !local.baseName || !local.fullName)
        return "null title, file type or buffer";
    if (local.bufferSize < 1)
        return "buffer size " + std::to_string(local.bufferSize);
    if (!std::memchr(local.path, 0, static_cast<std::size_t>(local.bufferSize)))
        return "the starting folder ends not within the buffer";
    if (local.requestType == FILE_REQUEST_MULTI_LOAD && !local.pickName)
        return "a multi-load request without pickName";
    return "";
}

// The folder of a path: what comes before its last separator, which a root
// ("C:\", "\") keeps.
std::string folderOf(const std::string &path)
{
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return "";
    const bool root = separator == 0 || (separator == 2 && path[1] == ':');
    return path.substr(0, root ? separator + 1 : separator);
}

std::string nameOf(const std::string &path)
{
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Writes the chosen file into the three buffers; false when one does not fit.
bool fillBuffers(const HostState &host, FileRequestLocal &local, const std::string &chosen)
{
    const std::string texts[] = {host.toPlugin(folderOf(chosen)), host.toPlugin(nameOf(chosen)),
                                 host.toPlugin(chosen)};
    for (const std::string &text : texts)
        if (text.size() >= static_cast<std::size_t>(local.bufferSize))
            return false;
    char *buffers[] = {local.path, local.baseName, local.fullName};
    for (int each = 0; each < 3; ++each)
        std::memcpy(buffers[each], texts[each].c_str(), texts[each].size() + 1);
    return true;
}

}  // namespace

int HOST_CALL fileRequest(int version, FileRequestLocal *local)
{
    HostState *host = activeHost();
    if (!host)
        return ACTIVATE_BAD_LOCAL;
    int outcome = ACTIVATE_OK;
    host->guarded("file request", [&] {
        const int expected = traitsOf(host->options.era).fileRequestVersion;
        if (version != expected) {
            host->transcript.error("file request: version " + std::to_string(version) + " (this Layout's is " +
                                   std::to_string(expected) + ")");
            outcome = ACTIVATE_BAD_VERSION;
            return;
        }
        const std::string fault = local ? recordFault(*local) : "null record";
        if (!fault.empty()) {
            host->transcript.error("file request: " + fault);
            outcome = ACTIVATE_BAD_LOCAL;
            return;
        }
        host->fromPlugin(local->path, "file request");  // the starting folder is read, as a requester does
        const std::string asked =
            host->fromPlugin(local->title, "file request") + " | " + host->fromPlugin(local->fileType, "file request");
        local->result = 0;
        if (host->fileAnswers.empty()) {
            host->transcript.error("unanswered file request: " + asked);
            return;
        }
        const std::optional<std::string> chosen = host->fileAnswers.front();
        host->fileAnswers.pop_front();
        host->transcript.add("file request: " + asked + " -> " + chosen.value_or("cancel"));
        if (!chosen)
            return;
        if (!fillBuffers(*host, *local, *chosen)) {
            host->transcript.error("file request: the chosen file does not fit buffers of " +
                                   std::to_string(local->bufferSize) + " bytes");
            local->result = -1;
            return;
        }
        local->result = 1;
        if (local->requestType == FILE_REQUEST_MULTI_LOAD)
            host->callModule(local->pickName);
    });
    return outcome;
}

void Host::fileAnswer(std::optional<std::string> path)
{
    state_->fileAnswers.push_back(std::move(path));
}

}  // namespace layoutsim
