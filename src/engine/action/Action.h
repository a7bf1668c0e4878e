#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace vork {

class ActionStep;
struct Animation;

using Callback = std::function<void()>;
/// Maps the share of an action's time to the share of its change; 0 goes to 0 and 1 to 1.
using Easing = std::function<float(float)>;

/// A description of something that happens to a node over time. It is a plain value: it can be copied, combined and
/// run any number of times with `Node::runAction`. What it needs of the node is read when the step starts.
class Action {
public:
    explicit Action(std::shared_ptr<const ActionStep> step) : step(std::move(step)) {}

    /// Undoes a "by" action, a delay, or a sequence or group of those.
    Action reversed() const;
    /// Eases a change; on a sequence or a group, each change in it.
    Action eased(const Easing& easing) const;

    const ActionStep& prototype() const { return *step; }

private:
    std::shared_ptr<const ActionStep> step;
};

namespace ease {
Easing in(float rate);
Easing out(float rate);
Easing inOut(float rate);
Easing backIn();
Easing backOut();
Easing bounceOut();
} // namespace ease

/// Times are seconds and angles clockwise degrees. Moves that run on one node at once add up.
namespace act {

Action moveTo(float duration, Vec2 target);
Action moveBy(float duration, Vec2 offset);
/// With 0 jumps the path is a straight line.
Action jumpTo(float duration, Vec2 target, float height, int jumps);
Action jumpBy(float duration, Vec2 offset, float height, int jumps);
/// All three points are relative to where the node starts.
Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
Action scaleBy(float duration, float factorX, float factorY);
/// Takes the shorter way round.
Action rotateTo(float duration, float angle);
Action rotateBy(float duration, float angle);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
/// Shows the frames on a sprite. A null animation takes no time.
Action animate(std::shared_ptr<const Animation> animation);

Action delay(float duration);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();
/// An empty callback does nothing.
Action call(Callback callback);

Action sequence(std::vector<Action> steps);
/// Runs its members side by side and lasts as long as the longest.
Action spawn(std::vector<Action> members);
Action repeat(const Action& action, int times);
Action forever(const Action& action);
Action speed(const Action& action, float factor);

} // namespace act
} // namespace vork
