/*
 * Builds the hall screen and keeps its counters, badges and sale icon current. init() finds and
 * binds the widgets of the header, footer and level list first, because the timers and the
 * greeting use them. When the scene transition ends, the list scrolls to the reached level and
 * then starts to accept touches. From then on three timers do the work: one refreshes the display
 * every second, one looks for a new day every five, and one sends rings out from the current
 * level's button.
 */
#include "screens/hall/MapLayer.h"

#include "data/GameDataManager.h"
#include "host/JniDataManager.h"
#include "host/ResManager.h"
#include "screens/common/Widgets.h"
#include "screens/hall/HallRules.h"
#include "shell/AcManager.h"
#include "shell/AudioPlayer.h"
#include "shell/CustomsManager.h"
#include "shell/GameConfig.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

constexpr char kPassedPicture[] = "level_clicked_v2.png";
constexpr char kCurrentPicture[] = "level_curr_btn_v2.png";
constexpr char kRingPicture[] = "image/btn_effect.png";

constexpr int kRingZ = 1;
constexpr int kCurrentButtonZ = 2;
constexpr float kRingSpacing = 0.5f;
constexpr float kListTouchDelay = 0.5f;

/// Shows a count on the button's dot, which is hidden while there is nothing to count.
void showBadge(Node* button, std::string_view textName, int count) {
    Node* dot = button->find("dot");
    dot->setVisible(count > 0);
    if (count > 0)
        dot->find<ui::Text>(textName)->setNumber(count);
}

// To be called once per label: the position is moved relative to where it stands, so a second call
// would shift the number again.
void emphasiseNumber(ui::Text* number) {
    number->setTextColor({28, 28, 28});
    number->setFontSize(40);
    number->setVisible(true);
    number->setPosition(number->position() + Vec2{1, 4});
}

} // namespace

Ref<Scene> MapLayer::createScene() {
    return sceneWith<MapLayer>(SceneManager::kMapLayerTag);
}

bool MapLayer::init() {
    BaseLayer::init();
    GameConfig::getInstance().isGameScene = false;
    AudioPlayer::getInstance().playBG();
    ui::Widget* root = addLayout(*this, res::layout::kHall);
    // Leaves before anything is looked up in the layout, since the steps below use the root
    // without a test.
    if (!root)
        return false;

    // Needed before the views are built: the footer uses it to show or hide the role button, and
    // the content view to decide how many level buttons to enable.
    reachedLevel = hall::reachedButton(GameDataManager::getInstance().number(UserDataKey::PassLevel));
    initHeaderView(root->find("header_root"));
    initFooterView(root->find("footer_root"));
    initContentView(root->find("center_root")->find<ui::ScrollView>("cnt_root"));
    startTimers();

    JniDataManager::getInstance().updateApp();
    ResManager::getInstance().checkNewDay();
    // A new day refills the energy, so the counters are written only now.
    updateTime();
    // Comes after the views, because the guides and the gift take their positions from the role
    // button and the level buttons.
    greetPlayer();
    return true;
}

void MapLayer::initHeaderView(Node* header) {
    counters = CurrencyHeader::under(header);
    onRelease(header, "power_item_bg", [this] { addPowerEvent(); });
    onRelease(header, "diamond_item_bg", [this] { addDiamondEvent(); });
    saleIcon = header->find<ui::ImageView>("sale_icon");
    saleTime = saleIcon->find<ui::Text>("sale_time");
    firstBag = onRelease(header, "first_bag", [this] { firstBagEvent(); });

    addShadows(header, {"diamond_num", "sale_time", "power_num"});
    addShadows(header, {"time_update"}, 1);
    AcManager::getInstance().exeScaleUpAndDown(firstBag, 1.1f, 0.6f);
    AcManager::getInstance().exeScaleUpAndDown(saleIcon, 1.1f, 0.6f);
}

void MapLayer::initFooterView(Node* footer) {
    onRelease(footer, "setting_btn", [this] { settingButtonEvent(); });
    onRelease(footer, "share_btn", [this] { shareButtonEvent(); })->setVisible(true);
    roleButton = onRelease(footer, "role_btn", [this] { roleButtonEvent(); });
    roleButton->setVisible(reachedLevel >= hall::kRoleHubLevel);
    lotteryButton = onRelease(footer, "choujiang_btn", [this] { lotteryButtonEvent(); });
    lotteryButton->setVisible(false);
}

void MapLayer::initContentView(ui::ScrollView* list) {
    levelList = list;
    // Touch stays off until onEnterTransitionFinished() has placed the list, unless the role
    // button ends a guide earlier.
    levelList->setTouchEnabled(false);
    levelButtons = list->find("btn_layout");
    // With a reached level of 5, buttons 1 to 4 get the passed picture and 5 the current one.
    // Higher buttons get no handler here, and a number without a button is skipped.
    for (int level = 1; level <= reachedLevel; ++level) {
        if (ui::ImageView* button = levelButton(level)) {
            makePlayable(level, level == reachedLevel);
            emphasiseNumber(button->find<ui::Text>("level_no"));
        }
    }
}

ui::ImageView* MapLayer::levelButton(int level) const {
    // A dynamic_cast of null gives null, so a missing child and a child of another type look the
    // same to callers.
    return dynamic_cast<ui::ImageView*>(levelButtons->childByName("level_btn" + std::to_string(level)));
}

// The button must exist, as it is used without a test; both callers check that first.
void MapLayer::makePlayable(int level, bool current) {
    ui::ImageView* button = levelButton(level);
    onRelease(button, [this, level] { clickLevelBtnEvent(level); });
    button->setPicture(current ? kCurrentPicture : kPassedPicture);
    button->setTouchEnabled(true);
}

void MapLayer::onEnterTransitionFinished() {
    // The first guide's dialog would cover level 1 where the list usually opens.
    if (guide == Guide::FirstLevel)
        levelList->scrollToPercent(100);
    else if (const Node* button = levelButton(reachedLevel))
        levelList->scrollToPercent(
            hall::openingScrollPercent(reachedLevel, button->position().y, levelList->innerSize().height));
    // The delay keeps an early drag from disturbing the opening scroll.
    runAfter(kListTouchDelay, [this] { levelList->setTouchEnabled(true); });
}

void MapLayer::startTimers() {
    // init() calls updateTime() itself, so the first tick can wait a second without leaving the
    // counters empty.
    constexpr float kFirstDelay = 1;
    schedule(
        "updateTime", 1, [this] { updateTime(); }, kFirstDelay);
    schedule(
        "checkNewDay", 5, [this] { checkNewDay(); }, kFirstDelay);
    schedule(
        "showBtnEffect", 2.5f, [this] { showBtnEffect(); }, kFirstDelay);
}

void MapLayer::updateTime() {
    refreshMenu();
    counters.refreshCountdown();
    // Must follow refreshCountdown(), so that the hiding has the last word while the session flag
    // is off.
    if (counters.countdown && !CustomsManager::getInstance().flag(TempDataType::EnergyCountdownVisible))
        counters.countdown->setVisible(false);
    reLayoutSaleIcon();
    updataKeyInfo();
    updateSkillUpgradeStatus();
}

void MapLayer::refreshMenu() {
    counters.refresh();
}

void MapLayer::updateSkillUpgradeStatus() {
    // The count may show the dot, and the test below then hides it again while the guide is up.
    // Once the spotlight is gone, the next one-second update brings the dot back.
    showBadge(roleButton, "update_num", GameDataManager::getInstance().haveRoleCanUpgrade());
    // The role-button guide's ring goes round the button, and the dot would stick out of it.
    if (roleSpotlight)
        roleButton->find("dot")->setVisible(false);
}

void MapLayer::updataKeyInfo() {
    showBadge(lotteryButton, "key_num", GameDataManager::getInstance().number(UserDataKey::Key));
}

void MapLayer::checkNewDay() {
    ResManager::getInstance().checkNewDay();
    showDayLogin();
}

// Rings are created on the first run and reused afterwards. They keep their first position, which
// holds because reachedLevel does not change after init(). The first ring starts at once and the
// second half a second later.
void MapLayer::showBtnEffect() {
    Node* button = levelButton(reachedLevel);
    if (!button)
        return;
    // The button is raised above the rings, 2 over 1, so that they appear from behind it.
    button->setLocalZ(kCurrentButtonZ);
    float wait = 0;
    for (Node*& ring : rings) {
        if (!ring) {
            ring = levelButtons->add<ui::ImageView>(kRingPicture);
            ring->setName("level_ring");
            ring->setPosition(button->position());
            ring->setLocalZ(kRingZ);
        }
        AcManager::getInstance().exeScaleAndFadeOutAction(ring, wait, 1.5f, 0, 1.5f, {});
        wait += kRingSpacing;
    }
}

} // namespace vork
