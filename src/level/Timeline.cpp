/*
 * Runs an attempt's delayed steps on one clock node and gives its effects a shared name, by which
 * `cancel` finds and removes them.
 */
#include "level/Timeline.h"

namespace vork {

namespace {

constexpr std::string_view kEffectName = "passing_effect";

} // namespace

void Timeline::play(Node* effect, int z, const Action& performance) {
    effect->setName(std::string(kEffectName));
    layer.addChild(effect, z);
    effect->runAction(act::sequence({performance, act::removeSelf()}));
}

void Timeline::cancel() {
    clock.stopAllActions();
    // A lookup yields one effect, so it repeats until none is left.
    while (Node* effect = layer.childByName(kEffectName))
        effect->removeFromParent();
}

} // namespace vork
