/*
 * Hangs deferred calls on the current scene, either as an action of a throwaway node or as a named
 * timer.
 */
#include "shell/ThreadUtil.h"

#include "shell/SceneManager.h"

namespace vork {

void ThreadUtil::execDelayMethod(float delay, Callback function) {
    Scene* scene = SceneManager::getInstance().getCurScene();
    if (!scene)
        return;
    // Each call gets its own node, so several can wait at once without names; the node removes
    // itself after the call.
    auto* carrier = scene->add<Node>();
    carrier->setVisible(false);
    carrier->runAction(act::sequence({act::delay(delay), act::call(std::move(function)), act::removeSelf()}));
}

void ThreadUtil::execRunnableOnce(std::string_view name, Callback function, float delay) {
    if (Scene* scene = SceneManager::getInstance().getCurScene())
        scene->scheduleOnce(name, delay, std::move(function));
}

void ThreadUtil::execForeverMethod(std::string_view name, Callback function, float delay, float interval) {
    // `schedule` takes the interval before the delay, the reverse of this method's parameters.
    if (Scene* scene = SceneManager::getInstance().getCurScene())
        scene->schedule(name, interval, std::move(function), delay);
}

} // namespace vork
