// A plug-in defined inside the tests: one server whose activation runs the
// test's code with the host's services at hand, and small helpers that call
// the panel services the way a plug-in does.
#ifndef LAYOUTSIM_TESTS_FAKE_PLUGIN_H
#define LAYOUTSIM_TESTS_FAKE_PLUGIN_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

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

class HostTest : public ::testing::Test {
protected:
    // Makes the host, attaches the fake module and starts its server.
    void start(ServerBody body, layoutsim::HostOptions options = {});
    // A host whose module is attached but not started, and the start.
    layoutsim::Host &makeHost(layoutsim::HostOptions options = {});
    void run(ServerBody body, std::optional<int> interfaceVersion = std::nullopt);
    void TearDown() override;

    std::unique_ptr<layoutsim::Host> host;
};

}  // namespace layoutsim_test

#endif
