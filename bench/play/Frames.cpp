/*
 * Times the frames of whole levels, each played once with drawing and once without, so that the
 * cost of drawing can be told from that of the game's own step. frameTimes plays one level and
 * hands back its times; measureFrames pools them over the levels and reports the two spreads with
 * the memory held.
 */
#include "Frames.h"

#include "Figures.h"
#include "drive/LevelPlay.h"

#include <fmt/core.h>

namespace vork::bench {
namespace {

/// Every frame of a level from its first move to its result, stepped and drawn or only stepped.
std::vector<double> frameTimes(drive::Harness& game, int level, bool drawing) {
    drive::startLevel(game, level);
    // Timing starts only at the first turn, which keeps the level's loading and opening out of the
    // figures.
    drive::waitForTurn(game);
    game.drawEachFrame(drawing);
    game.timeFrames(true);
    const drive::LevelOutcome outcome = drive::autoplay(game);
    // Both switches go off before the outcome is checked, so a stuck level does not leave them on
    // in the shared harness.
    game.timeFrames(false);
    game.drawEachFrame(false);
    if (outcome == drive::LevelOutcome::Stuck)
        throw drive::DriveError(fmt::format("level {} got stuck", level));
    return game.takeFrameTimes();
}

void append(std::vector<double>& to, const std::vector<double>& times) {
    to.insert(to.end(), times.begin(), times.end());
}

} // namespace

void measureFrames(drive::Harness& game, const std::vector<int>& levels) {
    std::vector<double> drawn;
    std::vector<double> stepped;
    double resident = 0;
    for (const int level : levels) {
        // Times are pooled frame by frame, so a level that takes more frames weighs more in the
        // mean and the median.
        append(drawn, frameTimes(game, level, true));
        // Read once a level, after its drawn play; the largest reading is reported. The peak
        // printed beside it covers the whole process, earlier measures included.
        resident = std::max(resident, residentMiB());
        append(stepped, frameTimes(game, level, false));
    }
    const Spread withDrawing = spreadOf(drawn);
    const Spread withoutDrawing = spreadOf(stepped);
    report(fmt::format("frame in a busy level, step and draw ({})", withDrawing.count),
           fmt::format("median {:.2f} ms, 99th {:.2f} ms", withDrawing.median, withDrawing.p99),
           "median 6 ms, 99th 16 ms");
    fmt::print("    mean {:.2f} ms, worst {:.1f} ms\n", withDrawing.mean, withDrawing.worst);
    report(fmt::format("frame without drawing ({})", withoutDrawing.count),
           fmt::format("mean {:.3f} ms, median {:.3f} ms", withoutDrawing.mean, withoutDrawing.median), "mean 0.05 ms");
    report("resident memory in a level",
           fmt::format("{:.1f} MiB (peak of the process {:.1f} MiB)", resident, peakResidentMiB()), "96 MiB");
}

} // namespace vork::bench
