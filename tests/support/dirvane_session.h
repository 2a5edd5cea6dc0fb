// Runs the plug-in, linked into the test program, inside layoutsim: the test
// plays the user on the host's panels and reads what the user would see.
// While a session lasts, the process's current folder is the one given, or
// a scratch folder of the session's own, so that a relative path (the
// default shared file's) never leads out of the test's own folders.
#pragma once

#include "layoutsim/host.h"
#include "support/scratch_dir.h"

#include <memory>
#include <string>
#include <vector>

// An entry as a test describes it; null texts are absent.
struct TestEntry {
    const char *Name = nullptr;
    int Mode = 0;
    const char *Path = nullptr;
    const char *EnvVar = nullptr;
    bool Exists = false;
};

// Creation numbers of the main panel's unlabelled controls.
namespace main_panel {
inline constexpr const char *ContentPathInfo = "#2";
inline constexpr const char *EntryPathField = "#16";
inline constexpr const char *EntryModePopup = "#18";
inline constexpr const char *EnvVarField = "#19";
inline constexpr const char *EnvVarPopup = "#20";
inline constexpr const char *StatusLine = "#24";
} // namespace main_panel

class DirvaneSession {
public:
    explicit DirvaneSession(layoutsim::HostOptions options = {}, const std::string &workingFolder = {});
    ~DirvaneSession();

    layoutsim::Host &Host() { return host_; }

    // Starts a server of the module; returns once its panel waits for the
    // user or the activation has returned.
    void Start(const std::string &server = "KX-V_Dirvane");

    // Puts entries at the end of the catalogue through the plug-in's own
    // catalogue operations, as the settings reader would, and redraws the list.
    void AddEntries(const std::vector<TestEntry> &entries);

    // Sets the quick-switch mark.
    void SetQuickIndex(int index);

    // The control on the topmost panel; fails the test when there is none.
    layoutsim::ControlView Control(const std::string &reference);

    // The message boxes the user was shown so far, as transcript lines
    // ("message: LINE1 | LINE2"), in order.
    std::vector<std::string> Messages() const;

    // Closes what is open and waits for the activation; its result code.
    int Finish();

private:
    std::unique_ptr<ScratchDir> ownFolder_; // when no folder was given
    std::wstring previousFolder_;
    layoutsim::Host host_;
    bool finished_ = false;
};
