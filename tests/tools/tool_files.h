// Settings files for dirvane in scratch directories: a Layout settings
// directory, a shared folder elsewhere, and a folder for content directories.
#pragma once

#include "dirvane_run.h"

#include "support/scratch_dir.h"
#include "support/settings_bytes.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class ToolFiles {
public:
    ScratchDir Settings;
    ScratchDir Shared;
    ScratchDir Content;

    std::string LocalPath() const { return Settings.Inside("Dirvane.cfg"); }
    std::string SharedPath() const { return Shared.Inside("Team.cfg"); }

    // The local file as a redirection to the shared file.
    std::string Redirection() const { return SettingsHeader + "RemotePath " + SharedPath() + "\r\nUseRemotePath\r\n"; }

    // dirvane with "--config" and the local file before the arguments.
    DirvaneRun Run(std::initializer_list<std::string> arguments) const
    {
        std::vector<std::string> all = {"--config", LocalPath()};
        all.insert(all.end(), arguments);
        return RunDirvane(all);
    }
};
