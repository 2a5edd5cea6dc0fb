/*
 * Ties a simulated host, a working folder and the plug-in's state to one test object's lifetime.
 * Construction enters the folder before attaching the module; later calls go through the same
 * host, with catalogue changes made on its UI thread. Destruction ends an unfinished activation,
 * then restores the folder. The current folder belongs to the whole process, so overlapping
 * sessions would disturb each other.
 */
#include "support/dirvane_session.h"
#include "support/host_messages.h"
#include "support/wide_text.h"

#include "core/catalogue/catalogue.h"
#include "plugin/state/plugin_state.h"

#include <gtest/gtest.h>

#include <memory>

#include <windows.h>

extern "C" const ModuleDescriptor _mod_descrip;

DirvaneSession::DirvaneSession(layoutsim::HostOptions options, const std::string &workingFolder)
    : ownFolder_(workingFolder.empty() ? std::make_unique<ScratchDir>() : nullptr), host_(std::move(options))
{
    const std::string &folder = ownFolder_ ? ownFolder_->Path() : workingFolder;
    // The first call returns the size with the terminating null, the second the length without it:
    // for C:\T that is 5, then 4, so the second resize drops the null.
    previousFolder_.resize(GetCurrentDirectoryW(0, nullptr));
    previousFolder_.resize(GetCurrentDirectoryW(static_cast<DWORD>(previousFolder_.size()), previousFolder_.data()));
    if (!SetCurrentDirectoryW(Wide(folder).c_str()))
        ADD_FAILURE() << "cannot work in " << folder;
    std::string error;
    if (!host_.attach(&_mod_descrip, error))
        ADD_FAILURE() << "cannot attach the module: " << error;
}

DirvaneSession::~DirvaneSession()
{
    if (!finished_)
        Finish();
    // Comes before the members go: Windows does not remove a scratch folder that is still the
    // current one.
    SetCurrentDirectoryW(previousFolder_.c_str());
}

void DirvaneSession::Start(const std::string &server)
{
    finished_ = false;
    if (!host_.start(server))
        ADD_FAILURE() << "cannot start " << server;
}

void DirvaneSession::AddEntries(const std::vector<TestEntry> &entries)
{
    host_.onUiThread([&] {
        PluginState &state = *ActiveState;
        for (const TestEntry &fields : entries) {
            auto entry = std::make_unique<ContentDirEntry>();
            SetString(entry->Name, fields.Name);
            entry->Mode = fields.Mode;
            SetString(entry->Path, fields.Path);
            SetString(entry->EnvVar, fields.EnvVar);
            entry->Exists = fields.Exists;
            AppendEntry(state.Entries, std::move(entry));
        }
        DrawControl(state, state.AvailableContentDirs, DRAW_REFRESH);
    });
}

void DirvaneSession::SetQuickIndex(int index)
{
    host_.onUiThread([&] { ActiveState->QuickIndex = index; });
}

layoutsim::ControlView DirvaneSession::Control(const std::string &reference)
{
    std::optional<layoutsim::ControlView> view = host_.control(reference);
    if (!view) {
        ADD_FAILURE() << "no control " << reference;
        return {};
    }
    return *view;
}

std::vector<std::string> DirvaneSession::Messages() const
{
    return MessagesShown(host_);
}

int DirvaneSession::Finish()
{
    // Set here so that the destructor does not finish a second time; Start clears it for another
    // activation.
    finished_ = true;
    return host_.finishRun();
}
