#pragma once

#include "engine/scene/Node.h"

namespace vork {

/// How a prize travels to its counter: it swells where it was won for 0.8 s, waits, then flies off trailing stars.
struct PrizeFlight {
    std::string picture;
    float startScale = 0.5f;
    float grownScale = 1;
    float arrivalScale = 0.5f;
    float holdSeconds = 0;
    float flightSeconds = 0;
};

/// Flies a picture across the screen between two points of the world, removes it and calls back. Removing the screen
/// ends the flight without the call.
void flyPrize(Node& screen, const PrizeFlight& flight, Vec2 from, Vec2 to, Callback arrived);

} // namespace vork
