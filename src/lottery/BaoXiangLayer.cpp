/*
 * Builds the treasure box screen, keeps its header up to date and takes the player back to the
 * hall. build binds the widgets to the handlers of the deal and then makes the first refresh.
 * refreshUserThingInfo is the hub: it rewrites the header and the key price, and once no prize is
 * running it lets updatekeyInfo set up the keys or the offer and starts a new deal if all nine
 * prizes are in. A timer refreshes the header each second between those calls.
 */
#include "lottery/BaoXiangLayer.h"

#include "data/GameDataManager.h"
#include "host/ResManager.h"
#include "lottery/LotteryManager.h"
#include "screens/common/Guide.h"
#include "shell/AcManager.h"
#include "shell/ResourceNames.h"
#include "shell/SceneManager.h"

namespace vork {

BaoXiangLayer::BaoXiangLayer() : Popup(res::layout::kBaoXiang) {}

void BaoXiangLayer::build() {
    backButton = find<ui::Button>("back");
    onRelease(backButton, [this] { backToHallEvent(); });
    allGetButton = bind("allBtn", [this] { allGetAwardEvent(); });
    initHeaderView();
    initContentView();
    runAfter(0.2f, [this] { enterSceneAnim(); });

    // Needs the widgets that initHeaderView and initContentView have looked up, so it comes after
    // both.
    refreshUserThingInfo();
    schedule("header", 1, [this] { refreshHeaderViewByTime(); });
    LotteryManager::getInstance().reInitAwardInfo();
    AudioPlayer::getInstance().playSound(SoundType::BaoXiangOpen);
}

void BaoXiangLayer::onCleanup() {
    Popup::onCleanup();
    // A prize may still be on its way to the counters when the screen goes, and is credited here
    // so that it is not lost.
    payWhatIsOwed();
}

void BaoXiangLayer::initHeaderView() {
    bind("power_di", [] { openEnergyShop(PaySourceType::BaoXiang); });
    bind("diamond_di", [] { openDiamondShop(PaySourceType::BaoXiang); });
    header = {.energy = find<ui::Text>("power_num"),
              .diamonds = find<ui::Text>("diamond_num"),
              .xiancao = find<ui::Text>("red_rose_num"),
              .xianguo = find<ui::Text>("white_rose_num"),
              .countdown = find<ui::Text>("time_info")};
    addShadows(this, {"time_info", "red_rose_num", "white_rose_num", "power_num", "diamond_num"});
}

void BaoXiangLayer::initContentView() {
    keyBg = bind("key_bg", [this] { pressBuyKeysEvent(); });
    keyNumBg = bind("key_num_bg", [this] { pressBuyKeysEvent(); });
    needZuanBg = find("need_zuan_bg");
    keyNumText = find<ui::Text>("key_num");
    addShadows(this, {"need_zuan_num", "key_num"});

    int number = 0;
    // The handlers keep a reference to their box, which holds because the array is a member and
    // its boxes stay in place.
    for (Box& box : boxes) {
        box.number = ++number;
        box.back = bind("item_bg_" + std::to_string(number), [this, &box] { choujiangEvent(box); });
        box.face = find("item_cnt_" + std::to_string(number));
    }
}

void BaoXiangLayer::enterSceneAnim() {
    AcManager::getInstance().exeScale(find("item_bg"), 0.4f, 1, true, [this] {
        for (const Box& box : boxes) {
            // The wave would stop the turn of a box that a quick player has already touched.
            if (box.opened)
                continue;
            // The wave runs from the top left corner, 0.08 seconds for each diagonal. Box 6 is in
            // row 1 and column 2, counted from 0, so it waits 3 x 0.08 = 0.24 seconds; box 9 is
            // last, at 0.32.
            const int diagonal = (box.number - 1) / kColumns + (box.number - 1) % kColumns;
            AcManager::getInstance().exeScaleUpAndDownDelayMiddleFunc(box.back, 0.08f * static_cast<float>(diagonal),
                                                                      0.6f, 0.06f, {});
        }
    });
}

void BaoXiangLayer::refreshUserThingInfo() {
    header.refresh();
    // Set before updatekeyInfo, which may work out the price of the all-get offer from it.
    keyPrice = GameDataManager::getTheNumOfDiamondToKey(GameDataManager::getInstance().number(UserDataKey::PassLevel));
    find<ui::Text>("need_zuan_num")->setNumber(keyPrice);
    // Until the last prize has been credited, the keys, the offer and the deal stay as they are.
    if (runningEffects > 0)
        return;
    updatekeyInfo();
    // Counts prizes credited, not boxes touched, so the boxes do not turn down while one is still
    // paying out.
    if (drawnCount >= kBoxCount)
        reLayoutAwardItem();
    refreshHeaderViewByTime();
}

void BaoXiangLayer::refreshHeaderViewByTime() {
    header.refreshDiamonds();
    header.refreshEnergy();
    header.refreshCountdown();
    // Checked each second too, so an offer still showing goes soon after the player has keys
    // again.
    if (GameDataManager::getInstance().number(UserDataKey::Key) > 0)
        allGetButton->setVisible(false);
}

void BaoXiangLayer::showGuideBackHome() {
    GameDataManager& data = GameDataManager::getInstance();
    // The hint is given once. The flag is set as it appears, not when the button is pressed, so
    // later refreshes do not add a second ring and hand.
    if (data.number(UserDataKey::GuideLottery) != 0)
        return;
    const Vec2 centre = backButton->size().center();
    auto* ring = backButton->add<ui::ImageView>(res::guide::kCircle);
    ring->setPosition(centre);
    AcManager::getInstance().exeScaleUpAndDown(ring, 0.7f, 0.8f);
    auto* hand = backButton->add<GuideHand>(Vec2{centre.x + 60, -centre.y});
    hand->setScale(0.5f);
    hand->bob({-40, 40}, 0.8f);
    data.setFlag(UserDataKey::GuideLottery, true);
}

void BaoXiangLayer::backToHallEvent() {
    // While a prize is running the press is dropped, not kept for later. exeFlipItemEffect calls
    // leave directly and does not pass this check.
    if (runningEffects == 0)
        leave();
}

void BaoXiangLayer::leave() {
    close();
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

} // namespace vork
