#pragma once

#include "engine/scene/Scheduler.h"

namespace vork {

/// A timer that belongs to no node, so it fires whichever scene is running. It is closed when it is destroyed.
class CGlobalTimer {
public:
    CGlobalTimer() = default;
    CGlobalTimer(const CGlobalTimer&) = delete;
    CGlobalTimer& operator=(const CGlobalTimer&) = delete;
    ~CGlobalTimer() { Close(); }

    /// An empty callback does nothing at all.
    void Open(Callback callback, Scheduler::Timing timing, bool paused = false);
    void Close();
    void Pause();
    void Resume();
};

} // namespace vork
