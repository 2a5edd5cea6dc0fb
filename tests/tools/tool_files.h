// Settings files for dirvane in scratch directories: a Layout settings
// directory, a shared folder elsewhere, and a folder for content directories.
#pragma once

#include "dirvane_run.h"

#include "support/scratch_dir.h"
#include "support/wide_text.h"

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

inline const std::string Header = "KXV_DVNCFG 0\r\n\r\n";

// One entry block as the module writes it; null texts are absent.
inline std::string EntryBytes(const char *name, int mode, const char *path, const char *variable = nullptr)
{
    std::string bytes = "Entry {\r\n  Name " + std::string(name ? name : "") + "\r\n  Mode " + std::to_string(mode) +
                        "\r\n";
    if (path)
        bytes += "  Path " + std::string(path) + "\r\n";
    if (variable)
        bytes += "  EnvVar " + std::string(variable) + "\r\n";
    return bytes + "}\r\n";
}

class ToolFiles {
public:
    ScratchDir Settings;
    ScratchDir Shared;
    ScratchDir Content;

    std::string LocalPath() const { return Settings.Inside("Dirvane.cfg"); }
    std::string SharedPath() const { return Shared.Inside("Team.cfg"); }

    // The local file as a redirection to the shared file.
    std::string Redirection() const { return Header + "RemotePath " + SharedPath() + "\r\nUseRemotePath\r\n"; }

    // A content directory made under the content folder; its path.
    std::string MakeContentDir(std::string_view name) const
    {
        const std::string path = Content.Inside(name);
        CreateDirectoryW(Wide(path).c_str(), nullptr);
        return path;
    }

    // dirvane with "--config" and the local file before the arguments.
    DirvaneRun Run(std::initializer_list<std::string> arguments) const
    {
        std::vector<std::string> all = {"--config", LocalPath()};
        all.insert(all.end(), arguments);
        return RunDirvane(all);
    }
};
