/*
 * Combines actions into sequences, repeats, groups and changes of speed. Each composition passes
 * frame time to its inner steps and reports what they leave over, so a chain loses no time at
 * frame boundaries. Once a callback stops the run, a series or group starts nothing further. The
 * lists of actions are shared and constant; the progress of a run lives in the fresh steps made
 * from them.
 */
#include "engine/action/ActionStep.h"

#include <algorithm>

namespace vork {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

Actions share(std::vector<Action> actions) {
    return std::make_shared<const std::vector<Action>>(std::move(actions));
}

// Both the order and each action are turned round: move by A, callback, move by B becomes move by
// -B, callback, move by -A. An action without a reverse form stays as it is.
std::vector<Action> allReversed(const Actions& actions) {
    std::vector<Action> result;
    for (auto action = actions->rbegin(); action != actions->rend(); ++action)
        result.push_back(action->reversed());
    return result;
}

std::vector<Action> allEased(const Actions& actions, const Easing& easing) {
    std::vector<Action> result;
    for (const Action& action : *actions)
        result.push_back(action.eased(easing));
    return result;
}

/// Steps one after another, the whole list a number of times. Time that a step leaves over goes to the next.
class Series : public ActionStep {
public:
    static constexpr int kForever = -1;

    Series(Actions steps, int rounds) : steps(std::move(steps)), rounds(rounds) {}

    std::unique_ptr<ActionStep> fresh() const override { return std::make_unique<Series>(steps, rounds); }

    std::optional<double> advance(ActionTarget& target, double seconds) override {
        while (rounds != 0) {
            // True only if this call starts the round at its first step. A round resumed from an
            // earlier frame may finish without using time now, though it took time before, and
            // must not count as empty.
            const bool wholeRound = next == 0 && !current;
            const std::optional<double> left = advanceRound(target, seconds);
            if (!left)
                return std::nullopt;
            if (rounds != kForever)
                --rounds;
            else if (wholeRound && *left >= seconds)
                return std::nullopt; // An endless round that takes no time runs once a frame.
            // One frame can span several rounds. An endless round of 0.1 given 0.25 runs twice and
            // starts a third with the remaining 0.05.
            seconds = *left;
        }
        return seconds;
    }

    std::optional<Action> reversed() const override { return actionOf<Series>(share(allReversed(steps)), rounds); }

    std::optional<Action> eased(const Easing& easing) const override {
        return actionOf<Series>(share(allEased(steps, easing)), rounds);
    }

private:
    std::optional<double> advanceRound(ActionTarget& target, double seconds) {
        while (current || next < steps->size()) {
            if (!current)
                current = (*steps)[next++].prototype().fresh();
            const std::optional<double> left = current->advance(target, seconds);
            // A callback inside the step may have stopped the run, and then the steps after it
            // must not start even though this one finished.
            if (!left || target.stopped)
                return std::nullopt;
            current.reset();
            seconds = *left;
        }
        // Ready for the next round, which makes fresh copies of the steps again.
        next = 0;
        return seconds;
    }

    Actions steps;
    int rounds;
    std::size_t next = 0;
    std::unique_ptr<ActionStep> current;
};

class Group : public ActionStep {
public:
    explicit Group(Actions members) : members(std::move(members)) {}

    std::unique_ptr<ActionStep> fresh() const override { return std::make_unique<Group>(members); }

    std::optional<double> advance(ActionTarget& target, double seconds) override {
        // An empty list means that the group has not started. A group without members stays empty
        // and finishes at once, with all its time left.
        if (running.empty())
            for (const Action& member : *members)
                running.push_back(member.prototype().fresh());
        double spare = seconds;
        for (auto& member : running) {
            if (const std::optional<double> left = member->advance(target, seconds)) {
                // The longest member leaves the least. Members of 0.1 and 0.3 given 0.4 leave 0.3
                // and 0.1, so the group leaves 0.1.
                spare = std::min(spare, *left);
                member.reset();
            }
            if (target.stopped)
                return std::nullopt;
        }
        // Finished members are only emptied within the loop and removed here, so the list does not
        // shift while it is being walked.
        std::erase(running, nullptr);
        return running.empty() ? std::optional(spare) : std::nullopt;
    }

    std::optional<Action> reversed() const override { return act::spawn(allReversed(members)); }
    std::optional<Action> eased(const Easing& easing) const override { return act::spawn(allEased(members, easing)); }

private:
    Actions members;
    std::vector<std::unique_ptr<ActionStep>> running;
};

class Pace : public ActionStep {
public:
    Pace(const ActionStep& action, float factor) : inner(action.fresh()), factor(factor) {}

    std::unique_ptr<ActionStep> fresh() const override { return std::make_unique<Pace>(*inner, factor); }

    std::optional<double> advance(ActionTarget& target, double seconds) override {
        // Time is scaled on the way in and scaled back on the way out. At factor 2, a step of 0.5
        // given 0.4 sees 0.8 and leaves 0.3, which is 0.15 of real time. At factor 0 the inner
        // step sees no time, and the division is skipped.
        const std::optional<double> left = inner->advance(target, seconds * factor);
        return left && factor > 0 ? std::optional(*left / factor) : left;
    }

private:
    std::unique_ptr<ActionStep> inner;
    float factor;
};

} // namespace

Action Action::reversed() const {
    // An action without a reverse form gives itself, so callers always get something that can run.
    return step->reversed().value_or(*this);
}

Action Action::eased(const Easing& easing) const {
    return step->eased(easing).value_or(*this);
}

Action act::sequence(std::vector<Action> steps) {
    return actionOf<Series>(share(std::move(steps)), 1);
}

Action act::spawn(std::vector<Action> members) {
    return actionOf<Group>(share(std::move(members)));
}

Action act::repeat(const Action& action, int times) {
    // The lower bound also keeps a count of -1 from being taken for `kForever`. A count of 0
    // finishes at once and runs nothing.
    return actionOf<Series>(share({action}), std::max(times, 0));
}

Action act::forever(const Action& action) {
    return actionOf<Series>(share({action}), Series::kForever);
}

Action act::speed(const Action& action, float factor) {
    return actionOf<Pace>(action.prototype(), factor);
}

} // namespace vork
