// The Host's life: the module, the activation on the UI thread, its end.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "host_state.h"

namespace layoutsim {

namespace {
constexpr int kMaxUserCloses = 100;  // a plug-in that keeps opening panels is cut off here
}

// The global entry points, such as lookupGlobal, receive no host argument and find theirs through
// activeHost(), hence one at a time. The throw comes before anything is registered, so the
// existing Host stays active.
Host::Host(HostOptions options)
{
    if (activeHost())
        throw std::logic_error("layoutsim: only one Host may exist at a time");
    state_ = std::make_unique<HostState>(std::move(options));
    setActiveHost(state_.get());
}

// The order matters: the activation is brought to an end first, then masters are destroyed and the
// module is shut down while its code is still loaded. The active host is cleared last, so that
// calls the module makes while shutting down still find it.
Host::~Host()
{
    if (state_->started && !state_->ui.ended())
        finishRun();
    state_->guarded("master destroy", [this] { state_->destroyMasters(false); });
    if (state_->descriptor && state_->descriptor->shutdown)
        state_->descriptor->shutdown(state_->serverData);
    // Panels go before the library is freed, while any module addresses they hold are still
    // mapped.
    state_->panels.clear();
    // Only load() sets the handle. A descriptor given straight to attach() belongs to the caller
    // and must stay valid until the Host is gone.
    if (state_->moduleHandle)
        FreeLibrary(static_cast<HMODULE>(state_->moduleHandle));
    setActiveHost(nullptr);
}

bool Host::load(const std::string &path, std::string &error)
{
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) {
        error = "cannot load " + path + " (Windows error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    auto descriptor = reinterpret_cast<const ModuleDescriptor *>(GetProcAddress(module, "_mod_descrip"));
    if (!descriptor) {
        FreeLibrary(module);
        error = path + " exports no _mod_descrip: not a Layout plug-in module";
        return false;
    }
    // On failure the library is freed here and moduleHandle stays unset, so the destructor does
    // not free it a second time.
    if (!attach(descriptor, error)) {
        FreeLibrary(module);
        error = path + ": " + error;
        return false;
    }
    state_->moduleHandle = module;
    return true;
}

// Checks the sync word before it reads anything else from the descriptor. A refused descriptor is
// not stored, so the Host stays as it was.
bool Host::attach(const ModuleDescriptor *descriptor, std::string &error)
{
    if (!descriptor) {
        error = "no module descriptor";
        return false;
    }
    if (descriptor->syncWord != MODULE_SYNC_WORD) {
        char text[128];
        std::snprintf(text, sizeof text, "wrong sync word 0x%08X (a Layout plug-in module has 0x%08X)",
                      static_cast<unsigned>(descriptor->syncWord), static_cast<unsigned>(MODULE_SYNC_WORD));
        error = text;
        return false;
    }
    state_->descriptor = descriptor;
    state_->clearPluginSlots();
    // The startup function is optional. Without one serverData is null, and that null goes to the
    // activation and to shutdown.
    state_->serverData = descriptor->startup ? descriptor->startup() : nullptr;
    return true;
}

std::vector<std::string> Host::serverNames() const
{
    std::vector<std::string> names;
    // The server array has no count; a record with a null name ends it. With no module attached
    // the list is empty.
    if (state_->descriptor)
        for (const ServerRecord *server = state_->descriptor->servers; server && server->serverName; ++server)
            names.emplace_back(server->serverName);
    return names;
}

// True means that the activation was launched, not that it succeeded; its outcome comes from
// finished() and result(). A Host runs one activation in its life, since started is never reset
// here.
bool Host::start(const std::string &server, std::optional<int> interfaceVersion)
{
    const ServerRecord *record = state_->findServer(server, nullptr);
    if (!record) {
        reportError("no server \"" + server + "\" in the module");
        return false;
    }
    if (state_->started) {
        reportError("a server was already started");
        return false;
    }
    state_->started = true;
    state_->clearPluginSlots();
    HostState *host = state_.get();
    ActivateFunc activate = record->activate;
    // The caller's version wins over the era's, which allows a server to be tried with a version
    // its era would not offer first.
    const int first = interfaceVersion.value_or(traitsOf(state_->options.era).genericVersion);
    state_->ui.start([host, activate, first] {
        host->guarded("activation", [&] {
            host->asPluginCall([&] {
                // Stepping down, a server that answers "bad version" is tried
                // with each lower version down to the oldest.
                for (int version = first;; --version) {
                    // Were first 5 and the oldest 3, a server refusing each version would be
                    // called with 5, 4 and 3, and the last refusal would stay as the result.
                    // Without stepDown the first answer is final.
                    host->result =
                        host->callModule(activate, version, &lookupGlobal, &host->generic, host->serverData);
                    if (host->result != ACTIVATE_BAD_VERSION || !host->options.stepDown ||
                        version <= GENERIC_VERSION_OLDEST)
                        break;
                    // The next attempt starts from cleared slots, just as the first one did.
                    host->clearPluginSlots();
                }
            });
        });
    });
    return true;
}

bool Host::finished() const
{
    return state_->started && state_->ui.ended();
}

int Host::result() const
{
    return state_->result;
}

// Plays the user closing panels until the activation returns, then writes the result line once.
// Later calls, the destructor's included, just return the stored result.
int Host::finishRun()
{
    if (!state_->started || state_->resultReported)
        return state_->result;
    // Each pass closes once, and only while the UI thread is waiting. The loop also stops at the
    // limit, so a plug-in that reopens its panel after each close cannot hold it forever.
    for (int closes = 0; !state_->ui.ended() && state_->ui.waiting() && closes < kMaxUserCloses; ++closes)
        close();
    // Giving up leaves resultReported false, so a later call tries again with a fresh count of
    // closes.
    if (!state_->ui.ended()) {
        reportError("the activation keeps its panels open; given up");
        return state_->result;
    }
    // Panels may outlive the activation that opened them. They are closed before the result is
    // reported, so anything closing adds to the transcript precedes that line.
    for (HostPanel *panel : state_->openPanels())
        state_->closePanel(*panel);
    state_->resultReported = true;
    report("result: " + std::to_string(state_->result));
    return state_->result;
}

void Host::onUiThread(const std::function<void()> &work)
{
    state_->ui.run(work);
}

const std::vector<std::string> &Host::transcript() const
{
    return state_->transcript.lines();
}

void Host::setTranscriptSink(std::function<void(const std::string &)> sink)
{
    state_->transcript.setSink(std::move(sink));
}

void Host::report(const std::string &line)
{
    state_->transcript.add(line);
}

void Host::reportError(const std::string &what)
{
    state_->transcript.error(what);
}

void Host::reportMistake(const std::string &what)
{
    state_->transcript.mistake(what);
}

void Host::forgiveMistakes()
{
    state_->transcript.forgiveMistakes();
}

bool Host::failed() const
{
    return state_->transcript.failed();
}

double Host::moduleMilliseconds() const
{
    return state_->moduleTime.milliseconds();
}

std::vector<std::string> Host::commands() const
{
    return state_->commands;
}

std::optional<std::string> Host::contentDir() const
{
    return state_->contentDir;
}

std::optional<std::string> Host::scene() const
{
    return state_->scene;
}

HostLookupFunc Host::lookup() const
{
    return &lookupGlobal;
}

// This is the leading part of the same record the activation is given, not a copy.
LayoutGeneric *Host::generic()
{
    return &state_->generic.base;
}

PanelServices *Host::panelServices()
{
    return &state_->panelServices;
}

}  // namespace layoutsim
