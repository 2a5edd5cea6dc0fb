// A master the host added: the records it handed to the master's
// activation, the instance the plug-in created and what its flags say.
#ifndef LAYOUTSIM_HOST_MASTER_H
#define LAYOUTSIM_HOST_MASTER_H

#include <string>

#include "layout/host_interface.h"

namespace layoutsim {

struct HostMaster {
    // Bytes after the master record that a plug-in built with a larger
    // record would write into; they must keep their pattern.
    static constexpr int kGuardBytes = 64;
    static constexpr unsigned char kGuardPattern = 0xA5;

    explicit HostMaster(std::string serverName);

    // The record as the host hands it over: inst and item point to the
    // host's own records, the rest is empty.
    void prepare();
    bool wrotePastRecord() const;
    // Layout keeps a master over scene clears when it asks for the Layout
    // type and its flags allow it.
    bool layoutLevel() const;
    bool hears(int eventCode) const;

    std::string server;
    InstanceFuncs instance{};
    ItemFuncs items{};
    struct {
        MasterHandler record;
        unsigned char guard[kGuardBytes];
    } frame{};
    MasterInstance created = nullptr;
    unsigned int flags = 0;
    bool live = false;
};

}  // namespace layoutsim

#endif
