#pragma once

#include "engine/action/Action.h"

#include <optional>

namespace vork {

class Node;

/// Frames are sixtieths and durations are floats; this much short of a duration counts as having reached it.
inline constexpr double kTimeSlack = 1e-5;

/// The node that an action runs on, and whether one of its own callbacks has stopped it.
struct ActionTarget {
    Node* node;
    bool stopped = false;
};

/// The workings of an action. An `Action` holds an unstarted step, and every run advances its own copy.
class ActionStep {
public:
    virtual ~ActionStep() = default;

    virtual std::unique_ptr<ActionStep> fresh() const = 0;
    /// Once finished, returns the part of `seconds` that it did not need.
    virtual std::optional<double> advance(ActionTarget& target, double seconds) = 0;

    /// Nothing when the step has no such form.
    virtual std::optional<Action> reversed() const { return std::nullopt; }
    virtual std::optional<Action> eased(const Easing&) const { return std::nullopt; }
};

template <class Step>
class CopyableStep : public ActionStep {
public:
    std::unique_ptr<ActionStep> fresh() const override {
        return std::make_unique<Step>(static_cast<const Step&>(*this));
    }
};

template <class Step, class... Args>
Action actionOf(Args&&... args) {
    return Action(std::make_shared<const Step>(std::forward<Args>(args)...));
}

} // namespace vork
