#include "data/GameDataManager.h"
#include "drive/Escape.h"
#include "drive/Monkey.h"
#include "drive/PreparedSave.h"
#include "engine/base/Log.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kReached = 30;
constexpr long long kDay = 24 * 60 * 60;
constexpr long long kYear = 365 * kDay;

/// One value of a save that a player or a broken disk could have left there.
struct Absurd {
    const char* what;
    const char* storageKey;
    std::string value;
    /// An amount that the game could not have written is mended, and the player told.
    bool isMended = false;
};

const Absurd kAbsurd[] = {
    {"a level past the last", "passLevel", "99999999999999999999", true},
    {"a negative level", "passLevel", "-5", true},
    {"a level that is no number", "passLevel", "abc", true},
    {"a purse below the smallest number", "diamond", "-2147483649", true},
    {"a purse past the largest", "diamond", "99999999999999", true},
    {"negative energy", "power", "-7"},
    {"the largest energy limit", "max_power", "2147483647"},
    {"a negative energy limit", "max_power", "-21", true},
    {"a day mark long ago", "flagDay", "-99999999999"},
    {"a day mark far ahead", "flagDay", "99999999999999"},
    {"a negative skill degree", "role_one_skill_one_degree", "-3"},
    // As long as the game keeps a value; a longer one is left out as the save is read.
    {"a list of a million digits", "key_level", std::string(1'000'000, '7')},
    {"a gift that began in the far future", "vip_beginTime", "99999999999999999"},
    {"a lottery at its end", "cur_lottery_step", "2147483647"},
};

class AbsurdSavesTest : public test::GameTest {
protected:
    /// The player is never trapped and nothing is reported missing, whatever the save held.
    void playAWhile() {
        drive::monkey(*game, 60);
        EXPECT_NO_THROW(drive::escape(*game));
    }

    static int reached() { return GameDataManager::getInstance().number(UserDataKey::PassLevel); }
};

class AbsurdValueTest : public AbsurdSavesTest, public testing::WithParamInterface<Absurd> {};

TEST_P(AbsurdValueTest, LeavesTheGameAndTheRestOfTheSaveAsTheyWere) {
    const Absurd& absurd = GetParam();
    SCOPED_TRACE(absurd.what);
    StringMap saved = drive::playerAt(kReached);
    saved[absurd.storageKey] = absurd.value;
    start(saved, 3);
    const bool isLevel = std::string_view(absurd.storageKey) == "passLevel";
    EXPECT_EQ(reached(), isLevel ? 1 : kReached);
    if (absurd.isMended) {
        EXPECT_THAT(takeCallsTo("showToast"), Contains(HasSubstr("have been mended")));
        EXPECT_THAT(log::problems(), ElementsAre(HasSubstr(absurd.storageKey)));
        log::clearProblems();
    }
    playAWhile();
    restart();
    playAWhile();
    EXPECT_THAT(log::problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Saves, AbsurdValueTest, testing::ValuesIn(kAbsurd), [](const auto& info) {
    return std::string(info.param.storageKey) + "_" + std::to_string(info.index);
});

TEST_F(AbsurdSavesTest, AClockThatJumpsEitherWayKeepsTheLevelReached) {
    start(drive::playerAt(kReached), 4);
    for (const long long jump : {-3 * kDay, 10 * kYear, -20 * kYear, kDay / 2, -kDay / 2}) {
        SCOPED_TRACE(jump);
        restart(jump);
        playAWhile();
        EXPECT_GE(reached(), kReached);
        EXPECT_GE(GameDataManager::getInstance().number(UserDataKey::Power), 0);
        game->moveClock(-jump);
        playAWhile();
        EXPECT_GE(reached(), kReached);
    }
}

} // namespace
} // namespace vork
