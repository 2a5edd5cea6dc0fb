#include "ui_thread.h"

namespace layoutsim {

UiThread::~UiThread()
{
    join();
}

void UiThread::join()
{
    if (thread_.joinable() && ended())
        thread_.join();
    else if (thread_.joinable())
        thread_.detach();  // stuck in a plug-in's endless loop: never joinable
}

void UiThread::start(Action body)
{
    if (thread_.joinable())
        thread_.join();
    std::unique_lock lock(mutex_);
    running_ = true;
    ended_ = false;
    turn_ = Turn::Ui;
    thread_ = std::thread([this, body = std::move(body)] {
        {
            std::unique_lock uiLock(mutex_);
            changed_.wait(uiLock, [this] { return turn_ == Turn::Ui; });
        }
        body();
        std::unique_lock uiLock(mutex_);
        running_ = false;
        ended_ = true;
        turn_ = Turn::User;
        changed_.notify_all();
    });
    changed_.notify_all();
    changed_.wait(lock, [this] { return turn_ == Turn::User; });
}

bool UiThread::waiting() const
{
    std::lock_guard lock(mutex_);
    return running_ && waitingLoops_ > 0;
}

bool UiThread::onUiThread() const
{
    std::lock_guard lock(mutex_);
    return running_ && std::this_thread::get_id() == thread_.get_id();
}

bool UiThread::ended() const
{
    std::lock_guard lock(mutex_);
    return ended_;
}

void UiThread::run(const Action &action)
{
    std::unique_lock lock(mutex_);
    if (!running_ || waitingLoops_ == 0 || std::this_thread::get_id() == thread_.get_id()) {
        lock.unlock();
        action();
        return;
    }
    pending_ = action;
    turn_ = Turn::Ui;
    changed_.notify_all();
    changed_.wait(lock, [this] { return turn_ == Turn::User; });
}

UiThread::Action UiThread::waitForAction()
{
    std::unique_lock lock(mutex_);
    ++waitingLoops_;
    turn_ = Turn::User;
    changed_.notify_all();
    changed_.wait(lock, [this] { return turn_ == Turn::Ui; });
    --waitingLoops_;
    Action action = std::move(pending_);
    pending_ = nullptr;
    return action;
}

}  // namespace layoutsim
