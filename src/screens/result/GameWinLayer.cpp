/*
 * Runs the screen after a won level, where the spoils stay in a list of debts until they reach the
 * header. Building it counts the win, moves the session to the next level and saves; a second
 * later either the award chest opens or the spoils fly at once. Each landing pays its debt, and
 * the way back to the hall pays whatever is left. The list and the launched flag keep a spoil from
 * being paid or sent twice, whichever path comes first.
 */
#include "screens/result/GameWinLayer.h"

#include "data/GameDataManager.h"
#include "host/JniDataManager.h"
#include "host/ResManager.h"
#include "level/props/Prop.h"
#include "lottery/LotteryManager.h"
#include "screens/result/LevelReport.h"
#include "screens/result/Spoils.h"
#include "shell/AcManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ParticleManager.h"
#include "shell/ResourceNames.h"

#include <utility>

namespace vork {
namespace {

// These limits are compared with PassLevel after the win has raised it. A first win of level 3
// makes it 4 and so already brings the chest, and replaying an early level is judged by the
// player's progress, not by that level.
constexpr int kFirstChestLevel = 4;
constexpr int kFirstGiftWinLevel = 6;
constexpr int kLastGiftLevel = 23;
constexpr int kFirstSaleLevel = 12;
/// The left margin that puts the third card in the middle of its row.
constexpr float kLoneCardMargin = 94;
constexpr int kWaitingOpacity = 110;

// Has to run before updateAndSaveData: the summary and the first attempt report read the current
// level from the session, and would otherwise name the next one.
void countWin(int level) {
    AnalyseDataManager::successTask(level);
    GameDataManager::getInstance().updateLevelWinCount(level, 1);
    submitSummaryInfo(LevelEnding::Won);
    CustomsManager::getInstance().updateTempData(TempDataType::LevelJustWon, true);
    reportFirstAttempt("pass");
}

/// From here on the session's current level is the next one.
void updateAndSaveData(int level) {
    GameDataManager& data = GameDataManager::getInstance();
    CustomsManager::getInstance().updateTempData(TempDataType::CurrentLevel, level + 1);
    // Only a win at the frontier moves the progress. With PassLevel 10, winning level 10 makes it
    // 11, while replaying level 4 sets the current level to 5 and leaves PassLevel at 10.
    if (data.number(UserDataKey::PassLevel) <= level) {
        data.setNumber(UserDataKey::PassLevel, level + 1);
        data.updateUserDegree();
    }
    ResManager::getInstance().commitDataToFile(kUserDocument);
    data.beginGame();
    JniDataManager::getInstance().playerAsync();
}

void countTowardsOffers(int reached) {
    CustomsManager& session = CustomsManager::getInstance();
    // Reaching 6 to 23 raises the win count, 24 and above clears the loss count, and below 6
    // neither changes. The counter for 12 and above is independent, so reaching 15 moves two
    // counters.
    if (reached > kLastGiftLevel)
        session.updateTempData(TempDataType::GiftLossCount, 0);
    else if (reached >= kFirstGiftWinLevel)
        session.updateTempData(TempDataType::GiftWinCount, session.number(TempDataType::GiftWinCount) + 1);
    if (reached >= kFirstSaleLevel)
        GameDataManager::getInstance().add(UserDataKey::LimitCountLevel, 1);
}

/// The prop that a level introduces comes with the win before it.
void showPropLockView() {
    // The session already stands on the next level here, which is why the current level is the one
    // asked about. Levels that introduce no prop give null.
    if (const Prop* prop = propIntroducedOn(CustomsManager::getInstance().currentLevel()))
        prop->grantFree(1);
}

} // namespace

GameWinLayer::GameWinLayer() : ResultScreen(res::layout::kGameWin) {}

void GameWinLayer::build() {
    initHeader(PaySourceType::Hall);
    bind("back", [this] { backToHallEvent(); });
    find("luck_gift")->setVisible(false);
    refreshView();
    showLevelName(*this);

    // Kept in a local because updateAndSaveData changes the session's value, while the calls up to
    // it all need the level that was won.
    const int level = CustomsManager::getInstance().currentLevel();
    countWin(level);
    reLayoutCollItems(level);
    updateAndSaveData(level);

    const int reached = GameDataManager::getInstance().number(UserDataKey::PassLevel);
    // With a chest, the spoils wait for dealCollEffect; without one they start after a second, and
    // the regular header refresh holds off for five seconds.
    if (reached >= kFirstChestLevel) {
        runAfter(1, [this] { showNBaoXiang(); });
    } else {
        runAfter(1, [this] { collThingEffect(); });
        startRefreshInfo(5);
    }
    fadeIn([this] { initTextShadow(); });
    celebrate();
    closeLevel(SceneLayerType::Won);
    countTowardsOffers(reached);
}

void GameWinLayer::reLayoutCollItems(int level) {
    using enum LotteryAwardType;
    // In the order in which they fly.
    static constexpr Card kCards[] = {
        {Power, "item_two", res::icon::kPower, 0.8f, 0.4f},
        {Diamond, "item_one", res::icon::kDiamond, 0, 1.1f},
        {Xianguo, "item_four", res::icon::kXianguo, 0, 0.5f},
        {Xiancao, "item_three", res::icon::kXiancao, 0, 0.5f},
    };
    // Nothing is credited yet, unlike on the lost screen; the amounts stay in owed until they land
    // or the player leaves.
    owed = showCards(kCards);
    // The Xiancao card is centred only when it has its row to itself.
    if (isPaidOut(Xiancao, level) && !isPaidOut(Xianguo, level))
        setLeftMargin(*find<ui::Widget>("item_three_bg"), kLoneCardMargin);

    // When the level pays energy, the back button waits for that energy to land. Without such a
    // payment no landing would ever release it, so it is open from the start.
    const bool pays = isPaidOut(Power, level);
    find("coll_tip")->setVisible(pays);
    find("desc")->setVisible(pays);
    auto* tip = find<ui::Text>("first_level_tip");
    tip->setText(GameDataManager::getInstance().getChineseWord(ChineseKey::FirstLevelTip));
    tip->setVisible(!pays);
    allowBack(!pays);
}

void GameWinLayer::celebrate() {
    find("rays")->runAction(act::forever(act::rotateBy(24, 360)));
    Node* title = find("title");
    title->setScale(0);
    // The lasting pulse starts only after the pop has ended, as both change the scale of the title
    // and would disturb each other.
    title->runAction(act::sequence({act::delay(0.15f), act::scaleTo(0.5f, 1).eased(ease::backOut()), act::call([title] {
                                        AcManager::getInstance().exeScaleUpAndDown(title, 1.04f, 0.9f);
                                    })}));

    ParticleManager& particles = ParticleManager::getInstance();
    Node* sky = find("confetti");
    const Vec2 top{sky->size().width / 2, sky->size().height};
    // Emitters on one spot throw alike, so each colour has its own.
    Vec2 apart;
    for (const std::string colour : {"rose", "gold", "aqua", "green"}) {
        particles.exeCusParticle(sky, "image/particle/confetti_burst_" + colour + ".plist", title->position() + apart);
        particles.exeCusParticle(sky, "image/particle/confetti_fall_" + colour + ".plist", top + apart);
        apart.y += 2;
    }
}

void GameWinLayer::initTextShadow() {
    addShadows(this, {"power_num", "diamond_num_0", "xiancao_num", "xianguo_num", "time_update", "item_one_num",
                      "item_two_num", "item_three_num", "item_four_num", "level_name"});
    addShadows(this, {"first_level_tip"}, 1);
}

Vec2 GameWinLayer::getThingPoint(HeaderCounter counter) const {
    switch (counter) {
    case HeaderCounter::Energy: return header.energy->worldPosition();
    case HeaderCounter::Diamonds: return header.diamonds->worldPosition();
    case HeaderCounter::Xiancao: return header.xiancao->worldPosition();
    // Any counter not named above gets the position of the Xianguo counter.
    default: return header.xianguo->worldPosition();
    }
}

void GameWinLayer::showNBaoXiang() {
    CustomsManager& session = CustomsManager::getInstance();
    // This screen is entered in the session and the awards are set up anew before the chest layer
    // opens, so both are in place when it is built.
    session.setTempLayer(this);
    LotteryManager::getInstance().reInitAwardInfo();
    LayerManager::getInstance().replaceLayerByScene(LayerType::AwardChest);
    // The way out waits for the spoils, so they must not wait for a chest that did not open.
    if (!session.flag(TempDataType::AwardChestOpen))
        dealCollEffect();
}

void GameWinLayer::dealCollEffect() {
    collThingEffect();
    startRefreshInfo(1);
}

void GameWinLayer::collThingEffect() {
    // The exchange returns the old value, so the first call sees false and goes on, and later ones
    // stop here. A second run would launch the spoils again and grant the prop twice.
    if (std::exchange(launched, true))
        return;
    flyToHeader(owed);
    showPropLockView();
}

void GameWinLayer::startRefreshInfo(float delay) {
    const auto refreshInfo = [this] {
        header.refreshDiamonds();
        header.refreshEnergy();
    };
    schedule("refreshInfo", 1, refreshInfo, delay);
}

void GameWinLayer::onLanded(const Spoil& spoil) {
    const LotteryAwardType kind = spoil.card.kind;
    // A spoil is paid only if its kind was still owed. If the player leaves while diamonds are in
    // the air, backToHallEvent has paid them and emptied the list, so a late landing adds nothing.
    // This relies on each kind having a single card.
    if (std::erase_if(owed, [kind](const Spoil& other) { return other.card.kind == kind; }) > 0)
        credit(kind, spoil.amount);
    if (kind == LotteryAwardType::Power) {
        allowBack(true);
        AcManager::getInstance().exeBounceInOut(find("back"));
    }
}

void GameWinLayer::allowBack(bool allowed) {
    auto* back = find<ui::Widget>("back");
    back->setTouchEnabled(allowed);
    back->setOpacity(allowed ? 255 : kWaitingOpacity);
}

void GameWinLayer::backToHallEvent() {
    if (!startLeaving())
        return;
    // The list is emptied before the payment starts, so that each remaining spoil is credited here
    // and not again on landing.
    for (const Spoil& spoil : std::exchange(owed, {}))
        credit(spoil.card.kind, spoil.amount);
    goToHall();
}

} // namespace vork
