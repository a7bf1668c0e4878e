/*
 * Builds the actions that alter a node: moves, jumps, scaling, turning, fading, pictures and
 * one-off effects. Each comes down to a `Change` or a composition of them. On its first advance a
 * change calls its `Begin`, which reads the node and returns an `Apply`; that is then called with
 * growing time shares, eased if there is a curve, and finally with exactly 1. Reading the node so
 * late lets one action run on different nodes and from whatever state earlier steps left.
 */
#include "engine/action/ActionStep.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace vork::act {
namespace {

/// Brings the node to the given share of a change.
using Apply = std::function<void(float share)>;
/// Reads what a change needs of the node as it starts.
using Begin = std::function<Apply(Node&)>;

/// One change of a node, spread over a duration.
class Change : public CopyableStep<Change> {
public:
    // Without `undo` the change has no reverse, and without `easing` it runs evenly.
    Change(float duration, Begin begin, Begin undo = {}, Easing easing = {})
        : duration(duration), begin(std::move(begin)), undo(std::move(undo)), easing(std::move(easing)) {}

    std::optional<double> advance(ActionTarget& target, double seconds) override {
        if (!apply)
            apply = begin(*target.node);
        elapsed += seconds;
        // The end skips the curve, so the change lands on its exact final state. With a duration
        // of 0.5, 0.45 elapsed and a frame of 0.1, it hands back 0.05. The clamp gives 0 where the
        // slack ends it slightly early. A zero duration ends here at once and so never reaches the
        // division below.
        if (elapsed + kTimeSlack >= duration) {
            apply(1);
            return std::clamp(elapsed - duration, 0.0, seconds);
        }
        const auto share = static_cast<float>(elapsed / duration);
        apply(easing ? easing(share) : share);
        return std::nullopt;
    }

    std::optional<Action> reversed() const override {
        if (!undo)
            return std::nullopt;
        Easing mirrored;
        // The reverse must retrace the eased course backwards, not ease afresh. For a curve t * t,
        // the mirrored one gives 1 - 0.75 * 0.75 = 0.4375 at 0.25. Swapping `begin` and `undo`
        // lets the result be reversed again.
        if (easing)
            mirrored = [forward = easing](float t) { return 1 - forward(1 - t); };
        return actionOf<Change>(duration, undo, begin, mirrored);
    }

    std::optional<Action> eased(const Easing& curve) const override {
        // The new curve replaces an earlier one; the two are not combined.
        return actionOf<Change>(duration, begin, undo, curve);
    }

private:
    float duration;
    Begin begin;
    Begin undo;
    Easing easing;
    Apply apply;
    double elapsed = 0;
};

// A one-off effect is a change of zero duration, so `effect` runs once, with the whole frame's
// time left for the next step. It has no undo: within a reversed sequence it runs as it is, at its
// mirrored place.
Action instant(std::function<void(Node&)> effect) {
    const Begin begin = [effect = std::move(effect)](Node& node) -> Apply {
        return [effect, &node](float) { effect(node); };
    };
    return actionOf<Change>(0.0f, begin);
}

/// Moves the node along `path(start, share)`. Whatever else moves the node meanwhile shifts the path with it.
template <class Path>
Begin follow(Path path) {
    return [path](Node& node) -> Apply {
        return [path, &node, start = node.position(), last = node.position(), shift = Vec2{}](float share) mutable {
            // Any distance between the node and where this path last put it was added by something
            // else, and is kept. Suppose moves by (10, 0) and (0, 20) run together from the
            // origin. Halfway the node is at (5, 10). At the end the first move finds a shift of
            // (0, 10) and sets (10, 10), then the second finds (5, 0) and sets (10, 20).
            shift += node.position() - last;
            last = path(start, share) + shift;
            node.setPosition(last);
        };
    };
}

Vec2 hop(float share, float height, int jumps) {
    const float phase = std::fmod(share * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Begin jumping(Vec2 offset, float height, int jumps) {
    return follow([=](Vec2 start, float share) { return start + offset * share + hop(share, height, jumps); });
}

// A cubic Bezier curve whose first point is the start itself, so that point needs no term of its
// own.
Begin curving(Vec2 control1, Vec2 control2, Vec2 end) {
    return follow([=](Vec2 start, float t) {
        const float u = 1 - t;
        return start + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

// Sets absolute values worked out from the scale at the start. Unlike moves, two scalings at once
// do not add up: the one applied last in a frame wins.
Apply scaling(Node& node, float toX, float toY) {
    return [&node, toX, toY, fromX = node.scaleX(), fromY = node.scaleY()](float share) {
        node.setScale(std::lerp(fromX, toX, share), std::lerp(fromY, toY, share));
    };
}

Begin multiplying(float factorX, float factorY) {
    return [=](Node& node) { return scaling(node, node.scaleX() * factorX, node.scaleY() * factorY); };
}

Apply turning(Node& node, float from, float by) {
    return [&node, from, by](float share) { node.setRotation(from + by * share); };
}

Begin turningBy(float angle) {
    return [angle](Node& node) { return turning(node, node.rotation(), angle); };
}

Action showFrame(const std::string& frame) {
    return instant([frame](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->setPicture(frame);
    });
}

} // namespace

Action moveTo(float duration, Vec2 target) {
    return jumpTo(duration, target, 0, 0);
}

Action moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

Action jumpTo(float duration, Vec2 target, float height, int jumps) {
    const auto path = [=](Vec2 start, float share) {
        return Vec2{std::lerp(start.x, target.x, share), std::lerp(start.y, target.y, share)} +
               hop(share, height, jumps);
    };
    // No undo is given, because the starting point is unknown until the action runs.
    return actionOf<Change>(duration, follow(path));
}

Action jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return actionOf<Change>(duration, jumping(offset, height, jumps), jumping(-offset, height, jumps));
}

Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    // The way back starts at `end`, so the control points swap places and are measured from there.
    // Controls (2, 5) and (8, 5) with end (10, 0) become (-2, 5), (-8, 5) and (-10, 0).
    return actionOf<Change>(duration, curving(control1, control2, end), curving(control2 - end, control1 - end, -end));
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return actionOf<Change>(duration, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

Action scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action scaleBy(float duration, float factorX, float factorY) {
    // A factor of 0 has no inverse, so such a scaling gets no undo and its reverse is the action
    // itself.
    const bool reversible = factorX != 0 && factorY != 0;
    return actionOf<Change>(duration, multiplying(factorX, factorY),
                            reversible ? multiplying(1 / factorX, 1 / factorY) : Begin{});
}

Action rotateTo(float duration, float angle) {
    return actionOf<Change>(duration, [angle](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, and the turn runs from -10 to 10. Counting back from `angle` makes it end on that
        // very number, not on a multiple of 360 away from it.
        const float by = std::remainder(angle - node.rotation(), 360.0f);
        return turning(node, angle - by, by);
    });
}

Action rotateBy(float duration, float angle) {
    return actionOf<Change>(duration, turningBy(angle), turningBy(-angle));
}

Action fadeTo(float duration, int opacity) {
    return actionOf<Change>(duration, [opacity](Node& node) -> Apply {
        return [&node, opacity, from = node.opacity()](float share) {
            // Rounding the difference and not the sum keeps the end exact. From 100 to 255, a
            // share of 0.5 adds 77.5, rounded to 78, and gives 178.
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * share)));
        };
    });
}

Action fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action animate(std::shared_ptr<const Animation> animation) {
    if (!animation)
        return delay(0);
    std::vector<Action> steps;
    for (const std::string& frame : animation->frames) {
        steps.push_back(showFrame(frame));
        steps.push_back(delay(animation->frameSeconds));
    }
    const Action once = sequence(std::move(steps));
    // An endless animation has no end at which to restore the picture, so it returns before that
    // is considered.
    if (animation->loops == Animation::kForever)
        return forever(once);
    if (!animation->restoresPicture)
        return repeat(once, animation->loops);

    // A change that runs beside the frames remembers the picture as it starts and puts it back as it ends.
    const Begin restore = [](Node& node) -> Apply {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        return [sprite, earlier = sprite ? sprite->picture() : std::string()](float share) {
            if (sprite && share >= 1)
                sprite->setPicture(earlier);
        };
    };
    const float length = animation->frameSeconds * static_cast<float>(animation->frames.size() * animation->loops);
    // The restoring change comes first because a group starts its members in order: it has to read
    // the picture before the first frame replaces it.
    return spawn({actionOf<Change>(length, restore), repeat(once, animation->loops)});
}

Action delay(float duration) {
    // The inner function does nothing but must exist, since `Change::advance` calls what `begin`
    // returns and an empty `std::function` would throw.
    const Begin nothing = [](Node&) -> Apply { return [](float) {}; };
    return actionOf<Change>(duration, nothing, nothing);
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback)
            callback();
    });
}

} // namespace vork::act
