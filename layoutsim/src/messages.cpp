// The message boxes ("Info Messages 2" to "4"): notes print as transcript
// lines; questions take the user's queued answers.  The name request of the
// later eras is not served.
#include "host_state.h"

namespace layoutsim {

namespace {

// A note box: "KIND: LINE1 | LINE2" (" | LINE2" only with a second line).
void note(const char *kind, const char *line1, const char *line2)
{
    HostState *host = activeHost();
    if (!host)
        return;
    host->guarded(kind, [&] {
        std::string line = std::string(kind) + ": " + host->fromPlugin(line1, kind);
        if (line2 && *line2)
            line += " | " + host->fromPlugin(line2, kind);
        host->transcript.add(line);
    });
}

void HOST_CALL infoMessage(const char *line1, const char *line2)
{
    note("info", line1, line2);
}

void HOST_CALL errorMessage(const char *line1, const char *line2)
{
    note("message", line1, line2);
}

void HOST_CALL warningMessage(const char *line1, const char *line2)
{
    note("warning", line1, line2);
}

// What a box gives back for a queued answer, and the button's name.
struct Reply {
    int code;
    const char *button;
};

// Each box's replies, indexed by Answer: ok, cancel, yes, no, all.
using Replies = Reply[5];
constexpr Replies kOkCancel = {{1, "OK"}, {0, "Cancel"}, {1, "OK"}, {0, "Cancel"}, {1, "OK"}};
constexpr Replies kYesNo = {{1, "Yes"}, {0, "No"}, {1, "Yes"}, {0, "No"}, {1, "Yes"}};
constexpr Replies kYesNoCancel = {{2, "Yes"}, {0, "Cancel"}, {2, "Yes"}, {1, "No"}, {2, "Yes"}};
constexpr Replies kYesNoAll = {{2, "Yes"}, {0, "Cancel"}, {2, "Yes"}, {1, "No"}, {3, "Yes to all"}};

// A question box: "question: TITLE | LINE1 | LINE2 -> BUTTON".  Without a
// queued answer it is an error and gives 0.
int ask(const Replies &replies, const char *title, const char *line1, const char *line2)
{
    HostState *host = activeHost();
    if (!host)
        return 0;
    int code = 0;
    host->guarded("question", [&] {
        std::string asked = host->fromPlugin(title, "question") + " | " + host->fromPlugin(line1, "question") +
                            " | " + host->fromPlugin(line2, "question");
        if (host->answers.empty()) {
            host->transcript.error("unanswered question: " + asked);
            return;
        }
        const Reply &reply = replies[static_cast<int>(host->answers.front())];
        host->answers.pop_front();
        code = reply.code;
        host->transcript.add("question: " + asked + " -> " + reply.button);
    });
    return code;
}

int HOST_CALL okCancelQuestion(const char *title, const char *line1, const char *line2)
{
    return ask(kOkCancel, title, line1, line2);
}

int HOST_CALL yesNoQuestion(const char *title, const char *line1, const char *line2)
{
    return ask(kYesNo, title, line1, line2);
}

int HOST_CALL yesNoCancelQuestion(const char *title, const char *line1, const char *line2)
{
    return ask(kYesNoCancel, title, line1, line2);
}

int HOST_CALL yesNoAllQuestion(const char *title, const char *line1, const char *line2)
{
    return ask(kYesNoAll, title, line1, line2);
}

const char *HOST_CALL askName(const char *, const char *, const char *)
{
    notServed("message table", "askName");
    return nullptr;
}

}  // namespace

MessageServicesExtended messageServicesTable(const EraTraits &era)
{
    MessageServicesExtended table{{&infoMessage, &errorMessage, &warningMessage, &okCancelQuestion, &yesNoQuestion,
                                   &yesNoCancelQuestion, &yesNoAllQuestion},
                                  nullptr};
    if (era.messageEntries > 7)
        table.askName = &askName;
    return table;
}

}  // namespace layoutsim
