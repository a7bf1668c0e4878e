/*
 * Settles how a level ends and stages what follows. `dealResult` locks the level, then leads
 * either through the banner, `dealWin` and a possible step bonus to the win popup, or through a
 * raised attempt count to the loss popup. The waits set here run on the level's timeline, so its
 * `cancel` drops those still pending. `state.isOver` is the gate: while it is set, `dealResult`
 * and `dealNotMatch` do nothing.
 */
#include "level/Outcome.h"

#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "data/Saturating.h"
#include "data/SettingKeys.h"
#include "engine/files/Settings.h"
#include "engine/scene/Director.h"
#include "level/Level.h"
#include "level/WinEndManager.h"
#include "level/props/PropManager.h"
#include "level/view/Depth.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"

namespace vork {

namespace {

constexpr int kFirstStepBonusLevel = 7;

} // namespace

void rememberLevel(int level) {
    // The same level again keeps its attempt count: a level lost once stands at 2, and still does
    // when it is entered anew. Another level starts over at 1.
    if (settings::getInt(kLastLevelSetting) == level)
        return;
    settings::setInt(kLastLevelSetting, level);
    settings::setInt(kAttemptSetting, 1);
}

void Outcome::dealResult() {
    const LevelState& state = level.state;
    if (state.isOver)
        return;
    // If both tests hold, the level counts as won.
    if (state.isWin()) {
        lock();
        CustomsManager::getInstance().updateTempData(TempDataType::StepsLeftAtEnd, state.stepsLeft);
        showGameEffect();
    } else if (state.isLoss()) {
        lock();
        dealLoss();
    }
}

void Outcome::lock() {
    level.state.isOver = SpriteManager::getInstance().flags.levelOver = true;
    level.skills.hideSkillInfo();
}

void Outcome::showGameEffect() {
    const Size screen = Director::instance().visibleSize();
    const float y = screen.height / 2 + 200;
    const auto banner = make<Sprite>("image/game_win.png");
    banner->setPosition(-200, y);
    // The call ends the sequence, so `dealWin` runs 0.2 + 0.2 + 0.5 + 0.2 = 1.1 seconds after the
    // banner starts.
    level.timeline.play(banner, depth::kWinBanner,
                        act::sequence({act::delay(0.2f), act::moveTo(0.2f, {screen.width / 2, y}), act::delay(0.5f),
                                       act::moveTo(0.2f, {screen.width + 100, y}), act::call([this] { dealWin(); })}));
}

void Outcome::dealWin() {
    level.steps.stopPulse();
    AudioPlayer::getInstance().playSound(SoundType::Win);
    for (std::size_t seat = 0; seat < kSeatCount; ++seat)
        level.timeline.after(0.2f * seat, [this, seat] { level.heroes.changeRoleState(seat, HeroState::Win); });

    if (!isStepBonusDue())
        return dealAlertWin(2.3f);
    level.timeline.after(1.5f, [this] {
        WinEndManager::getInstance().dealWinEnd(level.state, level.steps.worldPosition(),
                                                [this] { dealAlertWin(0.3f); });
    });
}

bool Outcome::isStepBonusDue() const {
    return level.number >= kFirstStepBonusLevel && !level.state.stepsAdded &&
           GameDataManager::getInstance().checkFirstPlayTheLevel(level.number);
}

void Outcome::dealAlertWin(float delay) {
    level.timeline.after(delay, [this] {
        // Drops a monster that was still on its way in.
        level.timeline.cancel();
        open(LayerType::GameWin);
        level.monster.hideEnemy();
        PropManager::getInstance().hideProp();
    });
}

void Outcome::dealLoss() {
    settings::setInt(kAttemptSetting, saturatingAdd(settings::getInt(kAttemptSetting), 1));
    level.timeline.after(0.5f, [this] { open(LayerType::GoonBag); });
}

void Outcome::dealNotMatch() {
    if (level.state.isOver)
        return;
    level.timeline.after(0.8f, [this] {
        // The level may have been decided during the wait, so the test is made again.
        if (level.state.isOver)
            return;
        SpriteManager::getInstance().pauseGame();
        open(LayerType::GameFailStep);
    });
}

void Outcome::giveUp() {
    // With the level locked, a `dealResult` call that is still to come finds it over and opens
    // nothing.
    lock();
    level.timeline.cancel();
}

void Outcome::addStep(int steps) {
    level.state.isOver = false;
    // Rules out the step bonus, which `isStepBonusDue` refuses once steps were added.
    level.state.stepsAdded = true;
    level.state.stepsLeft = steps;
    level.steps.addStep(steps);
    SpriteManager::getInstance().continueLevel();
}

void Outcome::open(LayerType popup) {
    LayerManager::getInstance().replaceLayer(level.layer, popup);
}

} // namespace vork
