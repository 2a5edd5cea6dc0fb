// What dirvane refuses in a chain of settings files before it reads the
// catalogue or edits it: a redirection to a shared file that only Layout can
// find.  (A device in a file's place ends the chain's reading itself.)
#ifndef DIRVANE_CHAIN_REFUSAL_H
#define DIRVANE_CHAIN_REFUSAL_H

#include "core/settings/files_as_read.h"
#include "core/settings/settings_files.h"

#include <optional>
#include <string>

// "FILE: why" for the first such thing in reading order; none when there is
// none.  A redirection without a shared file (the chain read with an empty
// default) leads where Layout's Shared Config Path field says, and a
// relative one where Layout's current folder is: the tool knows neither.
std::optional<std::string> ChainRefusal(const SettingsChain &chain, const FilesAsRead &filesAsRead);

#endif
