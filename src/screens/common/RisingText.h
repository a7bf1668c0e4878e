#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace vork {

/// One line of the cheer that follows an upgrade or an unlock. About 16 letters fit the screen.
struct RisingText {
    std::string words;
    float delay = 0;
    /// Called half a second after the delay, when the line is at its largest.
    Callback atPeak = {};
};

/// Each line grows out of `start`, a point of the parent, bursts into stars and fades as it rises, all in one second.
/// `done` is called when the last line has gone. The lines are at z 2, and end silently with their parent.
void showRisingTexts(Node* parent, Vec2 start, const std::vector<RisingText>& lines, Callback done = {});

} // namespace vork
