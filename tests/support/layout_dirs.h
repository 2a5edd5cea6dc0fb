// A Layout with a fresh settings directory and a fresh folder for content
// directories, both scratch directories removed after the test.
#pragma once

#include "layoutsim/host.h"
#include "support/scratch_dir.h"

#include <optional>
#include <string>
#include <string_view>

class LayoutDirs {
public:
    ScratchDir Settings;
    ScratchDir Content;

    // Host options naming the settings directory and, when given, Layout's
    // current content directory.
    layoutsim::HostOptions Options(std::optional<std::string> contentDir = std::nullopt) const
    {
        layoutsim::HostOptions options;
        options.settingsDir = Settings.Path();
        options.contentDir = std::move(contentDir);
        return options;
    }

    // The local settings file, its bytes, and writing it.
    std::string ConfigPath() const { return Settings.Inside("Dirvane.cfg"); }
    std::optional<std::string> Config() const { return Settings.Read("Dirvane.cfg"); }
    bool WriteConfig(std::string_view bytes) const { return Settings.Write("Dirvane.cfg", bytes); }
};
