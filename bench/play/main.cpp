/*
 * Runs the speed and memory measures on one real game, each of which can be switched off. main
 * parses the options and fixes the time zone; run prepares a save, starts the harness on it and
 * takes it through popups, frames and replays in turn. The measures share that one process, so
 * caches and memory carry over from one to the next.
 */
#include "Frames.h"
#include "Popups.h"
#include "Replays.h"
#include "drive/LevelPlay.h"
#include "drive/PreparedSave.h"
#include "support/TempDir.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace vork::bench {
namespace {

struct Options {
    std::vector<int> busyLevels{60, 70, 80};
    int replayedLevel = 70;
    int plays = 50;
    bool frames = true;
    bool popups = true;
    bool replays = true;
};

void run(const Options& options) {
    // Declared before the harness, so it is destroyed after the game that uses its folder.
    const test::TempDir saves;
    // The save is made for a player at the highest busy level, and must be written before the
    // harness starts on it.
    const int reached = *std::ranges::max_element(options.busyLevels);
    drive::prepareSave(saves.path(), drive::playerAt(reached), drive::Harness::kDefaultNow);
    drive::Harness game({.saveFolder = saves.path()});
    game.waitForHall();
    drive::skipTutorials(game);
    // The column widths match those in report, which prints the rows below.
    fmt::print("{:<44} {:<34} {}\n", "measure", "figure", "target");
    if (options.popups) {
        measurePopups(game, options.replayedLevel);
        measureLevelStart(game, options.replayedLevel);
    }
    if (options.frames)
        measureFrames(game, options.busyLevels);
    if (options.replays)
        measureReplays(game, options.replayedLevel, options.plays);
}

} // namespace
} // namespace vork::bench

int main(int argc, char** argv) {
    using vork::bench::Options;
    Options options;
    CLI::App app("Plays late levels of the real game as fast as it goes and reports its speed and memory.",
                 "bench-play");
    app.add_option("--busy", options.busyLevels, "The levels whose frames are timed")->check(CLI::Range(1, 80));
    app.add_option("--replayed", options.replayedLevel, "The level played again and again")->check(CLI::Range(1, 80));
    // The first play only fills the caches, so a second is needed for something to compare.
    app.add_option("--plays", options.plays, "How often it is played")->check(CLI::Range(2, 1000));
    // The leading "!" makes the flag store false, so giving it turns the measure off.
    app.add_flag("!--no-frames", options.frames, "Skip the frame times");
    app.add_flag("!--no-popups", options.popups, "Skip the popups and the level start");
    app.add_flag("!--no-replays", options.replays, "Skip the replays");
    CLI11_PARSE(app, argc, argv);
    // Set before the game starts, so that local times do not depend on the machine's zone.
    setenv("TZ", "UTC", 1);
    try {
        vork::bench::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-play: {}\n", error.what());
        return EXIT_FAILURE;
    }
    // Figures that miss their targets are only printed; the exit code tells of errors alone.
    return EXIT_SUCCESS;
}
