#include "chain_refusal.h"

#include "shown_text.h"

#include "core/path/path_kinds.h"
#include "core/settings/settings_document.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The line, counted from 1, on which the reader meets the text's
// redirection.  The reader goes in order and stops there, so the first lines
// that read as a redirection on their own are those that end with it.  A
// line ends with CR LF, LF or a CR alone, as an editor counts them.
std::size_t RedirectionLine(std::string_view text)
{
    std::vector<std::size_t> ends; // where each line ends, its line end included
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool crAlone = text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n');
        if (text[at] == '\n' || crAlone)
            ends.push_back(at + 1);
    }
    if (ends.empty() || ends.back() != text.size())
        ends.push_back(text.size());
    const auto line = std::partition_point(ends.begin(), ends.end(), [&](std::size_t end) {
        return !ReadSettingsDocument(text.substr(0, end)).UseRemotePath;
    });
    return static_cast<std::size_t>(line - ends.begin()) + 1;
}

// "FILE: line N redirects (UseRemotePath)" for a file of the chain.
std::string Redirection(const std::string &path, const FilesAsRead &filesAsRead)
{
    const std::string *text = TextAsRead(filesAsRead, path);
    return Escaped(path) + ": line " + std::to_string(RedirectionLine(text ? *text : "")) +
           " redirects (UseRemotePath)";
}

} // namespace

std::optional<std::string> ChainRefusal(const SettingsChain &chain, const FilesAsRead &filesAsRead)
{
    // The files read, and the one the last of them redirects to when it
    // could not be read; each but the last redirects to the next.
    std::vector<std::string> paths;
    for (const SettingsChainFile &file : chain.Files)
        paths.push_back(file.Path);
    if (chain.Files.empty() || chain.Files.back().Document.UseRemotePath)
        paths.push_back(chain.HolderPath);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i + 1 == paths.size())
            break;
        const std::string &target = paths[i + 1];
        if (target.empty())
            return Redirection(paths[i], filesAsRead) +
                   " without a RemotePath, to the shared file in Layout's Shared Config Path field, unknown to "
                   "dirvane; give the shared file itself with --config";
        if (!IsFullPath(target))
            return Redirection(paths[i], filesAsRead) + " to " + Escaped(target) +
                   ", a relative path that Layout resolves against its own current folder, unknown to dirvane; "
                   "give the shared file itself with --config";
    }
    return std::nullopt;
}
