// The host's UI thread and the hand-over between it and the user.  Exactly one
// of the two runs at a time: the UI thread runs the activation until it waits
// for a user action (in a modal loop) or returns; the user then posts one
// action and sleeps until the UI thread waits again or the activation ended.
#ifndef LAYOUTSIM_UI_THREAD_H
#define LAYOUTSIM_UI_THREAD_H

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace layoutsim {

class UiThread {
public:
    using Action = std::function<void()>;

    UiThread();

    // Runs `body` on a UI thread and returns when it waits or has ended.
    // Called once.
    void start(Action body);
    // True while the UI thread waits in a modal loop for the user.
    bool waiting() const;
    // True when called on the UI thread while the body runs.
    bool onUiThread() const;
    // True once started and the body has returned.
    bool ended() const;

    // User side: runs the action on the UI thread and returns once the UI
    // thread waits again or has ended.  Runs it directly when nothing waits.
    void run(const Action &action);

    // UI side, inside a modal loop: lets the user act, then returns the action posted.
    Action waitForAction();

private:
    enum class Turn { User, Ui };

    // The hand-over, shared with the UI thread so that it stays valid while
    // that thread finishes, even after this object is gone.
    struct HandOver {
        std::mutex mutex;
        std::condition_variable changed;
        Turn turn = Turn::User;
        bool running = false;  // the body has started and not yet returned
        bool ended = false;
        int waitingLoops = 0;
        Action pending;
        std::thread::id uiThread;
    };

    std::shared_ptr<HandOver> shared_;
};

}  // namespace layoutsim

#endif
