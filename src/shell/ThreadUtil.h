#pragma once

#include "engine/action/Action.h"
#include "engine/base/Singleton.h"

#include <string_view>

namespace vork {

/// Deferred calls on the frame loop; no thread is involved. A call belongs to the scene that is current when it is
/// asked for: it waits while that scene is not running and dies with it. Without a scene nothing is called.
class ThreadUtil : public Singleton<ThreadUtil> {
public:
    /// Even a delay of 0 runs on a later frame. Wrap a function that uses a node in `whileAlive`.
    void execDelayMethod(float delay, Callback function);

    /// These two are timers of the scene, which has one of each name.
    void execRunnableOnce(std::string_view name, Callback function, float delay);
    void execForeverMethod(std::string_view name, Callback function, float delay, float interval);
};

} // namespace vork
