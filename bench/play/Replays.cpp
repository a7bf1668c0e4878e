#include "Replays.h"

#include "Figures.h"
#include "drive/LevelPlay.h"

#include <fmt/core.h>

namespace vork::bench {
namespace {

struct Footprint {
    int nodes = 0;
    double resident = 0;
};

/// Nodes and memory on the level's first frames, once the game is settled in it.
Footprint startAndWeigh(drive::Harness& game, int level) {
    drive::startLevel(game, level);
    game.step(2);
    game.draw();
    return {Node::liveCount(), residentMiB()};
}

void playOnce(drive::Harness& game) {
    drive::waitForTurn(game);
    drive::autoplay(game);
    game.draw();
    // The harness keeps a log of the game's calls for tests; it is no part of the game's memory.
    game.takeCalls();
}

} // namespace

void measureReplays(drive::Harness& game, int level, int plays) {
    // The first play fills the caches; the others are weighed against it.
    startAndWeigh(game, level);
    playOnce(game);
    const Footprint first = startAndWeigh(game, level);
    Footprint last = first;
    int mostNodes = first.nodes;
    for (int play = 2; play <= plays; ++play) {
        playOnce(game);
        last = startAndWeigh(game, level);
        mostNodes = std::max(mostNodes, last.nodes);
    }
    report(fmt::format("level {} played {} times: live nodes", level, plays),
           fmt::format("{} after the first, {} after the last (most {})", first.nodes, last.nodes, mostNodes),
           "unchanged");
    report(fmt::format("level {} played {} times: resident memory", level, plays),
           fmt::format("{:.1f} MiB after the first, {:.1f} MiB after the last ({:+.1f})", first.resident, last.resident,
                       last.resident - first.resident),
           "within 2 MiB");
}

} // namespace vork::bench
