/*
 * Runs one game at a time for a test, on a save folder that belongs to the test. `start` empties
 * the folder, `startAsSaved` takes it as it is, and `restart` also carries the clock on. Each of
 * them ends the running game before it starts the next and returns once the hall is there.
 */
#include "support/GameTest.h"

#include "drive/PreparedSave.h"
#include "engine/base/Log.h"
#include "engine/files/RapidJson.h"
#include "host/ResManager.h"

#include <fstream>
#include <gmock/gmock.h>

namespace vork::test {

void GameTest::SetUp() {
    // The simulated clock must fall at the same hour of the day wherever the tests run.
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed `TZ` here.
    tzset();
    log::clearProblems();
}

void GameTest::TearDown() {
    // The game ends before the check, so that problems reported while it shuts down count too.
    game.reset();
    EXPECT_THAT(log::problems(), ::testing::IsEmpty());
}

void GameTest::start(const StringMap& saved, std::uint32_t seed) {
    game.reset();
    std::filesystem::remove_all(saves.path());
    options = {.saveFolder = saves.path(), .seed = seed};
    // Without values to replace, the game finds no save at all and makes its own.
    if (!saved.empty())
        drive::prepareSave(saves.path(), saved, options.now);
    startAsSaved(seed);
}

void GameTest::startAsSaved(std::uint32_t seed) {
    game.reset();
    options = {.saveFolder = saves.path(), .seed = seed};
    game.emplace(options).waitForHall();
}

void GameTest::restart(long long secondsLater) {
    // The time must be read while the game still exists. `options` keeps it, so several restarts
    // add up.
    options.now = game->now() + secondsLater;
    ++options.seed;
    game.reset();
    game.emplace(options).waitForHall();
}

void GameTest::closeOffers() {
    const auto isOffer = [](LayerType popup) {
        return popup == LayerType::DayLogin || popup == LayerType::LimitSaleBag || popup == LayerType::NewPlayerBag;
    };
    // Stops at the first popup from the top that is no offer, even if offers lie beneath it.
    while (!game->popups().empty() && isOffer(game->popups().back())) {
        const LayerType offer = game->popups().back();
        game->wait(0.5);
        game->tap("close");
        ASSERT_TRUE(game->waitUntil([&] { return !game->isOpen(offer); }, 3));
    }
}

// Gives an empty string if the file, the document or the key is missing. The value itself must be
// stored as a string.
std::string GameTest::savedValue(const std::string& storageKey) const {
    std::ifstream file(saves.path() / (std::string(kUserDocument) + ".json"));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    rapidjson::Document document;
    document.Parse(text.c_str());
    const bool found = document.IsObject() && document.HasMember(storageKey.c_str());
    return found ? document[storageKey.c_str()].GetString() : "";
}

// Takes the calls of every other name away as well, so asking for a second name straight
// afterwards finds nothing.
std::vector<std::string> GameTest::takeCallsTo(std::string_view name) {
    std::vector<std::string> arguments;
    for (const drive::Call& call : game->takeCalls())
        if (call.front() == name)
            arguments.push_back(call.size() > 1 ? call[1] : "");
    return arguments;
}

} // namespace vork::test
