/*
 * Measures how the levels are balanced by having each played with a run of seeds and printing win
 * rates, steps left and pay. main parses the options and hands them to a Report, which walks the
 * bands that overlap the chosen levels. Each level's plays go through playAll as one batch, then
 * into tallies for the level, its band and the whole run. Running sums of the pay per level let
 * each band's price be set against what the earlier levels brought in.
 */
#include "Plays.h"
#include "Profiles.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <thread>

namespace vork::bench {
namespace {

using drive::LevelOutcome;

struct Options {
    int first = 1;
    int last = profiles().back().lastLevel;
    int seeds = 20;
    std::uint32_t firstSeed = 1;
    // hardware_concurrency may return 0 when the count is unknown, and at least one job is needed.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

std::string toText(Roses roses) {
    return fmt::format("{}/{}", roses.xiancao, roses.xianguo);
}

/// Sums over some plays.
struct Tally {
    int plays = 0;
    int wins = 0;
    int deadBoards = 0;
    int stuck = 0;
    int stepsLeft = 0;
    Roses spoils;
    Roses chests;

    // Each play counts towards the win rate, but steps left and pay are summed over wins alone, so
    // their averages must be divided by wins and not by plays.
    void add(const Play& play) {
        ++plays;
        deadBoards += play.outcome == LevelOutcome::NoChains;
        stuck += play.outcome == LevelOutcome::Stuck;
        if (play.outcome != LevelOutcome::Won)
            return;
        ++wins;
        stepsLeft += play.stepsLeft;
        spoils += play.spoils;
        chests += play.chest;
    }

    // Whole-number division drops the remainder: 100 over 3 wins gives 33. Without a win the
    // result is 0/0.
    Roses perWin(Roses sum) const { return wins > 0 ? Roses{sum.xiancao / wins, sum.xianguo / wins} : Roses{}; }

    void print(const std::string& name) const {
        const double steps = wins > 0 ? static_cast<double>(stepsLeft) / wins : 0;
        fmt::print("{:>6} {:5.0f}% {:11.1f} {:10} {:6} {:>8} {:>8}\n", name, 100.0 * wins / plays, steps, deadBoards,
                   stuck, toText(perWin(spoils)), toText(perWin(chests)));
        // Shows each row as soon as it is ready, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
};

std::vector<Play> playLevel(int level, const Options& options) {
    std::vector<Play> plays;
    // The seeds run on from the first, so 5 with three plays gives 5, 6 and 7. Each level gets the
    // same seeds, which makes a run repeatable.
    for (int i = 0; i < options.seeds; ++i)
        plays.push_back({.level = level, .seed = options.firstSeed + static_cast<std::uint32_t>(i)});
    playAll(plays, options.jobs);
    return plays;
}

/// Plays the levels band by band and prints as it goes.
class Report {
public:
    explicit Report(const Options& options) : options(options) {}

    /// False when a play was stuck.
    bool run() {
        fmt::print(" level   wins  steps left  no chains  stuck   spoils    chest (xiancao/xianguo)\n");
        // Takes bands that overlap the range, even in part: levels 10 to 13 touch the bands 8-11
        // and 12-15, and runBand cuts these to 10-11 and 12-13.
        for (const Profile& profile : profiles())
            if (profile.lastLevel >= options.first && profile.firstLevel <= options.last)
                runBand(profile);
        fmt::print("\n");
        all.print("all");
        return all.stuck == 0;
    }

private:
    void runBand(const Profile& profile) {
        fmt::print("\n{}\ncosts {}", describe(profile), toText(priceOf(profile)));
        // The sums cover only levels played in this run, so they stand for all earlier levels only
        // when it began at level 1. They are printed before the band is played and so leave out
        // its own pay.
        if (options.first == 1)
            fmt::print("; one win of each earlier level pays {}, and its chest {}", toText(spoils), toText(chests));
        fmt::print("\n");

        Tally band;
        const int first = std::max(profile.firstLevel, options.first), last = std::min(profile.lastLevel, options.last);
        for (int level = first; level <= last; ++level)
            runLevel(level, band);
        band.print(fmt::format("{}-{}", first, last));
    }

    // Adds the level's average pay to the running sums once, however many seeds were played. A
    // level without a win adds nothing.
    void runLevel(int level, Tally& band) {
        Tally own;
        for (const Play& play : playLevel(level, options)) {
            for (Tally* tally : {&own, &band, &all})
                tally->add(play);
            if (play.outcome == LevelOutcome::Stuck)
                fmt::print(stderr, "level {} is stuck with seed {}\n", level, play.seed);
        }
        own.print(std::to_string(level));
        spoils += own.perWin(own.spoils);
        chests += own.perWin(own.chests);
    }

    // Only a reference, so the options must outlive the report.
    const Options& options;
    Tally all;
    /// What the levels played so far pay, at one win each.
    Roses spoils;
    Roses chests;
};

} // namespace
} // namespace vork::bench

int main(int argc, char** argv) try {
    vork::bench::Options options;
    // Built from the defaults before parsing, so both ends are held to the levels that have a
    // profile.
    const CLI::Range levels(options.first, options.last);
    CLI::App app("Has the automatic player play the levels, and prints how often it wins.", "bench-balance");
    // Must come before the options are added, since each takes over these settings when it is
    // created; they put the default values into the help text.
    app.option_defaults()->always_capture_default();
    app.add_option("--from", options.first, "The first level")->check(levels);
    app.add_option("--to", options.last, "The last level")->check(levels);
    app.add_option("--seeds", options.seeds, "The plays of each level")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", options.firstSeed, "The seed of each level's first play");
    app.add_option("--jobs", options.jobs, "The plays at a time")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    // The range check looks at each end alone and would let 20 to 10 through.
    if (options.first > options.last)
        throw std::invalid_argument("--from lies beyond --to");
    // A single stuck play makes the exit code a failure; lost levels do not.
    return vork::bench::Report(options).run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench-balance: {}\n", error.what());
    return EXIT_FAILURE;
}
