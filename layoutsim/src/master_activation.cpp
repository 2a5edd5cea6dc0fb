// Masters come and go: the activation with the era's master version, the
// checks of the record the plug-in filled, the instance's creation, and its
// destruction at a scene clear (scene masters) or at the host's end.
#include <cstdio>

#include "era.h"
#include "host_state.h"

namespace layoutsim {

namespace {

// The checks of the filled record; each failure is one error line.
bool recordIsSound(HostState &host, const HostMaster &master, int result)
{
    const std::string who = "master " + master.server + ": ";
    if (result != ACTIVATE_OK) {
        host.transcript.error(who + "the activation gave " + std::to_string(result));
        return false;
    }
    if (master.wrotePastRecord()) {
        host.transcript.error(who + "the plug-in wrote past the master record");
        return false;
    }
    bool sound = true;
    const MasterHandler &record = master.frame.record;
    if (record.type != MASTER_TYPE_SCENE && record.type != MASTER_TYPE_LAYOUT) {
        host.transcript.error(who + "type " + std::to_string(record.type) + " is neither 0 (scene) nor 1 (Layout)");
        sound = false;
    }
    for (auto [missing, name] : {std::pair{!record.event, "event"}, std::pair{!master.instance.create, "create"},
                                 std::pair{!record.flags, "flags"}})
        if (missing) {
            host.transcript.error(who + "null " + name + " function");
            sound = false;
        }
    return sound;
}

// Creates the instance and reads its flags; false (with an error line) when
// creation fails or the flags hold bits no Layout knows.
bool createInstance(HostState &host, HostMaster &master)
{
    const std::string who = "master " + master.server + ": ";
    HostError error = nullptr;
    // Layout does not say what the context is; a master treats it as opaque.
    master.created = host.callModule(master.instance.create, master.instance.priv, nullptr, &error);
    if (error || !master.created) {
        host.transcript.error(who + "create failed" + (error ? ": " + host.fromPlugin(error, "create") : ""));
        return false;
    }
    master.flags = host.callModule(master.frame.record.flags, master.created);
    if (master.flags & ~static_cast<unsigned int>(MASTER_FLAGS_KNOWN)) {
        char flags[16];
        std::snprintf(flags, sizeof flags, "0x%X", master.flags);
        host.transcript.error(who + "flags " + flags + " hold unknown bits");
        return false;
    }
    return true;
}

void destroyInstance(HostState &host, HostMaster &master)
{
    if (master.created && master.instance.destroy)
        host.callModule(master.instance.destroy, master.created);
    master.created = nullptr;
    master.live = false;
}

}  // namespace

bool HostState::addMaster(const ServerRecord &server)
{
    masters.push_back(std::make_unique<HostMaster>(server.serverName));
    HostMaster &master = *masters.back();
    master.prepare();
    const int result = callModule(server.activate, traitsOf(options.era).masterVersion, &lookupGlobal,
                                  static_cast<void *>(&master.frame.record), serverData);
    if (!recordIsSound(*this, master, result))
        return false;
    if (!createInstance(*this, master)) {
        destroyInstance(*this, master);
        return false;
    }
    master.live = true;
    transcript.add("master: " + master.server);
    return true;
}

void HostState::destroyMasters(bool sceneOnly)
{
    for (std::size_t index = 0; index < masters.size(); ++index) {
        HostMaster &master = *masters[index];
        if (master.live && !(sceneOnly && master.layoutLevel()))
            destroyInstance(*this, master);
    }
}

bool Host::addMaster(const std::string &server)
{
    const ServerRecord *record = state_->findServer(server, HOST_MASTER_CLASS);
    if (!record) {
        reportError("no master \"" + server + "\" in the module");
        return false;
    }
    HostState &host = *state_;
    bool added = false;
    host.ui.run([&] {
        host.guarded("master", [&] {
            host.asPluginCall([&] { added = host.addMaster(*record); });
        });
    });
    return added;
}

}  // namespace layoutsim
