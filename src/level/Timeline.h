#pragma once

#include "engine/scene/Node.h"

namespace vork {

/// Owns everything that an attempt at a level has pending, so that a restart or giving up can drop it all at once.
class Timeline {
public:
    explicit Timeline(Node& gameLayer) : layer(gameLayer), clock(*gameLayer.add<Node>()) {}

    void after(float delay, Callback step) { clock.runAfter(delay, std::move(step)); }
    /// Puts a passing effect on the game layer, and removes it once it has performed.
    void play(Node* effect, int z, const Action& performance);
    /// Forgets the pending steps and removes the effects.
    void cancel();

private:
    Node& layer;
    Node& clock;
};

} // namespace vork
