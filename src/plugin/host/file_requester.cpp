#include "plugin/host/file_requester.h"

#include <cstring>
#include <vector>

namespace {

// Each of the requester's three buffers: room for a long path in any
// encoding; the host writes at most this much, terminator included.
constexpr int RequesterBufferSize = 4096;

} // namespace

FileChoice RequestFileToLoad(const HostServices &host, const char *title, const char *fileType,
                             const std::string &startFolder)
{
    const bool utf8Era = host.Era >= HostEra::Layout2020;
    const auto request = reinterpret_cast<FileRequestFunc>(host.HostLookup(
        utf8Era ? HOST_FILE_REQUEST_GLOBAL_2020 : HOST_FILE_REQUEST_GLOBAL, LOOKUP_TRANSIENT));
    if (!request)
        return {};
    const std::string shownTitle = HostDisplayText(host.Encoding, title);
    std::vector<char> path(RequesterBufferSize), baseName(RequesterBufferSize), fullName(RequesterBufferSize);
    // A starting folder the host's encoding cannot carry, or too long, is
    // left out: the requester then starts where it likes.
    if (const std::optional<std::string> start = HostTextFor(host.Encoding, startFolder);
        start && start->size() < path.size())
        std::memcpy(path.data(), start->c_str(), start->size() + 1);
    FileRequestLocal local{};
    local.requestType = FILE_REQUEST_LOAD;
    local.title = shownTitle.c_str();
    local.fileType = fileType;
    local.path = path.data();
    local.baseName = baseName.data();
    local.fullName = fullName.data();
    local.bufferSize = RequesterBufferSize;
    if (request(utf8Era ? FILE_REQUEST_VERSION_2020 : FILE_REQUEST_VERSION, &local) != ACTIVATE_OK ||
        local.result < 0)
        return {};
    if (local.result == 0)
        return {FileChoice::Cancelled, {}};
    // A name that fills the buffer to its end may have been cut.
    const std::size_t length = strnlen(fullName.data(), fullName.size());
    if (length == 0 || length >= fullName.size() - 1)
        return {};
    const std::string chosen = TextFromHost(host.Encoding, fullName.data());
    return {LostCharacters(fullName.data()) ? FileChoice::NotCarried : FileChoice::Chosen, chosen};
}
