#include "drive/Harness.h"

#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace vork::drive {
namespace {

/// The centres of the widgets that a finger can reach now.
void gatherTargets(const Node& node, std::vector<Vec2>& targets) {
    if (!node.isVisible())
        return;
    if (const auto* widget = dynamic_cast<const ui::Widget*>(&node); widget && widget->isTouchEnabled())
        if (const Vec2 center = widget->worldBox().center(); Director::instance().visibleRect().contains(center))
            if (Director::instance().input().widgetAt(center) == widget)
                targets.push_back(center);
    for (const Ref<Node>& child : node.children())
        gatherTargets(*child, targets);
}

} // namespace

void Harness::monkey(long actions) {
    for (long i = 0; i < actions; ++i)
        monkeyAct();
}

void Harness::monkeyAct() {
    const auto below = [this](std::size_t limit) { return static_cast<int>(monkeyDice() % limit); };
    const auto anywhere = [&] {
        const Rect view = Director::instance().visibleRect();
        return view.origin() +
               view.size().at({static_cast<float>(below(1000)) / 1000, static_cast<float>(below(1000)) / 1000});
    };
    const int roll = below(100);
    if (roll < 40) {
        std::vector<Vec2> targets;
        if (const Scene* running = Director::instance().runningScene())
            gatherTargets(*running, targets);
        touch(targets.empty() ? anywhere() : targets[below(targets.size())]);
    } else if (roll < 52) {
        touch(anywhere());
    } else if (roll < 62) {
        const Vec2 from = anywhere();
        swipe(from, anywhere());
    } else if (roll < 78) {
        // A scribble in steps of about one board cell.
        press(anywhere());
        for (int steps = 2 + below(8); steps > 0; --steps)
            moveTo(finger + Vec2{static_cast<float>(below(3) - 1), static_cast<float>(below(3) - 1)} * 52);
        release();
    } else if (roll < 81) {
        back();
    } else if (roll < 99) {
        step(1 + below(120));
    } else {
        background();
        moveClock(below(4 * 60 * 60));
        foreground();
    }
}

} // namespace vork::drive
