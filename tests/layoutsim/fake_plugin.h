// A plug-in defined inside the tests: one server whose activation runs the
// test's code with the host's services at hand, two masters the test sets
// up, and small helpers that call the panel services the way a plug-in does.
#ifndef LAYOUTSIM_TESTS_FAKE_PLUGIN_H
#define LAYOUTSIM_TESTS_FAKE_PLUGIN_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/host_interface.h"
#include "layoutsim/host.h"

namespace layoutsim_test {

// What the activation was handed, looked up as a plug-in does.
struct PluginSide {
    int version = 0;
    HostLookupFunc lookup = nullptr;
    LayoutGeneric *generic = nullptr;
    PanelServices *panels = nullptr;
    const MessageServices *messages = nullptr;
    DirectoryInfoFunc directory = nullptr;
    // The names that answered, asked for newest first.
    std::string panelsName, messagesName, directoryName;

    // Panel and control calls.
    PanelID create(const char *title) const { return panels->create(title, nullptr); }
    ControlID add(PanelID panel, const char *type, ControlDesc desc, const char *label) const;
    ControlID addButton(PanelID panel, const char *label, int width = 80, int height = 0) const;
    ControlID addText(PanelID panel, const char *type, const char *label, int characters) const;
    void draw(ControlID control, int mode) const;
    int get(ControlID control, int attribute) const;
    void set(ControlID control, int attribute, int value) const;
    std::string text(ControlID control, int bufferLength = 512) const;
    void setText(ControlID control, const std::string &text) const;
    void *pointer(ControlID control, int attribute) const;
    void setPointer(ControlID control, int attribute, void *pointer) const;
    void onEvent(ControlID control, ControlEventFunc event) const
    {
        setPointer(control, CTL_USER_EVENT, (void *)event);
    }
    int panelGet(PanelID panel, int attribute) const;
    void panelSet(PanelID panel, int attribute, int value) const;
    void panelSetPointer(PanelID panel, int attribute, void *pointer) const { panels->set(panel, attribute, pointer); }
};

// The body of the one server, "Test_Server"; its result is the activation's.
using ServerBody = std::function<int(PluginSide &)>;

// The running plug-in side, reachable from plain C callbacks.
PluginSide &plugin();

// What the master servers "Test_Master_A" and "Test_Master_B" put into the
// record and do.  By default a Layout master that hears notifications.
struct MasterSetup {
    int result = ACTIVATE_OK;
    int type = MASTER_TYPE_LAYOUT;
    unsigned int flags = MASTER_FLAG_LAYOUT | MASTER_FLAG_NOTIFICATIONS;
    bool nullCreate = false, nullEvent = false;
    bool createNothing = false;         // create gives no instance, and no error
    const char *createError = nullptr;  // create fails with this text
    int bytesPastRecord = 0;            // written after the record, as from a larger one
    std::function<void(const MasterAccess &)> onEvent;  // runs in each event, after it is logged
};

// The setup of master 'A' or 'B'.
MasterSetup &masterSetup(char master);
// What the masters did, in order: "A version 4", "A create", "A destroy",
// "A event 0x115 C:\x.lws" (the text only for the scene events).  The
// tests' own code may add lines to show where it ran.
std::vector<std::string> &masterLog();

class HostTest : public ::testing::Test {
protected:
    // Makes the host, attaches the fake module and starts its server.
    void start(ServerBody body, layoutsim::HostOptions options = {});
    // A host whose module is attached but not started, and the start.
    layoutsim::Host &makeHost(layoutsim::HostOptions options = {});
    void run(ServerBody body, std::optional<int> interfaceVersion = std::nullopt);
    // Ends the host (its masters are destroyed) and forgets the masters' setups and log.
    void TearDown() override;

    std::unique_ptr<layoutsim::Host> host;
};

}  // namespace layoutsim_test

#endif
