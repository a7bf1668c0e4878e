/*
 * Runs a batch of plays, each in a forked child, and brings the results back through memory shared
 * with the parent. playAll copies the plays into that memory, starts the children and waits for
 * them; each child overwrites its own slot with what played returns. The parent reads the slots
 * only after the last child has ended.
 */
#include "Plays.h"

#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "level/PassManager.h"
#include "support/TempDir.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace vork::bench {
namespace {

Roses purse() {
    GameDataManager& data = GameDataManager::getInstance();
    return {data.number(UserDataKey::Xiancao), data.number(UserDataKey::Xianguo)};
}

/// The chest pays first, and the level's own spoils when it has closed. The purse starts empty.
void collect(drive::Harness& game, Play& play) {
    game.wait(2);
    if (game.isOpen(LayerType::AwardChest)) {
        game.tap("assure_btn");
        game.waitUntil([&] { return !game.isOpen(LayerType::AwardChest); });
        play.chest = purse();
    }
    game.wait(5);
    // With 30 in the purse after the chest and 50 now, the level paid 20. Without a chest, the
    // whole purse counts as spoils.
    play.spoils = {purse().xiancao - play.chest.xiancao, purse().xianguo - play.chest.xianguo};
}

Play played(Play play, const std::filesystem::path& saveFolder) {
    drive::Harness game({.saveFolder = saveFolder, .seed = play.seed});
    game.waitForHall();
    GameDataManager::getInstance().setNumber(UserDataKey::PassLevel, play.level);
    equip(profileOf(play.level));
    drive::startLevel(game, play.level);
    play.outcome = drive::autoplay(game);
    play.stepsLeft = PassManager::getInstance().state().stepsLeft;
    if (play.outcome == drive::LevelOutcome::Won)
        collect(game, play);
    if (!log::problems().empty())
        throw drive::DriveError(log::problems().front());
    return play;
}

// The slot is assigned only once played returns, so an exception leaves it as it was, still
// `Stuck`.
[[noreturn]] void playInChild(Play& play) {
    try {
        play = played(play, test::TempDir().path());
    } catch (const std::exception& error) {
        fmt::print(stderr, "level {}, seed {}: {}\n", play.level, play.seed, error.what());
    }
    // Drops the copy of the parent's unflushed stdout, which a normal exit would print a second
    // time.
    _exit(EXIT_SUCCESS);
}

} // namespace

void playAll(std::span<Play> plays, int jobs) {
    // Private memory would be copied on write and the children's results lost. Play must therefore
    // hold plain values, with no pointers into a child's heap.
    void* memory = mmap(nullptr, plays.size_bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "no shared memory");
    const std::span shared(static_cast<Play*>(memory), plays.size());
    std::ranges::uninitialized_copy(plays, shared);

    for (int running = 0; Play & play : shared) {
        // Counts the plays started, not those still running: with 4 jobs, the fifth and each later
        // one first waits for some child to end.
        if (++running > jobs)
            wait(nullptr);
        const pid_t child = fork();
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "no new process");
        if (child == 0)
            playInChild(play);
    }
    while (wait(nullptr) > 0) {
    }

    std::ranges::copy(shared, plays.begin());
    munmap(memory, plays.size_bytes());
}

} // namespace vork::bench
