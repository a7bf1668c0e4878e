#include "platform/jni/GameThread.h"

#include "host/Host.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace vork::jni {
namespace {

std::atomic<std::thread::id> gameThread;
std::mutex queueGuard;
std::deque<std::function<void()>> queued;

} // namespace

void adoptGameThread() {
    gameThread = std::this_thread::get_id();
}

bool isGameThread() {
    const std::thread::id owner = gameThread;
    return owner == std::thread::id() || owner == std::this_thread::get_id();
}

void onGameThread(std::function<void()> work) {
    if (isGameThread()) {
        work();
        return;
    }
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
