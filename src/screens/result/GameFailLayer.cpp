/*
 * Runs the screen after a lost level, from counting the loss to the next attempt or the way back
 * to the hall. Building it first shows the old balances, then credits the spoils and records the
 * loss; scheduled calls later fly the spoils, refresh the header, drop lights and try the offers.
 * Player data and the session are shared singletons, so the order of these steps decides what the
 * header and the reports see. Both ways out pass through startLeaving, which lets a press go on
 * only when it returns true.
 */
#include "screens/result/GameFailLayer.h"

#include "data/GameDataManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "host/JniDataManager.h"
#include "host/ResManager.h"
#include "level/PassManager.h"
#include "screens/result/LevelReport.h"
#include "screens/result/LossOffers.h"
#include "screens/result/Replay.h"
#include "screens/result/Spoils.h"
#include "shell/AcManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/ResourceNames.h"

#include <algorithm>

namespace vork {
namespace {

// Compared with PassLevel, not with the level just lost: a player whose PassLevel is 8 sees the
// role button even after losing level 3.
constexpr int kFirstRoleListLevel = 8;
/// The left margin that puts the first card in the middle of its row.
constexpr float kLoneCardMargin = 91;

/// The early levels each have the hint that suits them; later ones draw any of the advanced hints.
int hintFor(int level) {
    constexpr int kEarlyHints[] = {1, 1, 4, 4, 10, 5, 5, 3, 9, 9};
    constexpr int kFirstAdvancedHint = 10;
    constexpr int kLastHint = 28;
    // Level 1 reads entry 0, so level 5 gets hint 10 and level 10 gets hint 9. Level 11 is past
    // the table and draws at random, as would a level below 1, which must not index the array.
    if (level >= 1 && level <= std::ssize(kEarlyHints))
        return kEarlyHints[level - 1];
    return CommanUtil::getRandom(kFirstAdvancedHint, kLastHint);
}

void showRoses(ui::Text* counter, UserDataKey key) {
    const std::string count = GameDataManager::getInstance().getUserData(key);
    counter->setText(count);
    // Long balances are shrunk to fit: "99999" has five characters and is drawn at 0.4, "100000"
    // has six and is drawn at 0.3.
    counter->setScale(count.size() < 6 ? 0.4f : 0.3f);
}

bool canUpgradeChosenSkill(const Role& role) {
    GameDataManager& data = GameDataManager::getInstance();
    const auto skill = data.getCurrentRoleSkillInfoByColor(role.color);
    // The skill is optional. A role without one counts as not upgradable, and the test in front
    // keeps the empty value from being dereferenced.
    return skill && data.isTheRoleCanUpGrade(role.color, skill->skillNo);
}

/// The board runs on beneath the pause dialog, so a level can be lost while that is open.
void closePauseDialog() {
    for (BaseLayer* popup : LayerManager::getInstance().openPopups())
        if (popup->layerType() == LayerType::Pause)
            popup->removeFromParent();
}

void pressRoleEvent() {
    LayerManager::getInstance().replaceLayerByScene(LayerType::RoleList);
}

void recordLoss(int level) {
    GameDataManager& data = GameDataManager::getInstance();
    // The reason comes from the session, so it has to be stored before this screen opens, as
    // GoalsLeftDialog::pressCloseEvent does.
    const auto reason = CustomsManager::getInstance().choice<FailReason>(TempDataType::FailReason);
    reportFirstAttempt("fail");
    data.updateLevelFailCount(level, 1);
    submitSummaryInfo(endingOf(reason));
    JniDataManager::getInstance().playerAsync();
    loss_offers::countLoss();
}

} // namespace

GameFailLayer::GameFailLayer() : ResultScreen(res::layout::kGameFail) {}

void GameFailLayer::build() {
    GameDataManager& data = GameDataManager::getInstance();
    const CustomsManager& session = CustomsManager::getInstance();
    const int level = session.currentLevel();
    initView();
    // The header shows the balances from before the level's spoils, and counts up as they land.
    refreshItemInfo(CollectType::All);
    reLayoutCollItems(level);
    initBmFontTip(level);
    // The first refresh waits five seconds, then one follows every second. The spoils are credited
    // at once but land later, so an early refresh would jump to the final balance before they
    // arrive.
    schedule(
        "refreshInfo", 1, [this] { refreshItemInfo(CollectType::All); }, 5);
    schedule("updateDotAnim", 2, [this] { updateDotAnim(); });
    fadeIn([this] { initTextShadow(); });

    recordLoss(level);
    AudioPlayer::getInstance().playSound(SoundType::Lose);
    closeLevel(SceneLayerType::Lost);
    // A refused offer moves the same stored counter that wins at higher levels move in
    // GameWinLayer.
    if (session.choice<FailReason>(TempDataType::FailReason) == FailReason::OfferRefused)
        data.add(UserDataKey::LimitCountLevel, 1);
    showDotView();
    // The three offers are tried in this order, each on its own condition; the result of one does
    // not stop the next.
    runAfter(1.5f, [this] {
        showNewPlayerBag();
        showPinUpView();
        showChuangLevelBag();
    });
}

void GameFailLayer::initView() {
    GameDataManager& data = GameDataManager::getInstance();
    initHeader(PaySourceType::GameFail);
    Node* retry = bind("next_level", [this] { pressRebeginEvent(); });
    bind("back", [this] { pressCloseEvent(); });
    bind("roleBtn", pressRoleEvent)->setVisible(data.number(UserDataKey::PassLevel) >= kFirstRoleListLevel);
    find<ui::Text>("need_power")->setNumber(data.levelEnergyCost());

    AcManager& motions = AcManager::getInstance();
    motions.exeScaleUpAndDown(retry, 1.06f, 1);
    motions.exeScaleUpAndDown(find("dot"), 1.1f, 0.5f);
    updateGameAnim();
}

void GameFailLayer::updateGameAnim() {
    AcManager& motions = AcManager::getInstance();
    motions.repeatScaleUpAndDown(find("desc"), 1, 1, 1.02f);
    motions.repeatScaleUpAndDown(find("black_bg"), 1.5f, 1, 1.04f);
}

void GameFailLayer::refreshItemInfo(CollectType type) {
    // A counter is rewritten when it is asked for by name or through All. Key and Diamond lead to
    // the same refresh, so a call with Key updates the diamonds and leaves the roses and the
    // energy alone.
    const auto wants = [type](CollectType counter) { return type == counter || type == CollectType::All; };
    if (wants(CollectType::Key) || wants(CollectType::Diamond))
        header.refreshDiamonds();
    if (wants(CollectType::Xiancao))
        showRoses(header.xiancao, UserDataKey::Xiancao);
    if (wants(CollectType::Xianguo))
        showRoses(header.xianguo, UserDataKey::Xianguo);
    if (wants(CollectType::Power))
        header.refreshEnergy();
}

void GameFailLayer::reLayoutCollItems(int level) {
    using enum LotteryAwardType;
    // In the order in which they fly.
    static constexpr Card kCards[] = {
        {Diamond, "item_one", res::icon::kDiamond, 1, 1.1f},
        {Xianguo, "item_three", res::icon::kXianguo, 0, 0.5f},
        {Xiancao, "item_two", res::icon::kXiancao, 0, 0.4f},
    };
    const std::vector<Spoil> spoils = showCards(kCards);
    // The balance is raised here, before anything flies, so the flight is only for show and
    // leaving early loses nothing. The won screen works the other way and credits on landing.
    for (const Spoil& spoil : spoils)
        credit(spoil.card.kind, spoil.amount);
    // The list is captured by value because the local one is gone when the delay ends.
    runAfter(1, [this, spoils] { flyToHeader(spoils); });

    // With no Xiancao card beside it, the diamond card is moved to the middle.
    if (!isPaidOut(Xiancao, level))
        setLeftMargin(*find<ui::Widget>("item_one_bg"), kLoneCardMargin);
    // Exactly one of the two lines shows, depending on whether the level pays diamonds.
    find("coll_tip1")->setVisible(isPaidOut(Diamond, level));
    find("cheer_up")->setVisible(!isPaidOut(Diamond, level));
}

void GameFailLayer::initBmFontTip(int level) {
    showLevelName(*this);
    find<ui::Text>("fail_tip1")->setText(GameDataManager::getInstance().getChineseTip(hintFor(level)));
}

void GameFailLayer::initTextShadow() {
    addShadows(this, {"diamond_num_0", "xiancao_num", "xianguo_num", "time_update", "item_one_num", "item_two_num",
                      "item_three_num", "need_power", "level_name"});
    addShadows(this, {"fail_tip1", "coll_tip1"}, 1);
}

void GameFailLayer::updateTime() {
    // The dot is worked out again with each time update, so an upgrade that becomes possible while
    // the screen is open shows up on it.
    ResultScreen::updateTime();
    showDotView();
}

void GameFailLayer::showDotView() {
    const bool anyUpgrade = GameDataManager::getInstance().haveRoleCanUpgrade() > 0;
    // The roles are counted only when the overall check finds an upgrade. The count looks at each
    // role's current skill alone, so it can still be 0, and then the dot stays hidden.
    const auto count = anyUpgrade ? std::ranges::count_if(kRoles, canUpgradeChosenSkill) : 0;
    Node* dot = find("dot");
    dot->setVisible(count > 0);
    dot->find<ui::Text>("num")->setNumber(count);
}

/// A drop of light sinks through the sky, behind everything else.
void GameFailLayer::updateDotAnim() {
    const Size window = Director::instance().winSize();
    const auto between = [](float low, float high) {
        return static_cast<float>(CommanUtil::getRandom(static_cast<int>(low), static_cast<int>(high)));
    };
    // The drop starts in the middle two thirds of the width and the top eighth of the height. In a
    // window 1280 high, y lies between 1120 and 1280 and the fall is y - 800, thus 320 to 480.
    const float x = between(window.width / 6, window.width * 5 / 6);
    const float y = between(window.height * 7 / 8, window.height);
    const float fall = y - window.height * 5 / 8;

    auto* drop = find("rootBg")->add<ui::ImageView>("ui/game_result/gw_dot.png");
    drop->setPosition(x, y);
    // The two moves cover 0.7 and 0.3 of the fall, so together they end at five eighths of the
    // height wherever the drop began. It has faded out one second into the second move. The node
    // removes itself at the end; otherwise the timer, which adds one every two seconds, would pile
    // them up.
    drop->runAction(act::sequence(
        {act::spawn({act::moveBy(4, {0, -0.7f * fall}), act::scaleBy(3, 0.4f)}),
         act::spawn({act::moveBy(3, {0, -0.3f * fall}), act::fadeOut(1), act::scaleBy(1, 0.2f)}), act::removeSelf()}));
}

void GameFailLayer::showNewPlayerBag() {
    if (loss_offers::takeNewPlayerBag())
        LayerManager::getInstance().replaceLayer(this, LayerType::NewPlayerBag);
}

void GameFailLayer::showPinUpView() {
    if (loss_offers::takePinUpBag())
        LayerManager::getInstance().replaceLayerByScene(LayerType::PinUpBag);
}

void GameFailLayer::showChuangLevelBag() {
    if (loss_offers::takeHitLevelBag())
        LayerManager::getInstance().replaceLayer(this, LayerType::HitLevelBag);
}

void GameFailLayer::pressRebeginEvent() {
    // The price is checked before startLeaving, so a press that only leads to the energy shop does
    // not count as leaving, and the player can press again afterwards.
    if (!canAffordReplay())
        return openEnergyShop(PaySourceType::GameFail);
    if (!startLeaving())
        return;
    close();
    // The next attempt runs in the same scene, where a pause dialog left open would stay on top of
    // the restarted board.
    closePauseDialog();
    GameDataManager& data = GameDataManager::getInstance();
    data.beginGame();
    PassManager::getInstance().reStart();
    CustomsManager::getInstance().setCurrSceneLayerType(SceneLayerType::Playing);
    data.add(UserDataKey::LuckGiftStep, 1);
    payForReplay();
}

void GameFailLayer::pressCloseEvent() {
    if (!startLeaving())
        return;
    // Written before the hall opens, so the loss and the credits made on this screen are in the
    // user document by then.
    ResManager::getInstance().commitDataToFile(kUserDocument);
    goToHall();
}

} // namespace vork
