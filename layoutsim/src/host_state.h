// The inside of a Host: everything the plug-in's calls and the user's
// actions work on.  The C entry points reach it through activeHost().
#ifndef LAYOUTSIM_HOST_STATE_H
#define LAYOUTSIM_HOST_STATE_H

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "era.h"
#include "font.h"
#include "host_master.h"
#include "layout/host_interface.h"
#include "layoutsim/host.h"
#include "module_time.h"
#include "panel_model.h"
#include "transcript.h"
#include "ui_thread.h"

namespace layoutsim {

struct HostState {
    explicit HostState(HostOptions hostOptions);

    HostOptions options;
    uint32_t productWord = 0;
    const Font &font;
    Transcript transcript;
    UiThread ui;
    ModuleTime moduleTime;

    std::optional<std::string> settingsDir;
    std::optional<std::string> contentDir;
    std::vector<std::string> commands;
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> fileAnswers;  // nullopt: cancel
    // The records and tables the plug-in gets, each of the largest size with
    // only the era's entries filled; writable, like the host's own.
    LayoutGenericExtended generic{};
    MessageServicesExtended messageServices{};
    PanelServices2020 panelTable{};
    PanelServices &panelServices = panelTable.base.base;
    DrawServices drawServices{};
    // The directory names given to the plug-in, by directory type.
    std::map<std::string, std::string> directoryTexts;

    std::vector<std::unique_ptr<HostPanel>> panels;
    std::map<ControlID, HostControl *> liveControls;
    // The controls of destroyed panels stay in memory, so that a plug-in that
    // calls through a stale record reaches the host's checks.
    std::vector<std::unique_ptr<HostControl>> retiredControls;
    int openCounter = 0;
    // Counts what may change a panel's picture: the plug-in's calls that make,
    // set, open, close or wait (its own code ran before each), and the user's
    // actions.  A panel drawn since the last change is not drawn again.
    std::uint64_t changes = 0;
    void changed() { ++changes; }
    // True while a user action's callbacks run: the canvases then also keep
    // what is drawn into them in their action records.
    bool actionRunning = false;

    void *moduleHandle = nullptr;  // HMODULE of a loaded module
    const ModuleDescriptor *descriptor = nullptr;
    void *serverData = nullptr;
    bool started = false;
    bool resultReported = false;
    int result = 0;

    // Masters in the order they were added; a destroyed one stays, not live,
    // so that an event going round them never loses its place.
    std::vector<std::unique_ptr<HostMaster>> masters;
    std::optional<std::string> scene;  // the loaded scene's path
    // The scene record "LW Scene Info" gives, of the era's size, and the
    // texts its first two fields point to.
    std::vector<double> sceneInfoRecord;
    std::string sceneInfoName, sceneInfoFile;
    // The host's calls into the plug-in now running, and the scenes asked
    // for (with loadLater) that wait until none runs.
    int pluginCalls = 0;
    std::deque<std::string> laterScenes;
    int nestedLoads = 0;

    // A text from the plug-in, in the era's encoding, as UTF-8.  In a UTF-8
    // era a text that is not UTF-8 is reported ("error: OPERATION: ...") and
    // each bad byte becomes U+FFFD.  Null gives "".
    std::string fromPlugin(const char *text, const char *operation);
    // A UTF-8 text in the era's encoding, as the plug-in gets it.
    std::string toPlugin(const std::string &text) const;

    // The module's server of that name (and class, unless null) that can be
    // activated; null when there is none.
    const ServerRecord *findServer(const std::string &name, const char *className) const;

    // Empties the panel services' slots that belong to the plug-in (user
    // data, lookup function), so that each run starts clean.
    void clearPluginSlots();

    // Handles from the plug-in: valid ones, or an "error: ..." report and null.
    HostPanel *checkPanel(PanelID panel, const char *operation);
    HostControl *checkControl(ControlID control, const char *operation);

    bool isLive(const HostPanel *panel) const;
    HostPanel *topPanel();
    std::vector<HostPanel *> openPanels();  // bottom to top

    void openPanel(HostPanel &panel);
    void closePanel(HostPanel &panel);
    // One turn of the UI loop: redraws the open panels, lets the user act and
    // runs the action.
    void handleOneAction();
    // Runs the panel's modal loop on the UI thread until it is closed or destroyed.
    void runModalLoop(HostPanel *panel);
    void destroyPanel(HostPanel &panel);

    // Draws the panel's picture anew: chrome, controls, user-draw callbacks.
    void redraw(HostPanel &panel);
    // Clears a canvas's record and calls its user-draw callback.
    void drawCanvas(HostControl &canvas, int mode);
    void redrawOpenPanels();
    // A user action starts: empties every canvas's action record and records
    // into them until endAction().
    void beginAction();
    void endAction();
    // Guards a C entry point: its time is the host's, and an exception never
    // crosses the host boundary.
    void guarded(const char *operation, const std::function<void()> &body);
    // Calls the module's code (its activation, a callback); its time is the module's.
    template <typename Function, typename... Arguments>
    auto callModule(Function function, Arguments... arguments)
    {
        const ModuleTime::Turn turn = moduleTime.inModule();
        return function(arguments...);
    }
    // Runs the body as one call into the plug-in: the scenes asked for
    // meanwhile with loadLater are loaded once the outermost such call ends.
    template <typename Body>
    void asPluginCall(Body body)
    {
        ++pluginCalls;
        body();
        if (--pluginCalls == 0)
            loadLaterScenes();
    }

    // Masters: activation and instance, the events, the end of instances.
    bool addMaster(const ServerRecord &server);
    void sendEvent(int eventCode, const std::string &data);
    void destroyMasters(bool sceneOnly);
    // Layout's Load Scene: clears the old scene, loads PATH, with the events.
    void loadScene(const std::string &path);
    // A LoadScene command: loads at once, or later with loadLater while a
    // call into the plug-in runs.
    void askForScene(const std::string &path);
    void loadLaterScenes();
    // The scene record, its texts pointing at the loaded scene.
    SceneInfo *sceneInfo();

    // A drawing operation of the plug-in at panel coordinates (x, y).
    void recordDrawing(HostPanel &panel, int x, int y, const std::function<void(DrawingRecord &)> &add);
};

HostState *activeHost();
void setActiveHost(HostState *host);

// The frame of a C entry point that works on a panel (or control) handle:
// runs the body guarded, with the live host and the checked handle; does
// nothing when there is no host, and reports a bad handle.
template <typename Body>
void withPanel(PanelID id, const char *operation, Body body)
{
    if (HostState *host = activeHost())
        host->guarded(operation, [&] {
            if (HostPanel *panel = host->checkPanel(id, operation))
                body(host, panel);
        });
}

template <typename Body>
void withControl(ControlID id, const char *operation, Body body)
{
    if (HostState *host = activeHost())
        host->guarded(operation, [&] {
            if (HostControl *control = host->checkControl(id, operation))
                body(host, control);
        });
}

// The tables the plug-in looks up, and the record handed to its activation,
// with the entries of the host's era.
PanelServices2020 panelServicesTable(const EraTraits &era);  // drawFuncs still null
DrawServices drawServicesTable();
MessageServicesExtended messageServicesTable(const EraTraits &era);
LayoutGenericExtended genericRecord(HostState &host, const EraTraits &era);
void *HOST_CALL lookupGlobal(const char *name, int useMode);
// The Layout commands by text, as the generic record and a master's access
// record give them; data must be the host's pointer.
int HOST_CALL evaluateCommand(void *data, const char *command);
int HOST_CALL fileRequest(int version, FileRequestLocal *local);
// "System ID": the word of an ordinary Layout or of a render node.
uint32_t systemWordOf(const HostOptions &options);
uint32_t productWordOf(const HostOptions &options);

// Reports a call of an entry layoutsim does not serve:
// "error: the plug-in called the TABLE's ENTRY, which layoutsim does not serve".
void notServed(const char *table, const char *entry);

}  // namespace layoutsim

#endif
