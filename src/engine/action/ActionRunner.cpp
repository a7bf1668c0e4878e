/*
 * Advances running actions frame by frame, each on its own copy of the action's step. Stopping a
 * run only marks it and lowers its node's count. Marked runs stay in the list until the sweep, so
 * a callback can stop runs while the loop goes on.
 */
#include "engine/action/ActionRunner.h"

#include "engine/base/Sweep.h"
#include "engine/scene/Node.h"

namespace vork {

void ActionRunner::start(Node& node, const Action& action, int tag) {
    runs.push_back(std::make_unique<Run>(Run{{&node}, action.prototype().fresh(), tag}));
    ++node.liveActions;
}

void ActionRunner::stop(Node& node, std::optional<int> tag) {
    for (const auto& run : runs)
        if (run->target.node == &node && (!tag || run->tag == *tag))
            stop(*run);
}

void ActionRunner::stop(Run& run) {
    // A callback may stop the very run whose step then finishes; the exchange keeps that second
    // stop from lowering the count again.
    if (!std::exchange(run.target.stopped, true))
        --run.target.node->liveActions;
}

void ActionRunner::advance(double seconds) {
    // By index and only this far: callbacks start new actions, which wait for the next frame.
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives a callback that starts an action: a growing list moves the
        // pointers, not the runs.
        Run& run = *runs[i];
        if (run.target.stopped || !run.target.node->isRunning())
            continue;
        if (run.step->advance(run.target, seconds))
            stop(run);
    }
    sweep(runs, [](const Run& run) { return run.target.stopped; });
}

void ActionRunner::clear() {
    for (const auto& run : runs)
        stop(*run);
    sweep(runs, [](const Run&) { return true; });
}

} // namespace vork
