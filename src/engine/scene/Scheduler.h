#pragma once

#include "engine/action/Action.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

class Node;

/// Timers, each known by an owner and a name and called at most once a frame. Nodes use it through their own
/// `schedule`; any other owner's timers run whatever scene is showing.
class Scheduler {
public:
    static constexpr unsigned kForever = 0xFFFFFFFE;

    struct Timing {
        float interval = 0;
        /// When above 0, the time to the first call.
        float delay = 0;
        /// Calls after the first one.
        unsigned repeats = kForever;
    };

    /// Scheduling a timer that is still running only changes its interval.
    void schedule(const void* owner, std::string_view name, Timing timing, Callback callback);
    void schedule(Node& node, std::string_view name, Timing timing, Callback callback);
    void unschedule(const void* owner, std::string_view name);
    void unscheduleAll(const void* owner);
    void setPaused(const void* owner, bool paused);

    /// Timers scheduled after this wait for the next frame.
    void beginFrame();
    void advance(double seconds);
    void clear();

private:
    struct Timer {
        const void* owner;
        Node* node;
        std::string name;
        Timing timing;
        Callback callback;
        double elapsed = 0;
        bool paused = false;
        bool cancelled = false;
    };

    void add(Timer timer);
    void advance(Timer& timer, double seconds);
    static void cancel(Timer& timer);

    std::vector<std::unique_ptr<Timer>> timers;
    std::size_t due = 0;
};

} // namespace vork
