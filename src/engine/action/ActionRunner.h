#pragma once

#include "engine/action/ActionStep.h"

namespace vork {

/// Every running action, in the order of starting.
class ActionRunner {
public:
    void start(Node& node, const Action& action, int tag);
    /// All the node's actions, or those with the tag.
    void stop(Node& node, std::optional<int> tag = std::nullopt);

    void advance(double seconds);
    void clear();

private:
    struct Run {
        ActionTarget target;
        std::unique_ptr<ActionStep> step;
        int tag;
    };

    static void stop(Run& run);

    std::vector<std::unique_ptr<Run>> runs;
};

} // namespace vork
