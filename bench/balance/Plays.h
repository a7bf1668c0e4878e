#pragma once

#include "Profiles.h"
#include "drive/LevelPlay.h"

#include <span>
#include <vector>

namespace vork::bench {

/// One first try at a level by the automatic player, with the profile of the level's band.
struct Play {
    int level = 0;
    std::uint32_t seed = 0;

    /// Stays `Stuck` when the game crashes or reports a problem.
    drive::LevelOutcome outcome = drive::LevelOutcome::Stuck;
    int stepsLeft = 0;
    /// What a win pays: the level itself, and the chest that follows it.
    Roses spoils;
    Roses chest;
};

/// Fills in the results. The game is a set of singletons, so each play has a process of its own, `jobs` at a time.
void playAll(std::span<Play> plays, int jobs);

} // namespace vork::bench
