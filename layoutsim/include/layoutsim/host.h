// layoutsim's host: it plays Layout for one plug-in module.  It serves the
// module's lookups (messages, directories, panels, product word), runs the
// server's activation on its own UI thread and lets a user (a test or the
// script reader) act on the open panels, one action at a time.
//
// Threading: the activation and every plug-in callback run on the UI thread.
// A user action is posted to that thread; the caller blocks until the UI
// thread is idle again (waiting in a modal loop for the next action) or the
// activation has returned.  Exactly one thread runs at a time.
//
// Masters (servers of the class "MasterHandler") are added alongside, each
// with an instance that hears the scene's events until the host ends (a
// scene master only until the scene is cleared).
//
// Only one Host exists at a time: the plug-in's lookup function and panel
// services are plain C functions that reach the live Host.
#ifndef LAYOUTSIM_HOST_H
#define LAYOUTSIM_HOST_H

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/host_interface.h"
#include "layoutsim/views.h"

namespace layoutsim {

// The Layout whose interface the host serves: the generic-command version
// it activates with, the global names and tables, the product word and the
// encoding of texts (docs/layoutsim.md has the table).  Layout96 is the
// interface of Layout 6 to 9.6.
enum class Era { Layout96, Layout2015, Layout2018, Layout2020, Layout2025 };

// "9.6", "2015", "2018", "2020", "2025"; nullopt for any other name.
std::optional<Era> eraNamed(const std::string &name);
const char *eraName(Era era);

// What evaluate does with "ContentDirectory PATH": switch the content
// directory and give 1; refuse it (0, nothing changes); or accept it (1)
// and leave the content directory as it was.
enum class ContentCommand { Follow, Refuse, Ignore };

struct HostOptions {
    Era era = Era::Layout96;
    // A later era also answers the older global names, with its own tables.
    bool answerOlderNames = false;
    // When the activation answers "bad version", activate again with each
    // lower version down to 2, as Layout 9.6 documents.
    bool stepDown = false;
    ContentCommand contentCommand = ContentCommand::Follow;
    // Texts are UTF-8; the host converts them to the era's encoding for the plug-in.
    std::optional<std::string> settingsDir;  // Windows paths; absent = none
    std::optional<std::string> contentDir;
    std::string hostVersion = "6.5";  // gives the product word of era 9.6
    std::string failPanelPrefix;      // refuse panels whose title starts with it; empty = never
    int screenWidth = 1600;
    int screenHeight = 1200;
    int textHeight = 15;  // the text height the display metrics report
    std::string fontPath;  // empty = the built-in default font file
    // A render node: "System ID" says so, and every command the plug-in
    // evaluates is refused.
    bool renderNode = false;
    // A LoadScene the plug-in evaluates loads once the running activation or
    // event has returned, instead of at once inside the evaluate.
    bool loadLater = false;
};

// The user's answers to message-box questions, queued in order.  Each box
// maps them to its own buttons (docs/layoutsim.md has the table): an answer
// the box has no button for falls to the nearest one, ok to Yes, no to
// Cancel, all to Yes or OK.
enum class Answer { Ok, Cancel, Yes, No, YesToAll };

// The product word of a version text "MAJOR.MINOR" (e.g. "6.5"); nullopt if malformed.
std::optional<uint32_t> productWordOf(const std::string &version);

struct HostState;

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    // The module: a DLL exporting _mod_descrip, or a descriptor linked in.
    bool load(const std::string &path, std::string &error);
    bool attach(const ModuleDescriptor *descriptor, std::string &error);
    std::vector<std::string> serverNames() const;

    // Runs the server's activation on the UI thread; returns once the
    // activation returned or waits for the user.  False for an unknown server.
    // The first version tried is the era's unless one is given.
    bool start(const std::string &server, std::optional<int> interfaceVersion = std::nullopt);
    bool finished() const;
    int result() const;
    // Closes the open panels as a user would, waits for the activation to
    // return and appends "result: N".  Returns the result code.
    int finishRun();

    // Runs code on the UI thread while it is idle (directly when no UI loop waits).
    void onUiThread(const std::function<void()> &work);

    // User actions on the topmost open panel.  A control reference is a label
    // or "#N".  An action that cannot act reports "error: ..." and returns false.
    bool click(const std::string &control);
    bool type(const std::string &control, const std::string &text);
    bool choose(const std::string &control, int index);
    bool select(const std::string &control, int row);
    bool key(unsigned short code);  // for the panel's user-keys callback
    bool close();
    bool movePanel(int x, int y);
    void answer(Answer answer);  // queued for the next question
    void answer(bool ok) { answer(ok ? Answer::Ok : Answer::Cancel); }
    bool setEnv(const std::string &name, const std::string &value);
    bool unsetEnv(const std::string &name);
    // The file the user picks in the next file request; nullopt cancels it.
    // Queued in order, as answers are.
    void fileAnswer(std::optional<std::string> path);

    // Activates the module's master SERVER and creates its instance; false
    // (with "error: ..." lines) when there is none or it fails a check.
    bool addMaster(const std::string &server);
    // The user loads the scene PATH: its clear and load events go to the masters.
    void loadScene(const std::string &path);

    // Queries.
    const std::vector<std::string> &transcript() const;
    void setTranscriptSink(std::function<void(const std::string &)> sink);
    void report(const std::string &line);  // appends a transcript line
    void reportError(const std::string &what);  // "error: what", marks the run failed
    // The user's mistake (a command that cannot act): "error: what", marking
    // the run failed unless the host forgives mistakes (the prompt does).
    void reportMistake(const std::string &what);
    void forgiveMistakes();
    std::vector<std::string> commands() const;
    std::optional<std::string> contentDir() const;
    std::optional<std::string> scene() const;  // the loaded scene's path; nullopt before any
    std::optional<PanelView> topPanel();
    std::vector<PanelView> panels();  // open panels, bottom to top
    std::optional<ControlView> control(const std::string &reference);  // on the topmost panel
    std::string show();                        // the text of the script's "show"
    bool snapshot(const std::string &pngPath);  // the topmost panel's picture
    // The colour shown at panel coordinates (x, y) of the topmost panel; nullopt
    // without an open panel or outside its picture.
    std::optional<Colour> colourAt(int x, int y);
    bool failed() const;
    // Milliseconds the module's own code has run in this host: its
    // activations and the callbacks the host made into it, less the host's
    // services they called.  The rest of an activation's time is the host's.
    double moduleMilliseconds() const;

    // The services as a plug-in sees them, for tests that call them directly.
    HostLookupFunc lookup() const;
    LayoutGeneric *generic();
    PanelServices *panelServices();

private:
    std::unique_ptr<HostState> state_;
};

}  // namespace layoutsim

#endif
