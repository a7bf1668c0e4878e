// One call to the system that fails while the game saves, as on a failing disk, and the next start of the game.

#include "data/GameDataManager.h"
#include "data/SettingKeys.h"
#include "drive/LevelPlay.h"
#include "engine/base/Log.h"
#include "engine/files/Settings.h"
#include "support/FailingCall.h"
#include "support/GameTest.h"
#include "support/TestName.h"
#include "tables/LevelData.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace vork::test {
namespace {

namespace fs = std::filesystem;
using Kind = FailingCall::Kind;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kLevel = 9;

struct Fault {
    const char* what;
    Kind kind;
    /// In the save folder; the folder itself when empty.
    const char* name;
    /// While the new file waits beside the one that it replaces.
    bool whileReplaced = false;
};

const Fault kFaults[] = {
    {"the look at the save folder", Kind::Stat, ""},
    {"the look at the save that is being replaced", Kind::Lstat, "userinfo4_6.json", true},
    {"the look at the copy that is being replaced", Kind::Lstat, "userinfo4_6.json.bak", true},
    {"the look at the win counts that are being replaced", Kind::Lstat, "levelCount.json", true},
    {"the renaming of the save into its place", Kind::Rename, "userinfo4_6.json"},
    {"the sync of the save folder", Kind::Fsync, ""},
};

class FailingDisk : public GameTest {
protected:
    static GameDataManager& data() { return GameDataManager::getInstance(); }
    static std::string wins() { return data().getLevelWinCountMap()[levelWinKey(kLevel)]; }

    /// The names in the save folder that only a failed or lost save leaves.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(saves.path()))
            if (const std::string name = entry.path().filename().string();
                name.find(".damaged-") != std::string::npos || name.find(".tmp-") != std::string::npos)
                names.push_back(name);
        return names;
    }

    /// Wins the level, closes its chest and goes back to the hall, which saves it all.
    void winLevel() {
        ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::Won);
        // The spoils of the level wait for its chest to be closed.
        ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(LayerType::AwardChest); }, 10));
        game->wait(0.5);
        game->tap("close");
        ASSERT_TRUE(game->waitUntil([&] { return game->canTap("back"); }));
        game->tap("back");
    }

    /// What the next start finds after a win: all of it, and nothing to tell.
    void expectTheWinAtTheNextStart(int diamonds) {
        restart();
        EXPECT_EQ(data().number(UserDataKey::PassLevel), kLevel + 1);
        EXPECT_EQ(data().number(UserDataKey::Diamond), diamonds);
        EXPECT_EQ(wins(), "1");
        EXPECT_THAT(leftovers(), IsEmpty());
        EXPECT_THAT(takeCallsTo("showToast"), IsEmpty());
    }

    bool isBeingReplaced(const fs::path& file) const {
        const std::string scratch = file.filename().string() + ".tmp-";
        return std::ranges::any_of(fs::directory_iterator(saves.path()), [&](const fs::directory_entry& entry) {
            return entry.path().filename().string().starts_with(scratch);
        });
    }
};

class OneFailingCall : public FailingDisk, public testing::WithParamInterface<Fault> {};

TEST_P(OneFailingCall, DuringAWinLosesNothingAndIsLoggedAsTheErrorItIs) {
    const Fault& fault = GetParam();
    start({{"passLevel", std::to_string(kLevel)}, {"diamond", "300"}});
    drive::startLevel(*game, kLevel);
    const fs::path path = *fault.name ? saves.path() / fault.name : saves.path();
    const FailingCall failing(fault.kind, path,
                              [&] { return wins() == "1" && (!fault.whileReplaced || isBeingReplaced(path)); });
    winLevel();
    ASSERT_TRUE(failing.hasFailed());
    EXPECT_THAT(log::problems(), Contains(AllOf(HasSubstr(path.string()), HasSubstr(std::strerror(EIO)))));
    EXPECT_THAT(log::problems(), Not(Contains(HasSubstr("taken"))));
    const int diamonds = data().number(UserDataKey::Diamond);
    EXPECT_GT(diamonds, 300);
    log::clearProblems();

    expectTheWinAtTheNextStart(diamonds);
}

INSTANTIATE_TEST_SUITE_P(Saves, OneFailingCall, testing::ValuesIn(kFaults),
                         [](const auto& info) { return testName(info.param.what); });

/// An answer that says that nothing is at the name, or that a part of it is no folder, where the folder and its saves
/// are as they were: as a network or synced folder may give, or a tool that replaces files by removing and writing
/// them.
struct Nothing {
    const char* what;
    Kind kind;
    /// In the save folder; the folder itself when empty.
    const char* name;
    int error;
    bool whileReplaced = false;
    /// In a row.
    int times = 1;
};

const Nothing kNothings[] = {
    {"the look at the save folder", Kind::Stat, "", ENOENT},
    {"the look at the save folder", Kind::Stat, "", ENOTDIR},
    // The folder that the game then opens again is the one whose lock it holds.
    {"both looks at the save folder", Kind::Stat, "", ENOENT, false, 2},
    {"the look at the save that is being replaced", Kind::Lstat, "userinfo4_6.json", ENOENT, true},
    {"the look at the copy that is being replaced", Kind::Lstat, "userinfo4_6.json.bak", ENOTDIR, true},
    {"the opening of the save that is to become the copy", Kind::Open, "userinfo4_6.json", ENOTDIR},
    {"the renaming of the save into its place", Kind::Rename, "userinfo4_6.json", ENOENT},
};

class OneAnswerOfNothing : public FailingDisk, public testing::WithParamInterface<Nothing> {};

TEST_P(OneAnswerOfNothing, DuringAWinIsCheckedBeforeItIsBelievedAndTellsThePlayerNothing) {
    const Nothing& fault = GetParam();
    start({{"passLevel", std::to_string(kLevel)}, {"diamond", "300"}});
    drive::startLevel(*game, kLevel);
    const fs::path path = *fault.name ? saves.path() / fault.name : saves.path();
    const FailingCall failing(
        fault.kind, path, [&] { return wins() == "1" && (!fault.whileReplaced || isBeingReplaced(path)); }, fault.error,
        fault.times);
    winLevel();
    ASSERT_TRUE(failing.hasFailed());
    EXPECT_THAT(takeCallsTo("showToast"), IsEmpty());
    EXPECT_THAT(log::problems(), Not(Contains(HasSubstr("taken"))));
    const int diamonds = data().number(UserDataKey::Diamond);
    EXPECT_GT(diamonds, 300);
    log::clearProblems();

    expectTheWinAtTheNextStart(diamonds);
}

INSTANTIATE_TEST_SUITE_P(Saves, OneAnswerOfNothing, testing::ValuesIn(kNothings), [](const auto& info) {
    const Nothing& fault = info.param;
    return testName(fault.what) + (fault.error == ENOENT ? "_Missing" : "_NoFolder");
});

struct AtTheStart {
    /// Of the save, counted from the first as the game starts.
    int open;
    int error;
};

class AloneInItsFolder : public FailingDisk, public testing::WithParamInterface<AtTheStart> {};

// As a player has it who copied only the save from another machine.
TEST_P(AloneInItsFolder, ASaveThatOneOpenFindsMissingIsLookedForAgainAndNeverWrittenOver) {
    const auto [open, error] = GetParam();
    start({{"passLevel", std::to_string(kLevel)}, {"diamond", "300"}});
    const int diamonds = data().number(UserDataKey::Diamond);
    game.reset();
    const fs::path save = saves.path() / "userinfo4_6.json";
    for (const auto& entry : fs::directory_iterator(saves.path()))
        if (entry.path() != save)
            fs::remove(entry.path());
    int opens = 0;
    const FailingCall failing(
        Kind::Open, save, [&] { return ++opens == open; }, error);
    startAsSaved();
    ASSERT_TRUE(failing.hasFailed());
    EXPECT_EQ(data().number(UserDataKey::PassLevel), kLevel);
    EXPECT_THAT(takeCallsTo("showToast"), IsEmpty());
    EXPECT_THAT(log::problems(), ElementsAre(AllOf(HasSubstr(save.string()), HasSubstr(std::strerror(error)))));
    log::clearProblems();

    restart();
    EXPECT_EQ(data().number(UserDataKey::PassLevel), kLevel);
    EXPECT_EQ(data().number(UserDataKey::Diamond), diamonds);
    EXPECT_THAT(leftovers(), IsEmpty());
    EXPECT_THAT(takeCallsTo("showToast"), IsEmpty());
}

// The first open checks that the save can be read, the second loads it, and the third is the next look at it.
INSTANTIATE_TEST_SUITE_P(Saves, AloneInItsFolder,
                         testing::Values(AtTheStart{2, ENOENT}, AtTheStart{2, ENOTDIR}, AtTheStart{3, ENOENT}),
                         [](const auto& info) {
                             return fmt::format("Open{}_{}", info.param.open,
                                                info.param.error == ENOENT ? "Missing" : "NoFolder");
                         });

class UnlockedFolder : public FailingDisk, public testing::WithParamInterface<int> {};

TEST_P(UnlockedFolder, ALockThatFailsForAnotherReasonThanAnotherGameIsSaidAndTheGameSavesOn) {
    const int error = GetParam();
    start({{"passLevel", std::to_string(kLevel)}, {"diamond", "300"}});
    {
        const FailingCall failing(
            Kind::Flock, saves.path(), [] { return true; }, error);
        restart();
        ASSERT_TRUE(failing.hasFailed());
    }
    EXPECT_THAT(takeCallsTo("showToast"), Contains(HasSubstr("could not be locked")));
    EXPECT_THAT(log::problems(), Contains(AllOf(HasSubstr(saves.path().string()), HasSubstr(std::strerror(error)))));
    log::clearProblems();
    drive::startLevel(*game, kLevel);
    winLevel();
    const int diamonds = data().number(UserDataKey::Diamond);
    EXPECT_GT(diamonds, 300);

    expectTheWinAtTheNextStart(diamonds);
}

// A network disk that keeps no locks, and a failing one.
INSTANTIATE_TEST_SUITE_P(Saves, UnlockedFolder, testing::Values(ENOLCK, EIO),
                         [](const auto& info) { return info.param == ENOLCK ? "NoLocks" : "InputOutputError"; });

TEST_F(FailingDisk, ASaveThatFailedIsMadeWithTheNextOneOfAnyDocument) {
    start({{"passLevel", std::to_string(kLevel + 1)}});
    drive::skipTutorials(*game);
    data().updateLevelNormal(kLevel, 1);
    drive::startLevel(*game, kLevel);
    // The settings count the losses in a row, which the pieces that fall then make up for.
    const fs::path settings = saves.path() / "settings.txt";
    const FailingCall failing(Kind::Rename, settings, [] { return settings::getInt(kAttemptSetting) == 2; });
    ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::OutOfSteps);
    ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(LayerType::GoonBag); }, 3));
    ASSERT_TRUE(failing.hasFailed());
    EXPECT_THAT(log::problems(), ElementsAre(AllOf(HasSubstr(settings.string()), HasSubstr(std::strerror(EIO)))));
    log::clearProblems();

    // The next save of the player's document, at the latest when the game is left, takes the settings with it.
    restart();
    EXPECT_EQ(settings::getInt(kAttemptSetting), 2);
    EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(FailingDisk, OneFailedLookAtASaveAsTheGameLoadsItStopsNoSaveOfThatGame) {
    start({{"passLevel", std::to_string(kLevel)}, {"diamond", "300"}});
    const fs::path counts = saves.path() / "levelCount.json";
    ASSERT_TRUE(fs::exists(counts));
    // A start looks at it twice as it checks that every save can be read, and twice more as it loads it.
    int looks = 0;
    const FailingCall failing(Kind::Fstat, counts, [&] { return ++looks == 3; });
    restart();
    ASSERT_TRUE(failing.hasFailed());
    EXPECT_THAT(log::problems(), ElementsAre(AllOf(HasSubstr(counts.string()), HasSubstr(std::strerror(EIO)))));
    log::clearProblems();
    drive::startLevel(*game, kLevel);
    ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::Won);
    game->wait(5);

    restart();
    EXPECT_EQ(data().number(UserDataKey::PassLevel), kLevel + 1);
    EXPECT_EQ(wins(), "1");
    EXPECT_THAT(leftovers(), IsEmpty());
    EXPECT_THAT(takeCallsTo("showToast"), IsEmpty());
}

} // namespace
} // namespace vork::test
