#include "level/props/PropManager.h"

#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "host/JniDataManager.h"
#include "level/view/Scenery.h"
#include "screens/common/Widgets.h"
#include "shell/AcManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "tables/DataMapConfig.h"

#include <fmt/core.h>

#include <span>

namespace vork {

namespace {

constexpr float kButtonScale = 0.43f;
constexpr float kShopScale = 0.65f;
constexpr float kToastPause = 2.0f;
constexpr float kRefreshCoolDown = 2.5f;

std::string pictureOf(const Prop& prop, std::string_view look) {
    return fmt::format("ui/game/prop/{}_{}.png", prop.fileWord, look);
}

using enum PropManager::TapStep;

/// The steps of a tap, in each prop's own order. The first step that refuses ends the tap; after the last, the prop is
/// chosen.
constexpr PropManager::TapStep kRefreshSteps[] = {Gate, Overlay, Lock, CoolDown};
constexpr PropManager::TapStep kRemoveSteps[] = {Gate, Latch, Lock};
constexpr PropManager::TapStep kBulletSteps[] = {Gate, Lock, Overlay, Latch};
constexpr PropManager::TapStep kSkillSteps[] = {Lock, Overlay, Latch};
constexpr std::array<std::span<const PropManager::TapStep>, kProps.size()> kTapSteps = {kRefreshSteps, kRemoveSteps,
                                                                                        kBulletSteps, kSkillSteps};

/// The tip flags that a prop's first level raises as it unlocks the prop: its first tap is always awaited; then, but
/// for the refresh, its piece; and for the bullet and the skill, the chain that the new piece joins.
struct TipFlags {
    bool apply;
    bool chain;
};
constexpr std::array<TipFlags, kProps.size()> kTipFlags = {{{false, false}, {true, false}, {true, true}, {true, true}}};

/// A tip that was waiting for its prop's first tap has had it.
void clickFirstProp() {
    SpriteManager::getInstance().flags.firstTapTip = false;
}

} // namespace

void PropManager::initView(Node& gameLayer, Node& propLayer) {
    layer = &gameLayer;
    bar = &propLayer;
    curLevel = CustomsManager::getInstance().currentLevel();
    curPropType.reset();
    armedProp.reset();
    canRefresh = true;

    if (const Land* land = landOf(curLevel))
        bar->find<ui::ImageView>("prop_scene")->setPicture(land->propBar);
    onRelease(bar, "prop_shop", [this] { tapShop(); })->setScale(kShopScale);
    for (const Prop& prop : kProps) {
        Slot& slot = slots[prop.index()];
        slot = {bar->find<ui::Button>(fmt::format("daoju_{}", prop.index() + 1)),
                bar->find<ui::Text>(fmt::format("daoju_txt_{}", prop.index() + 1))};
        onRelease(slot.button, [this, &prop] { tap(prop); });
        slot.button->setScale(kButtonScale);
        CommanUtil::setTTFShade(slot.count);
    }
    showPropNum();
}

void PropManager::dealProp() {
    const Prop* prop = propIntroducedOn(CustomsManager::getInstance().currentLevel());
    if (prop && !prop->isUnlocked()) {
        GameDataManager::getInstance().add(UserDataKey::GameSwitch, prop->unlockCode);
        BoardFlags& flags = SpriteManager::getInstance().flags;
        flags.firstTapTip = true;
        flags.applyTip = kTipFlags[prop->index()].apply;
        flags.chainTip = kTipFlags[prop->index()].chain;
    }
    drawButtons();
}

void PropManager::clear() {
    bar = nullptr;
    slots = {};
    armedProp.reset();
}

void PropManager::setVisible(bool visible) {
    if (bar)
        bar->setVisible(visible);
}

ui::Button* PropManager::button(PropType type) const {
    return slots[propOf(type).index()].button;
}

ui::Text* PropManager::countText(PropType type) const {
    return slots[propOf(type).index()].count;
}

void PropManager::showPropNum() {
    if (!bar)
        return;
    for (const Prop& prop : kProps) {
        ui::Text* count = slots[prop.index()].count;
        const int stock = prop.stock();
        count->setText(stock > 0 ? std::to_string(stock) : "+");
        count->setVisible(stock > 0 || prop.isUnlocked());
    }
}

void PropManager::drawButtons() {
    if (!bar)
        return;
    for (const Prop& prop : kProps) {
        const std::string resting = prop.isUnlocked() ? prop.icon : pictureOf(prop, "unuse");
        button(prop.type)->setPicture(armedProp == prop.type ? pictureOf(prop, "select") : resting);
    }
    showPropNum();
}

void PropManager::showAnimAlert() {
    for (auto prop = kProps.rbegin(); prop != kProps.rend(); ++prop) {
        if (!prop->isUnlocked())
            continue;
        if (prop->stock() > 0)
            AcManager::getInstance().exeSnake(button(prop->type), {});
        return;
    }
}

void PropManager::reset() {
    armedProp.reset();
    drawButtons();
}

void PropManager::removePropNum(PropType type, int count) {
    GameDataManager::getInstance().subtract(propOf(type).countKey, count);
    slots[propOf(type).index()].guideLatch = false;
    reset();
}

void PropManager::tapShop() {
    const BoardFlags& flags = SpriteManager::getInstance().flags;
    if (!flags.levelOver && !flags.isTipShowing())
        LayerManager::getInstance().replaceLayer(layer.get(), LayerType::PropShop);
}

/// Nothing on the bar answers while the level is over or a board tutorial runs. During a prop tip, the props that came
/// before the tip's own keep still, and the tip's own waits until the tip asks for it; the rest answer as they always
/// do. Once the tip's own has made its piece, it keeps still as well until the tip's chain has been drawn.
void PropManager::tap(const Prop& prop) {
    const BoardFlags& flags = SpriteManager::getInstance().flags;
    if (flags.levelOver || flags.isShowNewFirstHelp || isEarlyForItsTip(prop) || isDoneForItsTip(prop))
        return;
    for (const TapStep step : kTapSteps[prop.index()])
        if (!passes(step, prop))
            return;
    choose(prop);
}

bool PropManager::passes(TapStep step, const Prop& prop) {
    switch (step) {
    case TapStep::Gate: return !isGated(prop);
    case TapStep::Overlay: removeFirstTapTip(); return true;
    case TapStep::Latch: return takeLatch(prop);
    case TapStep::Lock:
        if (prop.isUnlocked())
            return true;
        toastLocked(prop);
        return false;
    case TapStep::CoolDown: return startRefreshCoolDown();
    }
    return false;
}

/// The tip that teaches this prop has not asked for it yet. Taken now, the prop would be held (see `takeLatch`) while
/// the tip goes on to ask for it, and the tap that it asks for would do nothing. Tested before any step, so that the
/// tip stays up.
bool PropManager::isEarlyForItsTip(const Prop& prop) const {
    const auto& board = SpriteManager::getInstance();
    return board.flags.firstTapTip && propIntroducedOn(curLevel) == &prop && board.tutorialProp() != prop.type;
}

/// The tip's prop has made its piece, and the hand shows the chain that takes it. Used again now, the prop would change
/// the board under that chain, and its piece would be taken for the chain and end the tip without it.
bool PropManager::isDoneForItsTip(const Prop& prop) const {
    const BoardFlags& flags = SpriteManager::getInstance().flags;
    return flags.chainTip && !flags.firstTapTip && !flags.applyTip && propIntroducedOn(curLevel) == &prop;
}

/// While the tip of a later prop runs, the props that came before it keep still: the refresh on levels 8, 12 and 14,
/// remove one on 12 and 14, the bullet on 14.
bool PropManager::isGated(const Prop& prop) const {
    const Prop* taught = propIntroducedOn(curLevel);
    if (!taught || taught->level <= prop.level)
        return false;
    const BoardFlags& flags = SpriteManager::getInstance().flags;
    return !taught->isUnlocked() || flags.firstTapTip || flags.applyTip || flags.chainTip;
}

void PropManager::removeFirstTapTip() {
    if (SpriteManager::getInstance().flags.firstTapTip)
        LayerManager::getInstance().deleteLayerByScene(layer.get(), LayerType::NewAlert);
}

/// A prop tapped while a tip waits for its first tap is held: further taps do nothing until the board has used it, so
/// that the player cannot take back the prop that the tip is about. A locked prop so held keeps quiet for the level.
bool PropManager::takeLatch(const Prop& prop) {
    bool& latch = slots[prop.index()].guideLatch;
    if (!SpriteManager::getInstance().flags.firstTapTip)
        return !latch;
    latch = true;
    return true;
}

void PropManager::toastLocked(const Prop& prop) {
    Slot& slot = slots[prop.index()];
    if (!std::exchange(slot.mayToast, false))
        return;
    const std::string key = fmt::format("game_prop_lock_{}", prop.fileWord);
    JniDataManager::getInstance().showToast(DataMapConfig::getInstance().queryChineseWord(key));
    bar->runAfter(kToastPause, [&slot] { slot.mayToast = true; });
}

bool PropManager::startRefreshCoolDown() {
    if (!std::exchange(canRefresh, false))
        return false;
    bar->runAfter(kRefreshCoolDown, [this] { canRefresh = true; });
    return true;
}

void PropManager::choose(const Prop& prop) {
    auto& board = SpriteManager::getInstance();
    // The tip has had its first tap, even one that finds none in stock.
    clickFirstProp();
    curPropType = prop.type;
    const bool inStock = prop.stock() > 0;
    if (!inStock) {
        // A tap that finds none has used nothing: neither the prop's hold on the bar nor the refresh's pause apply,
        // so that the tap after a pack has been taken goes on.
        slots[prop.index()].guideLatch = false;
        canRefresh = true;
        auto& popups = LayerManager::getInstance();
        popups.deleteLayerByScene(layer.get(), LayerType::NewAlert);
        popups.replaceLayer(layer.get(), LayerType::PropBuy);
    }
    if (armedProp == prop.type || !inStock)
        return reset();

    if (prop.type == PropType::Refresh) {
        board.relayoutByProp();
        removePropNum(prop.type, 1);
    } else {
        armedProp = prop.type;
        drawButtons();
    }
    board.removeNewAlert(true);
}

} // namespace vork
