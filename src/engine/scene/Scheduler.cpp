/*
 * Counts time for named timers and calls each one back when its wait is over. `beginFrame` fixes
 * how many entries the next `advance` visits, so it has to come first: while `due` is 0, nothing
 * fires. Cancelling only marks a timer, and the sweep that ends `advance` or `clear` drops it, so
 * the loop's indexes hold while callbacks schedule and cancel.
 */
#include "engine/scene/Scheduler.h"

#include "engine/action/ActionStep.h"
#include "engine/base/Sweep.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vork {

void Scheduler::schedule(const void* owner, std::string_view name, Timing timing, Callback callback) {
    add({owner, nullptr, std::string(name), timing, std::move(callback)});
}

void Scheduler::schedule(Node& node, std::string_view name, Timing timing, Callback callback) {
    add({&node, &node, std::string(name), timing, std::move(callback)});
}

void Scheduler::add(Timer timer) {
    for (const auto& existing : timers) {
        // A cancelled timer stays listed until the sweep, so it is passed over here and its name
        // can be taken at once.
        if (existing->owner == timer.owner && !existing->cancelled && existing->name == timer.name) {
            existing->timing.interval = timer.timing.interval;
            return;
        }
    }
    if (timer.node)
        ++timer.node->liveTimers;
    timers.push_back(std::make_unique<Timer>(std::move(timer)));
}

void Scheduler::unschedule(const void* owner, std::string_view name) {
    for (const auto& timer : timers)
        if (timer->owner == owner && timer->name == name)
            cancel(*timer);
}

void Scheduler::unscheduleAll(const void* owner) {
    for (const auto& timer : timers)
        if (timer->owner == owner)
            cancel(*timer);
}

void Scheduler::setPaused(const void* owner, bool paused) {
    for (const auto& timer : timers)
        if (timer->owner == owner)
            timer->paused = paused;
}

void Scheduler::cancel(Timer& timer) {
    if (!std::exchange(timer.cancelled, true) && timer.node)
        --timer.node->liveTimers;
}

void Scheduler::beginFrame() {
    due = timers.size();
}

void Scheduler::advance(double seconds) {
    for (std::size_t i = 0; i < due; ++i) {
        // Each timer has its own allocation, so this reference survives a callback that makes the
        // vector grow.
        Timer& timer = *timers[i];
        if (!timer.cancelled && !timer.paused && (!timer.node || timer.node->isRunning()))
            advance(timer, seconds);
    }
    due = 0;
    sweep(timers, [](const Timer& timer) { return timer.cancelled; });
}

void Scheduler::advance(Timer& timer, double seconds) {
    Timing& timing = timer.timing;
    const double wait = timing.delay > 0 ? timing.delay : timing.interval;
    timer.elapsed += seconds;
    if (timer.elapsed + kTimeSlack < wait)
        return;
    // Time left over counts towards the next call, capped at one frame. With an interval of 0.1
    // and frames of 0.25, 0.15 is kept first, then 0.25 instead of 0.3.
    timer.elapsed = std::min(timer.elapsed - wait, seconds);
    timing.delay = 0;
    // A timer ends before its last call, so that the call can schedule the same name again.
    if (timing.repeats != kForever && timing.repeats-- == 0)
        cancel(timer);
    timer.callback();
}

void Scheduler::clear() {
    for (const auto& timer : timers)
        cancel(*timer);
    due = 0;
    sweep(timers, [](const Timer&) { return true; });
}

} // namespace vork
