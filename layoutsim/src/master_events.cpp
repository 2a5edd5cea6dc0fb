// Events to the masters: each live master that hears the code gets it with
// an access record whose evaluate is the generic record's; lookup and
// execute are not served.
#include "host_state.h"
#include "unserved_commands.h"

namespace layoutsim {

void HostState::sendEvent(int eventCode, const std::string &data)
{
    // The event's text is the host's, in the era's encoding, for the call only.
    std::string text = toPlugin(data);
    // By index: a master's event may add a scene whose clear ends other masters.
    for (std::size_t index = 0; index < masters.size(); ++index) {
        HostMaster &master = *masters[index];
        if (!master.live || !master.hears(eventCode))
            continue;
        const MasterAccess access{eventCode, text.data(), this, &unservedLookup<kMasterAccessRecord>,
                                  &unservedExecute<kMasterAccessRecord>, &evaluateCommand};
        asPluginCall([&] { callModule(master.frame.record.event, master.created, &access); });
    }
}

}  // namespace layoutsim
