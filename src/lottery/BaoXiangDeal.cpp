/*
 * Runs a deal of the nine boxes, from the first key to the next deal. A touch spends a key, draws
 * the prize and turns the box; when refreshUserThingInfo finds no prize running and no key left,
 * updatekeyInfo reveals the closed boxes and offers them for diamonds. Buying keys, or nine
 * credited prizes, turns the boxes down again. A box that was only revealed keeps its opened flag
 * false, and the offer depends on that to tell what is still for sale.
 */
#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "engine/scene/Sprite.h"
#include "lottery/BaoXiangLayer.h"
#include "lottery/LotteryManager.h"
#include "shell/AcManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "tables/DataMapConfig.h"

#include <algorithm>

namespace vork {
namespace {

constexpr int kKeysInASet = 3;
constexpr int kFirstGuideLevel = 5;
constexpr int kLastGuideLevel = 7;
constexpr int kFirstAllGetLevel = 8;

constexpr char kKeyPicture[] = "caward_shi_key.png";
constexpr char kNoKeyPicture[] = "caward_xu_key.png";

GameDataManager& data() {
    return GameDataManager::getInstance();
}

/// A new player is sent back to the hall, where the upgrade guide waits, instead of being sold keys.
bool awaitsUpgradeGuide() {
    const int level = data().number(UserDataKey::PassLevel);
    return data().number(UserDataKey::UpgradeGuide) == 0 && level >= kFirstGuideLevel && level <= kLastGuideLevel;
}

/// A player who is short of diamonds is shown the bag on sale.
bool payDiamonds(int price) {
    // Being short of diamonds has an effect of its own, as it replaces the layer, so callers make
    // this the last of their checks. On false nothing has been taken.
    if (data().number(UserDataKey::Diamond) < price) {
        LayerManager::getInstance().replaceLayerByScene(LayerType::ChangSaleBag);
        CustomsManager::getInstance().updatePaySource(PaySourceType::BaoXiang);
        return false;
    }
    data().subtract(UserDataKey::Diamond, price);
    return true;
}

} // namespace

void BaoXiangLayer::choujiangEvent(Box& box) {
    // Comes before the other checks: without a key, a touch on any box points at the key panel,
    // even while the boxes are turning.
    if (data().number(UserDataKey::Key) < 1)
        return pointAtKeyPanel();
    // A running prize is no obstacle here, unlike in canBuy: a player with several keys may open
    // the next box while the last one still pays out.
    if (busy || surpriseLock || box.opened)
        return;

    drawnSinceAllGet = true;
    box.opened = true;
    // Taken before flyKeyTo, which reads the keys that are left.
    data().subtract(UserDataKey::Key, 1);
    flyKeyTo(box);

    initAwardItemView(box, LotteryManager::getInstance().getNewLotteryAward());
    box.face->find("gou")->setVisible(true);
    // Set before the box turns, so that no other box can be opened while the card of a surprise is
    // on its way.
    surpriseLock = box.prize.surpriseFlag;
    startPrize(box);
    turnFaceUp(box, {}, [this, &box] { showAwardEffect(box); });
}

void BaoXiangLayer::pointAtKeyPanel() {
    AudioPlayer::getInstance().playSound(SoundType::PageClose);
    const std::pair<Node*, float> throbs[] = {{keyNumBg, 1.1f}, {keyBg, 1.1f}, {needZuanBg, 1.2f}};
    for (const auto& [node, scale] : throbs) {
        // Each throb starts from full size, so quick touches do not add up.
        node->setScale(1);
        AcManager::getInstance().exeScaleUpAndDownOnce(node, scale, 1, 0.2f);
    }
}

void BaoXiangLayer::flyKeyTo(const Box& box) {
    auto* key = add<Sprite>(kKeyPicture);
    key->setScale(0.5f);
    key->setPosition(keyBg->worldPosition());
    // Read now and not on landing, so that each key brings its own count: with three keys and two
    // quick touches, the text goes to 2 and then to 1.
    const int keysLeft = data().number(UserDataKey::Key);
    AcManager::getInstance().exeMove(key, 0.5f, box.back->worldPosition(), [this, key, keysLeft] {
        key->removeFromParent();
        keyNumText->setNumber(keysLeft);
    });
}

void BaoXiangLayer::pressBuyKeysEvent() {
    // Keys are sold just when none are left, and the payment comes last because it takes the
    // diamonds at once.
    if (data().number(UserDataKey::Key) > 0 || !canBuy() || !payDiamonds(keyPrice))
        return;
    data().setNumber(UserDataKey::Key, kKeysInASet);
    AudioPlayer::getInstance().playSound(SoundType::KeyBought);
    refreshUserThingInfo();
    // Before the first draw the boxes are still closed and need no new deal. After an all-get the
    // credited prizes bring it on: four drawn and five bought make the nine that
    // refreshUserThingInfo waits for.
    if (drawnSinceAllGet)
        reLayoutAwardItem();
}

void BaoXiangLayer::updatekeyInfo() {
    const int keys = data().number(UserDataKey::Key);
    const bool hasKeys = keys > 0;
    backButton->setPicture(hasKeys ? "blue_btn_unclick.png" : "blue_btn_click.png");
    // The way back opens once the keys are used up.
    backButton->setTouchEnabled(!hasKeys);
    if (!hasKeys && awaitsUpgradeGuide()) {
        showGuideBackHome();
        keyNumBg->setTouchEnabled(false);
        keyBg->setTouchEnabled(false);
        return;
    }

    keyNumText->setNumber(keys);
    keyNumText->setVisible(hasKeys);
    keyNumBg->setVisible(!hasKeys);
    needZuanBg->setVisible(!hasKeys);
    keyBg->find<ui::ImageView>("icon")->setPicture(hasKeys ? kKeyPicture : kNoKeyPicture);
    if (hasKeys || data().number(UserDataKey::PassLevel) < kFirstAllGetLevel)
        allGetButton->setVisible(false);
    else
        exeAllGetItemEffect();

    // This runs at every refresh without a running prize, so the old pulse is stopped before
    // another is started.
    keyNumBg->stopAllActions();
    keyNumBg->setScale(1);
    if (!hasKeys)
        AcManager::getInstance().exeScaleUpAndDown(keyNumBg, 1.1f, 0.4f);
}

void BaoXiangLayer::reLayoutAwardItem() {
    drawnCount = 0;
    busy = true;
    // The offer of the last deal may still be on its way.
    allGetButton->stopAllActions();
    for (Box& box : boxes) {
        box.opened = false;
        // All boxes start together and take equally long, so the first to finish may clear the
        // flag for all.
        turnFaceDown(box, [this] { busy = false; });
    }
}

void BaoXiangLayer::exeAllGetItemEffect() {
    const int closed = static_cast<int>(std::ranges::count(boxes, false, &Box::opened));
    // Without a draw since the last all-get there is nothing to reveal. This also keeps the
    // refresh after an all-get from drawing new prizes for the same boxes.
    if (!drawnSinceAllGet || closed == 0)
        return;
    busy = true;
    for (Box& box : boxes) {
        if (box.opened)
            continue;
        initAwardItemView(box, LotteryManager::getInstance().getNewLotteryAward());
        turnFaceUp(box, [this] { busy = false; });
    }
    // Multiplied before it is divided, and rounded down: at 10 diamonds for three keys, four
    // closed boxes cost 40 / 3 = 13.
    allGetPrice = keyPrice * closed / kKeysInASet;
    const std::string offer = DataMapConfig::getInstance().queryChineseWord("label_waste_zuan");
    allGetButton->find<ui::Text>("all_zuan")->setText(formatText(offer, allGetPrice));
    allGetButton->runAction(act::sequence({act::delay(1), act::show()}));
}

void BaoXiangLayer::allGetAwardEvent() {
    if (!canBuy() || !payDiamonds(allGetPrice))
        return;
    // Cleared before any prize is paid, since a refresh that follows would otherwise reveal the
    // boxes again.
    drawnSinceAllGet = false;
    allGetButton->setVisible(false);
    // All are counted first: a skill is paid at once, and must not seem to be the last prize.
    std::vector<Box*> bought;
    for (Box& box : boxes) {
        if (!box.opened) {
            startPrize(box);
            bought.push_back(&box);
        }
    }
    for (Box* box : bought)
        showSpecialAwardEffect(*box);
}

void BaoXiangLayer::exeFlipItemEffect() {
    for (Box& box : boxes) {
        if (box.opened)
            continue;
        LotteryAward missed = LotteryManager::getInstance().getNewLotteryAward();
        // Half is rounded down: 5 becomes 7, and 1 stays 1. No prize is started for it, so nothing
        // is owed.
        missed.awardNum += missed.awardNum / 2;
        initAwardItemView(box, missed);
        turnFaceUp(box);
    }
    runAfter(2, [this] { leave(); });
}

} // namespace vork
