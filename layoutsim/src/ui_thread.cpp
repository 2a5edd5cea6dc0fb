/*
 * Passes control between two threads with one mutex, one condition variable and a turn marker. The
 * user's side sleeps in start() or run() until the turn comes back, which happens when the body
 * calls waitForAction() or returns.
 */
#include "ui_thread.h"

#include "worker_threads.h"

namespace layoutsim {

UiThread::UiThread() : shared_(std::make_shared<HandOver>()) {}

void UiThread::start(Action body)
{
    HandOver &s = *shared_;
    // Held until the wait below releases it, so the new thread cannot change the turn before the
    // wait begins.
    std::unique_lock lock(s.mutex);
    s.running = true;
    s.ended = false;
    s.turn = Turn::Ui;
    runOnWorkerThread([shared = shared_, body = std::move(body)] {
        {
            std::lock_guard uiLock(shared->mutex);
            shared->uiThread = std::this_thread::get_id();
        }
        // Runs without the lock, because waitForAction() and the queries take the same mutex.
        body();
        std::lock_guard uiLock(shared->mutex);
        shared->running = false;
        shared->ended = true;
        shared->turn = Turn::User;
        shared->changed.notify_all();
    });
    s.changed.wait(lock, [&s] { return s.turn == Turn::User; });
}

bool UiThread::waiting() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->running && shared_->waitingLoops > 0;
}

bool UiThread::onUiThread() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->running && std::this_thread::get_id() == shared_->uiThread;
}

bool UiThread::ended() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->ended;
}

void UiThread::run(const Action &action)
{
    HandOver &s = *shared_;
    std::unique_lock lock(s.mutex);
    // On the UI thread itself, posting would make it wait for its own turn forever.
    if (!s.running || s.waitingLoops == 0 || std::this_thread::get_id() == s.uiThread) {
        lock.unlock();
        action();
        return;
    }
    s.pending = action;
    s.turn = Turn::Ui;
    s.changed.notify_all();
    s.changed.wait(lock, [&s] { return s.turn == Turn::User; });
}

UiThread::Action UiThread::waitForAction()
{
    HandOver &s = *shared_;
    std::unique_lock lock(s.mutex);
    ++s.waitingLoops;
    s.turn = Turn::User;
    s.changed.notify_all();
    s.changed.wait(lock, [&s] { return s.turn == Turn::Ui; });
    --s.waitingLoops;
    // The caller runs the action after the lock is released; the user sleeps on until the next
    // wait or the body's end.
    Action action = std::move(s.pending);
    s.pending = nullptr;
    return action;
}

}  // namespace layoutsim
