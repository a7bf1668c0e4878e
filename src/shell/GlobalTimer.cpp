/*
 * Runs one callback through the director's scheduler, with the timer's own address as the key for
 * scheduling, pausing and closing.
 */
#include "shell/GlobalTimer.h"

#include "engine/scene/Director.h"

namespace vork {
namespace {

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

} // namespace

void CGlobalTimer::Open(Callback callback, Scheduler::Timing timing, bool paused) {
    if (!callback)
        return;
    // Closing first keeps a timer to one callback. The test above comes earlier still, so an empty
    // callback leaves a running timer as it was.
    Close();
    scheduler().schedule(this, "global", timing, std::move(callback));
    scheduler().setPaused(this, paused);
}

void CGlobalTimer::Close() {
    scheduler().unscheduleAll(this);
}

void CGlobalTimer::Pause() {
    scheduler().setPaused(this, true);
}

void CGlobalTimer::Resume() {
    scheduler().setPaused(this, false);
}

} // namespace vork
