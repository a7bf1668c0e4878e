#pragma once

#include "drive/Harness.h"

#include <map>
#include <set>

namespace vork::drive {

/// Where a monkey has been.
struct MonkeyReport {
    /// How often each popup was seen to open.
    std::map<LayerType, long> popups;
    std::set<int> levels;
    long propsUsed = 0;
    long escapes = 0;
    long drawnFrames = 0;
};

/// Plays like a restless player, by the harness's dice: taps, double taps, drags, keys, chains, props, waits and trips
/// to the background, without waiting for anything to finish. Its temper changes now and then, so that it both wins
/// and loses. Every so often it draws a frame, and checks with `escape` that it has not been trapped.
MonkeyReport monkey(Harness& game, long actions);

} // namespace vork::drive
