/*
 * Holds the state behind a running host and the rules by which the plug-in's calls and the user's
 * actions change it. For a call on a handle, guarded() turns exceptions into transcript errors,
 * and checkPanel() or checkControl() turns the handle into a live object or null. User actions
 * come from waitForAction(), one a turn, and a modal loop repeats such turns while its panel stays
 * open. A callback may close or destroy the panel being worked on, so openPanel() and
 * destroyPanel() ask isLive() again after the open, activate and close callbacks.
 */
#include "host_state.h"

#include <algorithm>

#include "host_geometry.h"
#include "text_encoding.h"

#ifndef LAYOUTSIM_DEFAULT_FONT
#define LAYOUTSIM_DEFAULT_FONT "Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf"
#endif

namespace layoutsim {

namespace {
HostState *g_activeHost = nullptr;

std::string fontPathOf(const HostOptions &options)
{
    return options.fontPath.empty() ? LAYOUTSIM_DEFAULT_FONT : options.fontPath;
}
}  // namespace

HostState *activeHost()
{
    return g_activeHost;
}

void setActiveHost(HostState *host)
{
    g_activeHost = host;
}

// The class declares options first, so it is filled before font, settingsDir and contentDir read
// it; hostOptions has already been moved from by then.
HostState::HostState(HostOptions hostOptions)
    : options(std::move(hostOptions)), font(sharedFont(fontPathOf(options))),
      settingsDir(options.settingsDir), contentDir(options.contentDir)
{
    const EraTraits &era = traitsOf(options.era);
    productWord = productWordOf(options);
    generic = genericRecord(*this, era);
    messageServices = messageServicesTable(era);
    panelTable = panelServicesTable(era);
    drawServices = drawServicesTable();
    // panelServices refers into panelTable, so this pointer must be set after the table is
    // assigned, which would overwrite it.
    panelServices.drawFuncs = &drawServices;
    if (!font.ok())
        transcript.error("cannot read the font " + fontPathOf(options));
}

std::string HostState::fromPlugin(const char *text, const char *operation)
{
    if (!text)
        return "";
    if (!traitsOf(options.era).utf8)
        return ansiToUtf8(text);
    if (isValidUtf8(text))
        return text;
    std::string repaired = repairedUtf8(text);
    transcript.error(std::string(operation) + ": a text that is not UTF-8: \"" + repaired + "\"");
    return repaired;
}

std::string HostState::toPlugin(const std::string &text) const
{
    return traitsOf(options.era).utf8 ? text : utf8ToAnsi(text);
}

void notServed(const char *table, const char *entry)
{
    if (HostState *host = activeHost())
        host->guarded(entry, [&] {
            host->transcript.error(std::string("the plug-in called the ") + table + "'s " + entry +
                                   ", which layoutsim does not serve");
        });
}

const ServerRecord *HostState::findServer(const std::string &name, const char *className) const
{
    // The search goes on after a match, so of two servers with the same name and class the later
    // one is returned. A record with a null serverName ends the array.
    const ServerRecord *found = nullptr;
    if (descriptor)
        for (const ServerRecord *each = descriptor->servers; each && each->serverName; ++each)
            if (name == each->serverName && each->activate &&
                (!className || (each->className && std::string(className) == each->className)))
                found = each;
    return found;
}

void HostState::clearPluginSlots()
{
    panelServices.userData = nullptr;
    panelServices.globalFun = nullptr;
}

HostPanel *HostState::checkPanel(PanelID panel, const char *operation)
{
    if (isLive(panel))
        return panel;
    transcript.error(std::string(operation) + ": " + (panel ? "unknown panel handle" : "null panel"));
    return nullptr;
}

HostControl *HostState::checkControl(ControlID control, const char *operation)
{
    auto live = liveControls.find(control);
    if (live != liveControls.end())
        return live->second;
    // Retired controls keep their memory, so no new control can get the address of an old one, and
    // a stale handle can be told from a foreign pointer.
    bool retired = std::any_of(retiredControls.begin(), retiredControls.end(),
                               [control](const auto &owned) { return &owned->record == control; });
    transcript.error(std::string(operation) + ": " +
                     (!control ? "null control"
                      : retired ? "the control's panel was destroyed"
                                : "not a control record of the host"));
    return nullptr;
}

std::vector<HostPanel *> HostState::openPanels()
{
    std::vector<HostPanel *> open;
    for (const auto &panel : panels)
        if (panel->open)
            open.push_back(panel.get());
    // openOrder grows with each opening, so the panel opened last comes last, and topPanel() takes
    // it from the back.
    std::sort(open.begin(), open.end(), [](const HostPanel *a, const HostPanel *b) { return a->openOrder < b->openOrder; });
    return open;
}

HostPanel *HostState::topPanel()
{
    auto open = openPanels();
    return open.empty() ? nullptr : open.back();
}

void HostState::openPanel(HostPanel &panel)
{
    // A panel placed by nobody opens centred on the screen.
    if (!panel.x)
        panel.x = (options.screenWidth - panelWidth(panel, font)) / 2;
    // The test is for a missing position, not for zero: a panel placed at 0 stays there. With a
    // screen 1080 high and a panel 300 high, y becomes 390.
    if (!panel.y)
        panel.y = (options.screenHeight - panelHeight(panel, font)) / 2;
    changed();
    panel.open = true;
    panel.openOrder = ++openCounter;
    transcript.add("panel open: " + panel.title);
    redraw(panel);
    // Noted before the callbacks run, because afterwards the panel may be gone and its fields
    // unreadable.
    bool hooked = panel.userOpen || panel.userActivate;
    if (panel.userOpen)
        callModule(panel.userOpen, &panel, panel.userData);
    // Liveness is tested first, since panel.open may only be read while the panel exists.
    if (!isLive(&panel) || !panel.open)
        return;
    // The new panel is the active one.
    if (panel.userActivate)
        callModule(panel.userActivate, &panel, panel.userData);
    // The callbacks may have changed what the first drawing showed, so a hooked panel is drawn
    // once more.
    if (hooked && isLive(&panel))
        redraw(panel);
}

void HostState::closePanel(HostPanel &panel)
{
    if (!panel.open)
        return;
    changed();
    // This has to be asked while the panel still counts as open; topPanel() looks at open panels
    // only.
    bool wasTop = topPanel() == &panel;
    // Cleared before the close callback, so that a callback closing the same panel again returns
    // at the first test instead of recursing.
    panel.open = false;
    panel.picture.reset();
    transcript.add("panel close: " + panel.title);
    if (panel.userClose)
        callModule(panel.userClose, &panel, panel.userData);
    // The panel under a closed top panel becomes the active one.
    HostPanel *top = topPanel();
    if (wasTop && top && top->userActivate)
        callModule(top->userActivate, top, top->userData);
}

bool HostState::isLive(const HostPanel *panel) const
{
    // Compares addresses without following the pointer, so it may be asked about a panel that has
    // been destroyed.
    return std::any_of(panels.begin(), panels.end(), [panel](const auto &owned) { return owned.get() == panel; });
}

void HostState::destroyPanel(HostPanel &panel)
{
    closePanel(panel);
    if (!isLive(&panel))  // its close callback destroyed it already
        return;
    // The controls move out before the panel is erased, as erasing it would free them with it.
    // They leave liveControls at the same time, so checkControl() rejects their handles from now
    // on.
    for (auto &control : panel.controls) {
        liveControls.erase(&control->record);
        retiredControls.push_back(std::move(control));
    }
    std::erase_if(panels, [&panel](const auto &owned) { return owned.get() == &panel; });
}

void HostState::guarded(const char *operation, const std::function<void()> &body)
{
    const ModuleTime::Turn turn = moduleTime.inHost();
    try {
        body();
    } catch (const std::exception &failure) {
        transcript.error(std::string(operation) + ": " + failure.what());
    } catch (...) {
        transcript.error(std::string(operation) + ": unexpected failure");
    }
}

void HostState::handleOneAction()
{
    redrawOpenPanels();
    UiThread::Action action = ui.waitForAction();
    if (action)
        action();
}

void HostState::runModalLoop(HostPanel *panel)
{
    // The action may have closed or destroyed the panel, so both conditions are tested anew before
    // each turn, liveness first.
    while (isLive(panel) && panel->open)
        handleOneAction();
}

void HostState::redrawOpenPanels()
{
    for (HostPanel *panel : openPanels())
        if (!panel->picture || panel->drawnAtChange != changes)
            redraw(*panel);
}

void HostState::beginAction()
{
    // Counting the action as a change makes the next redrawOpenPanels() draw every open panel
    // again.
    changed();
    for (const auto &panel : panels)
        for (const auto &control : panel->controls)
            control->actionDrawing = {};
    actionRunning = true;
}

void HostState::endAction()
{
    actionRunning = false;
}

void HostState::recordDrawing(HostPanel &panel, int x, int y, const std::function<void(DrawingRecord &)> &add)
{
    // The panel's record gets each operation, a canvas's only if the operation's starting point
    // (x, y) lies in the canvas. A line that starts outside a canvas and crosses it is therefore
    // missing from that canvas's record. add may run several times for one operation.
    add(panel.drawing);
    for (const auto &control : panel.controls) {
        if (control->kind != ControlClass::Canvas || !controlRect(*control, font).contains(x, y))
            continue;
        add(control->drawing);
        if (actionRunning)
            add(control->actionDrawing);
    }
}

}  // namespace layoutsim
