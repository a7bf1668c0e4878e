/*
 * Provides the steps that the result screens are built from. A screen sets up its header, lets
 * showCards fill the cards and passes the returned spoils to flyToHeader, which sends a picture
 * per spoil to its counter and calls land on arrival. Leaving goes through startLeaving, which
 * guards against a second tap, and goToHall. What was collected and the current level come from
 * the session.
 */
#include "screens/result/ResultScreen.h"

#include "data/GameDataManager.h"
#include "engine/scene/Sprite.h"
#include "host/ResManager.h"
#include "screens/common/NumberRoll.h"
#include "screens/result/Spoils.h"
#include "shell/AcManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "shell/SceneManager.h"

#include <utility>

namespace vork {
namespace {

constexpr float kFlightGapSeconds = 0.8f;
constexpr float kFlyingScale = 0.8f;
constexpr int kCardsInRow = 2;

} // namespace

void showLevelName(Node& screen) {
    const std::string name =
        GameDataManager::getInstance().queryLevelName(CustomsManager::getInstance().currentLevel());
    if (!name.empty())
        screen.find<ui::Text>("level_name")->setText(name);
}

void ResultScreen::initHeader(PaySourceType source) {
    Node* bar = find("header_root");
    header = CurrencyHeader::under(bar);
    CurrencyHeader::bindShops(bar, source);
    header.refreshCountdown();
    // The lambda calls the virtual updateTime, so a derived screen's own version runs on each
    // tick.
    schedule("updateTime", 1, [this] { updateTime(); });
    schedule(
        "checkNewDay", 5, [] { ResManager::getInstance().checkNewDay(); }, 1);
}

std::vector<ResultScreen::Spoil> ResultScreen::showCards(std::span<const Card> cards) {
    std::vector<Spoil> spoils;
    int shown = 0;
    for (const Card& card : cards) {
        const std::string name = card.name;
        // A card the level does not pay out is hidden and takes no place in the row count. One
        // that pays out but holds nothing stays visible with a 0 and is left out of the flight.
        if (!isPaidOut(card.kind, CustomsManager::getInstance().currentLevel())) {
            find(name + "_bg")->setVisible(false);
            continue;
        }
        ++shown;
        const int amount = spoilsOf(card.kind);
        find<ui::Text>(name + "_num")->setNumber(amount);
        if (amount > 0)
            spoils.push_back({card, amount});
    }
    // The cards have room for two rows; a single row stands in the middle of it.
    Node* rows = find("items");
    // The first row's centre lies a quarter of the height above the middle. With rows 400 high,
    // the shift is 100. It is relative to the present position, so a second call would shift the
    // rows again.
    if (shown <= kCardsInRow)
        rows->setY(rows->position().y - rows->size().height / 4);
    return spoils;
}

void ResultScreen::setLeftMargin(ui::Widget& card, float left) {
    Insets margin = card.margin();
    margin.left = left;
    card.setMargin(margin);
}

void ResultScreen::fadeIn(Callback initTextShadow) {
    Node* background = find("rootBg");
    background->setOpacity(0);
    // The callback hangs on the end of the fade, so it does not run if the background's actions
    // are stopped before then.
    background->runAction(act::sequence({act::fadeIn(1), act::call(std::move(initTextShadow))}));
}

void ResultScreen::closeLevel(SceneLayerType flow) {
    GameDataManager::getInstance().dealLimitSale();
    CustomsManager& session = CustomsManager::getInstance();
    session.setCurrSceneLayerType(flow);
    session.updateTempData(TempDataType::SkillSelectOpen, false);
    session.updateTempData(TempDataType::LevelEntryLocked, false);
    session.updateTempData(TempDataType::SaleOfferPending, true);
    session.updateTempData(TempDataType::DailyPopupsPending, false);
}

void ResultScreen::flyToHeader(const std::vector<Spoil>& spoils) {
    float delay = 0;
    for (const Spoil& spoil : spoils) {
        const Card& card = spoil.card;
        auto* picture = add<Sprite>(card.flyingPicture);
        picture->setPosition(find(std::string(card.name) + "_img")->worldPosition());
        picture->setScale(card.startScale);
        // The spoil is captured by value, because the caller's vector may be gone by the time the
        // picture lands.
        AcManager::getInstance().exeEaseIn(picture, delay, kFlyingScale, card.flightSeconds,
                                           counterOf(card.kind)->worldPosition(), [this, picture, spoil] {
                                               picture->removeFromParent();
                                               land(spoil);
                                           });
        // Three spoils set off after 0, 0.8 and 1.6 seconds. Empty cards are not in the list and
        // leave no gap.
        delay += kFlightGapSeconds;
    }
}

void ResultScreen::land(const Spoil& spoil) {
    onLanded(spoil);
    const LotteryAwardType kind = spoil.card.kind;
    // Energy has its own refresh in the header, while the other counters roll by the amount that
    // landed.
    if (kind == LotteryAwardType::Power)
        header.refreshEnergy();
    else
        rollNumber(*counterOf(kind), spoil.amount);
    const bool isRose = kind == LotteryAwardType::Xiancao || kind == LotteryAwardType::Xianguo;
    AudioPlayer::getInstance().playSound(isRose ? SoundType::RoseAward : SoundType::DiamondAward);
}

ui::Text* ResultScreen::counterOf(LotteryAwardType kind) const {
    switch (kind) {
    case LotteryAwardType::Power: return header.energy;
    case LotteryAwardType::Xiancao: return header.xiancao;
    case LotteryAwardType::Xianguo: return header.xianguo;
    // Kinds without a counter of their own fly to the diamonds and roll that number.
    default: return header.diamonds;
    }
}

bool ResultScreen::startLeaving() {
    // exchange returns the old value and sets the flag in one step: the first call gets false and
    // answers true, later calls answer false.
    return !std::exchange(leaving, true);
}

void ResultScreen::goToHall() {
    // The hall becomes the current scene at once, so a popup that fell due in this frame would open there.
    stopAllActions();
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    LayerManager::getInstance().lowerOpenFlag(*this);
}

} // namespace vork
