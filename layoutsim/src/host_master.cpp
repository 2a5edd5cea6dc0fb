/*
 * Prepares the records handed to a master's activation and answers how the host treats that
 * master. prepare() must run first: until it lays down the guard pattern, the guard bytes are zero
 * and wrotePastRecord() answers true.
 */
#include "host_master.h"

#include <algorithm>
#include <iterator>

namespace layoutsim {

HostMaster::HostMaster(std::string serverName) : server(std::move(serverName)) {}

void HostMaster::prepare()
{
    instance = {};
    items = {};
    frame.record = {};
    frame.record.inst = &instance;
    frame.record.item = &items;
    std::fill(std::begin(frame.guard), std::end(frame.guard), kGuardPattern);
}

bool HostMaster::wrotePastRecord() const
{
    return std::any_of(std::begin(frame.guard), std::end(frame.guard),
                       [](unsigned char byte) { return byte != kGuardPattern; });
}

bool HostMaster::layoutLevel() const
{
    return frame.record.type == MASTER_TYPE_LAYOUT && (flags & MASTER_FLAG_LAYOUT);
}

bool HostMaster::hears(int eventCode) const
{
    // Without layoutLevel() this event stays unheard, even with the notifications flag set.
    if (eventCode == EVENT_NOTIFY_SCENE_CLEAR_COMPLETE && !layoutLevel())
        return false;
    // The codes from 0x100 on are notifications, heard only when asked for.
    return eventCode < 0x100 || (flags & MASTER_FLAG_NOTIFICATIONS);
}

}  // namespace layoutsim
