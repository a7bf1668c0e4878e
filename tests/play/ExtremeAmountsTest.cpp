#include "data/GameDataManager.h"
#include "data/UserKeys.h"
#include "drive/Campaign.h"
#include "drive/Escape.h"
#include "drive/Monkey.h"
#include "drive/PreparedSave.h"
#include "engine/base/Log.h"
#include "engine/files/Settings.h"
#include "host/JniDataManager.h"
#include "host/ResManager.h"
#include "platform/desktop/SaveStore.h"
#include "support/GameTest.h"
#include "tables/LevelData.h"

#include <climits>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>

namespace vork {
namespace {

/// Every amount of the saves is one of these: the two ends of an int, and the two values next to nothing.
constexpr int kEnds[] = {INT_MIN, INT_MAX, -1, 0};
/// The attempts at the last level played, as the settings count them.
constexpr int kMostAttempts = INT_MAX;
/// Ops of a host push: add, subtract, set.
constexpr int kPushOps[] = {1, 2, 3};
constexpr long kMonkeyActions = 1500;
constexpr int kCampaignLevels = 4;
constexpr std::uint32_t kSeed = 2;
constexpr long long kHour = 60 * 60;
constexpr char kAttemptSetting[] = "curPassLevel";

/// Each number of a comma list replaced by the amount; nothing when the text is neither empty nor such a list.
std::optional<std::string> everyNumberAs(const std::string& text, int amount) {
    if (text.find_first_not_of("-0123456789,") != std::string::npos)
        return std::nullopt;
    const std::size_t numbers = text.empty() ? 1 : splitList(text).size();
    return joinNumbers(std::vector<int>(numbers, amount));
}

/// What else the saves say of the player.
struct Player {
    /// As far as the amount says, without one.
    std::optional<int> reached;
    /// Left the game an hour before, on the same day, with the energy's countdown at the amount; without it, the
    /// moments are at the amount too.
    bool leftAnHourAgo = false;
};

/// A player whose every amount and count is `amount`, in each document and in the settings.
void writeSaves(const std::filesystem::path& folder, int amount, Player player, long long now) {
    StringMap user;
    for (const UserKey& key : userKeys())
        if (const auto numbers = everyNumberAs(key.firstRun, amount))
            user[key.storageKey] = *numbers;
    const auto set = [&user](UserDataKey key, const std::string& text) { user[findUserKey(key)->storageKey] = text; };
    if (player.reached)
        set(UserDataKey::PassLevel, std::to_string(*player.reached));
    if (player.leftAnHourAgo) {
        set(UserDataKey::EnterOutTime, std::to_string(now - kHour));
        set(UserDataKey::FlagDay, std::to_string(now));
        set(UserDataKey::ExitGameCheck, "0");
        set(UserDataKey::SysTimePowerCheck, "1");
    }
    user[findUserKey(UserDataKey::KeyLevel)->storageKey] = ",lv" + std::to_string(amount);
    user[findUserKey(UserDataKey::GameSwitch)->storageKey] = "," + std::to_string(amount);
    drive::prepareSave(folder, user, now);

    StringMap counts;
    StringMap levels;
    const std::string number = std::to_string(amount);
    for (int level = 1; level <= kTableLevelCount; ++level) {
        counts[levelWinKey(level)] = counts[levelFailKey(level)] = number;
        levels[levelNormalKey(level)] = number + "," + number;
    }
    SaveStore store(folder, [](const std::string&, const std::string& detail) { throw drive::DriveError(detail); });
    store.save(kLevelCountDocument, counts);
    store.save(kLevelDocument, levels);
    std::ofstream(folder / "settings.txt") << "curPass 1\ncurPassLevel " << kMostAttempts << "\n";
}

/// Whatever level is played, the settings count the most attempts at it there can be.
void attemptedMostOften(drive::Harness& game) {
    game.watchEachFrame([] {
        if (settings::getInt(kAttemptSetting) != kMostAttempts)
            settings::setInt(kAttemptSetting, kMostAttempts);
    });
}

class ExtremeAmountsTest : public test::GameTest, public testing::WithParamInterface<int> {
protected:
    void writeTheSaves(Player player = {}) {
        game.reset();
        std::filesystem::remove_all(saves.path());
        std::filesystem::create_directories(saves.path());
        writeSaves(saves.path(), GetParam(), player, drive::Harness::kDefaultNow);
    }

    void playAtRandom() {
        attemptedMostOften(*game);
        drive::monkey(*game, kMonkeyActions);
        EXPECT_NO_THROW(drive::escape(*game));
    }

    /// The host pushes the amount into every balance by each op, and as every level's step limit.
    static void pushTheAmount() {
        const std::string amount = std::to_string(GetParam());
        for (const UserKey& key : userKeys())
            if (key.has(UserKey::kHostCounts))
                for (const int op : kPushOps)
                    JniDataManager::updateUserInfo(static_cast<int>(key.key), op, amount);
        std::vector<int> steps(kTableLevelCount, GetParam());
        JniDataManager::updateGameStep(joinNumbers(steps));
    }
};

// The sanitizers watch every sum, difference and product on the way: an overflow ends the run.
TEST_P(ExtremeAmountsTest, APlayerAtTheEndsOfEveryAmountPlaysOnWithoutAnOverflow) {
    writeTheSaves();
    startAsSaved(kSeed);
    // The values that the game could not have written are mended and told of; that is tested elsewhere.
    log::clearProblems();
    pushTheAmount();
    playAtRandom();

    writeTheSaves({.leftAnHourAgo = true});
    startAsSaved(kSeed);
    log::clearProblems();
    playAtRandom();

    // A patient player at the start, who loses, retries, upgrades and takes the offers, as far as the amounts let it.
    writeTheSaves({.reached = 1});
    drive::Campaign campaign({.saveFolder = saves.path(), .seed = kSeed});
    log::clearProblems();
    attemptedMostOften(campaign.game());
    try {
        campaign.winUpTo(kCampaignLevels);
    } catch (const drive::DriveError& stop) {
        fmt::print("the campaign stopped: {}\n", stop.what());
    }
    const drive::CampaignTally& tally = campaign.tally();
    fmt::print("{} attempts, {} losses, {} upgrades, {} offers, {} waits for energy\n", tally.attempts, tally.losses,
               tally.upgrades, tally.offers, tally.energyWaits);
}

INSTANTIATE_TEST_SUITE_P(Ends, ExtremeAmountsTest, testing::ValuesIn(kEnds), [](const auto& info) {
    return info.param < 0 ? "Minus" + std::to_string(-static_cast<long long>(info.param)) : std::to_string(info.param);
});

} // namespace
} // namespace vork
