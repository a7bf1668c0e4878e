#include "platform/jni/GameThread.h"

#include "host/Host.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace vork::jni {
namespace {

std::atomic<std::thread::id> gameThread;
/// Held by the thread that runs the game before it is started, so that a host's threads take turns. Work may call
/// the host, and the host the game again on the same thread.
std::recursive_mutex untilStarted;
std::mutex queueGuard;
std::deque<std::function<void()>> queued;

} // namespace

void adoptGameThread() {
    const std::scoped_lock othersDone(untilStarted);
    gameThread = std::this_thread::get_id();
}

bool runIfGameThread(const std::function<void()>& work) {
    const std::thread::id here = std::this_thread::get_id();
    if (gameThread == here) {
        work();
        return true;
    }
    if (gameThread != std::thread::id())
        return false;
    const std::scoped_lock turn(untilStarted);
    // The game may have started while this thread waited for its turn.
    const std::thread::id owner = gameThread;
    if (owner != std::thread::id() && owner != here)
        return false;
    work();
    return true;
}

void onGameThread(std::function<void()> work) {
    if (runIfGameThread(work))
        return;
    const std::scoped_lock lock(queueGuard);
    queued.push_back(std::move(work));
}

void runQueued() {
    std::deque<std::function<void()>> taken;
    {
        const std::scoped_lock lock(queueGuard);
        taken.swap(queued);
    }
    for (const std::function<void()>& work : taken)
        work();
}

void refuseOffThread(std::string_view entry) {
    Host::current().writePlatformLog("w", "main",
                                     std::string(entry) + " was called away from the game's thread and is ignored");
}

} // namespace vork::jni
