/*
 * Plays in a loop of pause, look and act. Each look takes the topmost popup, or the scene when
 * none is open, and runs the handler that the table in act() gives for it. The taps of that
 * handler bring up what the next look finds, so the handlers hand over to each other mainly
 * through the screen. What must outlast a look is kept in effort, trainee, wantedDegree and
 * counts; effort starts afresh whenever PassLevel changes, the others carry over. Dead ends go to
 * giveUp(), which throws and so ends the campaign.
 */
#include "drive/Campaign.h"

#include "data/GameDataManager.h"
#include "drive/LevelPlay.h"
#include "shell/CustomsManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vork::drive {
namespace {

using enum UserDataKey;

/// Between two looks at the screen. The popups that open by themselves come within this time.
constexpr double kPauseSeconds = 1.6;
// Looks that only wait count too. The 601st look without a change of PassLevel gives up.
constexpr int kMostActionsPerLevel = 600;

// The game is restarted at levels 9, 18, 27 and so on. The gap is a night at the first restart, a
// break at the second, and so on in turn.
constexpr int kLevelsPerSitting = 9;
constexpr long long kBreakSeconds = 10 * 60;
constexpr long long kNightSeconds = 20 * 60 * 60;
constexpr long long kEnergyWaitSeconds = 2 * 60 * 60;
/// Here the player gives up until the energy is gone, so that no board has to be hard for that to be played.
constexpr int kBadDayLevel = 5;

GameDataManager& data() {
    return GameDataManager::getInstance();
}

int reachedLevel() {
    return data().number(PassLevel);
}

/// 0 while it is locked.
int degreeOf(const Skill& skill) {
    return data().haveTheRoleSkillActive(skill.color, skill.no) ? data().number(skill.degreeKey()) : 0;
}

bool canPayFor(const Skill& skill) {
    return data().isTheRoleCanUpGrade(skill.color, skill.no);
}

/// What every offer adds to, and no restart may take away.
std::vector<int> possessions() {
    // The order is fixed, so that two of these lists can be compared entry by entry.
    std::vector<int> values;
    for (const UserDataKey key : {PassLevel, Diamond, Xiancao, Xianguo, Key, MaxPower, PropRefreshNum, PropClearNum,
                                  PropChangeNum, PropSkillNum})
        values.push_back(data().number(key));
    for (const Skill& skill : allSkills())
        values.push_back(degreeOf(skill));
    return values;
}

} // namespace

Campaign::Campaign(const Harness::Options& options) : options(options) {
    harness.emplace(options).waitForHall();
}

void Campaign::winUpTo(int level) {
    for (;;) {
        game().wait(kPauseSeconds);
        if (reachedLevel() > level && game().scene() == SceneType::Hall && game().popups().empty())
            return;
        // This also clears the losses, the continues left and the restart mark, so help that was
        // earned on one level does not carry over to the next.
        if (effort.level != reachedLevel())
            effort = {.level = reachedLevel()};
        if (++effort.actions > kMostActionsPerLevel)
            giveUp("there is no way on");
        act();
    }
}

void Campaign::act() {
    using enum LayerType;
    // clang-format off
    static constexpr std::pair<LayerType, void (Campaign::*)()> kHabits[] = {
        {SkillSelect,   &Campaign::onSkillSelect},
        {GoalAlert,     &Campaign::onLevel},
        {NewAlert,      &Campaign::onLevel},
        {Pause,         &Campaign::onPause},
        {GoonBag,       &Campaign::onOutOfSteps},
        {GameFailStep,  &Campaign::onNoChains},
        {GameFail,      &Campaign::onLost},
        {GameWin,       &Campaign::onWon},
        {RoleHub,       &Campaign::onRoleHub},
        {RoleUp,        &Campaign::onUpgradeDialog},
        {DiamondShop,   &Campaign::onDiamondShop},
        {PowerShop,     &Campaign::onEnergyShop},
        {GetRole,       &Campaign::onNotice},
        {AwardChest,    &Campaign::onOffer},
        {DayLogin,      &Campaign::onOffer},
        {NewPlayerBag,  &Campaign::onOffer},
        {LimitSaleBag,  &Campaign::onOffer},
        {ChangSaleBag,  &Campaign::onOffer},
        {HitLevelBag,   &Campaign::onOffer},
        {LuckRoleBag,   &Campaign::onOffer},
        {RoleUnlockBag, &Campaign::onOffer},
        {PinUpBag,      &Campaign::onOffer},
    };
    // clang-format on
    const std::vector<LayerType> open = game().popups();
    if (open.empty())
        return game().scene() == SceneType::Hall ? onHall() : onLevel();
    // Only the topmost popup is matched. Those below it get their turn once it has closed.
    for (const auto& [screen, habit] : kHabits)
        if (screen == open.back())
            return (this->*habit)();
    giveUp("this screen is new to the player");
}

void Campaign::onHall() {
    if (game().isShown("gift_role"))
        return;
    // The exchange runs only at a multiple of nine and sets the mark before the restart, so coming
    // back to the hall at the same level does not restart again.
    if (effort.level % kLevelsPerSitting == 0 && !std::exchange(effort.hasRestarted, true))
        return restart(counts.restarts % 2 == 0 ? kNightSeconds : kBreakSeconds);
    if (game().isShown("spotlight") || (game().isShown("role_btn") && skillToTrain()))
        return press("role_btn");
    counts.attempts += effort.level == 1; // It alone has no skill screen.
    game().tap(fmt::format("level_btn{}", effort.level));
}

void Campaign::onSkillSelect() {
    if (game().isShown("guide_continue"))
        return game().tap("guide_continue");
    if (game().isShown("spotlight")) {
        const auto hasChoice = [](const Role& role) { return data().queryTheRoleSkillNum(role.color) >= 2; };
        // The guide is about choosing between skills, so the swipe needs a role that has at least
        // two. It runs 100 units through the card, from 40 on one side of its centre to 60 on the
        // other.
        const Vec2 card =
            game().node(fmt::format("{}_page", std::ranges::find_if(kRoles, hasChoice)->word)).worldBox().center();
        return game().swipe(card - Vec2{0, 40}, card + Vec2{0, 60});
    }
    press("begin");
    counts.attempts += game().scene() == SceneType::Game;
}

void Campaign::onLevel() {
    // Until energy has been waited for once, this level is paused as soon as it can be played, and
    // onPause() then gives it up. onEnergyShop() ends the habit by counting its first wait.
    if (effort.level == kBadDayLevel && counts.energyWaits == 0) {
        waitForTurn(game());
        return press("click_quyu");
    }
    // The other outcomes need nothing here: the popups that they lead to are handled by later
    // looks.
    if (autoplay(game()) == LevelOutcome::Stuck)
        giveUp("the board is stuck");
}

void Campaign::onPause() {
    leaveBy("pause_giveup");
}

void Campaign::onOutOfSteps() {
    // None are left on the first try of a level, since only onLost() grants them.
    if (effort.continuesLeft == 0)
        return leaveBy("close");
    --effort.continuesLeft;
    ++counts.continues;
    onOffer();
}

void Campaign::onNoChains() {
    leaveBy("fs_close");
}

void Campaign::onLost() {
    // Its offers come first.
    if (game().waitUntil([this] { return game().popups().back() != LayerType::GameFail; }, 1))
        return;
    // Counted only once the screen has stayed on top, because the return above leads back here
    // after an offer and would count the same loss twice.
    ++counts.losses;
    // The first loss of a level allows 2 continues on the next try, the second 4, the third 6.
    effort.continuesLeft = 2 * ++effort.losses;
    // That level is lost on purpose, so its losses say nothing about the strength of the heroes.
    if (effort.level != kBadDayLevel)
        wantedDegree = std::min(wantedDegree + 1, kMaxDegree);
    // Every second loss of the whole campaign is retried at once if the energy is enough. The
    // others lead back to the hall, where onHall() can train a skill first.
    const bool retries = data().number(Power) >= data().levelEnergyCost() && (counts.losses % 2 == 0);
    counts.attempts += retries;
    leaveBy(retries ? "next_level" : "back");
}

void Campaign::onWon() {
    // The way out opens once the chest has been dealt with.
    if (game().canTap("back"))
        leaveBy("back");
}

void Campaign::onRoleHub() {
    const bool guided = CustomsManager::getInstance().flag(TempDataType::UpgradeGuideRunning);
    // Chosen anew at each look, as an upgrade may have changed which skill is weakest. The running
    // guide overrides the choice.
    trainee = guided ? &skillOf(RoleColorType::Green, SkillNo::One) : skillToTrain();
    // The guide ends by pointing the way out.
    if (!trainee || (!guided && game().isShown("spotlight")))
        return leaveBy("back");
    // An unlocked skill that is too dear sends the player for diamonds first. A locked one has
    // degree 0 and goes on to its page.
    if (!guided && degreeOf(*trainee) > 0 && !canPayFor(*trainee))
        return press("diamond_item_bg");
    press(fmt::format("{}_role", trainee->role().word));
    game().wait(1);
    press(fmt::format("{}_page/role_one_item_bg", trainee->role().word));
}

void Campaign::onUpgradeDialog() {
    // A new skill is only presented.
    if (game().isShown("assure_btn"))
        return leaveBy("assure_btn");
    if (!trainee)
        return leaveBy("close");
    // The degree is compared because the tap alone proves nothing. If it has not risen, trainee
    // stays set and the next look tries again; if it has, the next look finds no trainee and
    // closes the dialog.
    const int before = degreeOf(*trainee);
    press("upgrade");
    if (degreeOf(*trainee) > before) {
        ++counts.upgrades;
        trainee = nullptr;
    }
}

void Campaign::onDiamondShop() {
    press("item5/assure");
    ++counts.offers;
    leaveBy("close");
}

void Campaign::onEnergyShop() {
    leaveBy("close");
    // The clock is moved while the game is in the background, so that it meets the lost time on
    // its return, as after a real absence.
    game().background();
    game().moveClock(kEnergyWaitSeconds);
    game().foreground();
    if (!game().waitUntil([] { return data().number(Power) > 0; }))
        giveUp("no energy has come back");
    ++counts.energyWaits;
}

void Campaign::onOffer() {
    // A sale can end while it is showing.
    if (!game().isShown("assure_btn"))
        return leaveBy("close");
    // Taken before the tap and compared after the popup has closed. Any difference passes as a
    // gift.
    const std::vector<int> before = possessions();
    leaveBy("assure_btn");
    if (possessions() == before)
        giveUp("an offer gave nothing");
    ++counts.offers;
}

void Campaign::onNotice() {
    leaveBy("assure_btn");
}

/// The weakest of the five first skills, if it is affordable or weaker than the losses call for.
const Skill* Campaign::skillToTrain() const {
    const Skill* weakest = nullptr;
    for (const Role& role : kRoles) {
        const Skill& skill = skillOf(role.color, SkillNo::One);
        // With a wanted degree of 2 and nothing affordable, degrees 1, 3 and 0 leave the first and
        // the last as candidates, and the 0 wins. On a tie the earlier role stays.
        if ((canPayFor(skill) || degreeOf(skill) < wantedDegree) && (!weakest || degreeOf(skill) < degreeOf(*weakest)))
            weakest = &skill;
    }
    return weakest;
}

void Campaign::restart(long long secondsLater) {
    const std::vector<int> before = possessions();
    // The time must be read before the harness goes. The changes stay in options, so that later
    // restarts build on them.
    options.now = game().now() + secondsLater;
    ++options.seed;
    harness.reset();
    harness.emplace(options).waitForHall();
    ++counts.restarts;
    // Each entry must be at least what it was: 100 diamonds may become 120, but not 99.
    if (!std::ranges::equal(possessions(), before, std::greater_equal{}))
        giveUp("something was lost in a restart");
}

void Campaign::press(const std::string& path) {
    if (!game().waitUntil([&] { return game().canTap(path); }, 10))
        giveUp(fmt::format("\"{}\" cannot be tapped", path));
    game().tap(path);
}

void Campaign::leaveBy(const std::string& path) {
    // Remembered before the tap, because another popup may be on top afterwards. Some popup must
    // be open when this is called.
    const LayerType popup = game().popups().back();
    press(path);
    if (!game().waitUntil([&] { return !game().isOpen(popup); }))
        giveUp(fmt::format("\"{}\" does not close its screen", path));
}

void Campaign::giveUp(const std::string& why) const {
    // Goes through harness because game() is not const.
    std::string screens = fmt::format("scene {}", static_cast<int>(harness->scene()));
    for (const LayerType popup : harness->popups())
        screens += fmt::format(", popup {}", static_cast<int>(popup));
    throw DriveError(
        fmt::format("at level {}, after {} losses of it, {} ({})", effort.level, effort.losses, why, screens));
}

} // namespace vork::drive
