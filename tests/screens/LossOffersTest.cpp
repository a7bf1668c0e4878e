/*
 * Plays series of losses through the offer rules and compares the bags that each loss earns with
 * an expected string of marks. The parameterised test stores the player's progress, payment and
 * skill degree first; the fixture then records, counts and judges one loss after another, so
 * earlier losses influence later marks.
 */
#include "screens/result/LossOffers.h"
#include "support/DataTest.h"

namespace vork {
namespace {

class LossOffers : public test::DataTest {
protected:
    /// Loses the levels in turn, giving up on those written as negative, and marks each loss with the bags it earns:
    /// N for the new player's, P for the pin-up and H for the breakthrough, or "-".
    std::string lose(const std::vector<int>& levels) {
        std::string marks;
        for (const int level : levels) {
            session.updateTempData(TempDataType::CurrentLevel, std::abs(level));
            session.updateTempData(TempDataType::FailReason, level < 0 ? FailReason::GaveUp : FailReason::OfferRefused);
            loss_offers::countLoss();
            const bool newPlayer = loss_offers::takeNewPlayerBag();
            // Has to be stored before the pin-up is asked for, because that bag waits for this
            // one: losing 9, 10, 11, 12, 12 gives N alone on the fourth loss and P on the fifth.
            session.updateTempData(TempDataType::NewPlayerBagOpen, newPlayer);
            std::string bags = newPlayer ? "N" : "";
            bags += loss_offers::takePinUpBag() ? "P" : "";
            bags += loss_offers::takeHitLevelBag() ? "H" : "";
            marks += bags.empty() ? "-" : bags;
        }
        return marks;
    }
};

struct LossRun {
    const char* name;
    int reached;
    bool hasPaid;
    int degree;
    std::vector<int> losses;
    const char* bags;
};

class LossRuns : public LossOffers, public testing::WithParamInterface<LossRun> {};

TEST_P(LossRuns, EarnTheirBags) {
    const LossRun& run = GetParam();
    data.setNumber(UserDataKey::PassLevel, run.reached);
    data.setFlag(UserDataKey::FirstCharge, run.hasPaid);
    data.setNumber(UserDataKey::RoleOneSkillOneDegree, run.degree);
    data.updateCurrentGameSkillInfo(data.historySkillChoice());
    EXPECT_EQ(lose(run.losses), run.bags);
}

// The parentheses in std::vector(11, 15) make eleven losses of level 15, not a list of two levels.
// A skill degree of 15 still earns the pin-up and 16 no longer does. In the run with -24, the
// breakthrough comes on the fourth entry, which is the third loss that counts.
const LossRun kRuns[] = {
    {"BeginnerEverySecondLoss", 5, false, 1, {5, 5, 4, 5}, "-N-N"},
    {"BeginnerWhoHasPaid", 11, true, 1, {5, 5, 5, 6, 7, 8}, "------"},
    {"StuckOnOneLevel", 15, false, 1, std::vector(11, 15), "--N-N-N--N-"},
    {"ChangingLevels", 15, false, 16, {14, 15, 14, 15, 15, 14}, "--N---"},
    {"PinUpWaitsForTheNewPlayerBag", 12, false, 1, {9, 10, 11, 12, 12}, "-N-NP"},
    {"PinUpAfterFourChanges", 30, false, 15, {26, 27, 27, 28, 29, 30}, "----P-"},
    {"NoPinUpForGrownSkills", 30, false, 16, {26, 27, 28, 29, 30}, "-----"},
    {"GivingUpDoesNotCount", 24, false, 1, {24, 24, -24, 24, 24}, "---H-"},
    {"AnotherLevelStartsAgain", 12, true, 1, {12, 12, 11, 12, 12, 12}, "-----H"},
};

// The run's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, LossRuns, testing::ValuesIn(kRuns), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vork
