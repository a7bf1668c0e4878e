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

namespace vork {

namespace {

constexpr float kButtonScale = 0.43f;
constexpr float kShopScale = 0.65f;
constexpr float kToastPause = 2.0f;
constexpr float kRefreshCoolDown = 2.5f;

std::string pictureOf(const Prop& prop, std::string_view look) {
    return fmt::format("ui/game/prop/{}_{}.png", prop.fileWord, look);
}

/// A tip that was waiting for its prop's first tap has had it.
void clickFirstProp() {
    SpriteManager::getInstance().flags.firstTapTip = false;
}

} // namespace

void PropManager::initView(Node& gameLayer, Node& propLayer) {
    layer = &gameLayer;
    bar = &propLayer;
    curPropType.reset();
    armedProp.reset();
    canRefresh = true;

    if (const Land* land = landOf(CustomsManager::getInstance().currentLevel()))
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
    if (prop && !prop->isUnlocked())
        GameDataManager::getInstance().add(UserDataKey::GameSwitch, prop->unlockCode);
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
    reset();
}

void PropManager::ensureInStock(PropType type) {
    if (propOf(type).stock() < 1)
        GameDataManager::getInstance().setNumber(propOf(type).countKey, 1);
    showPropNum();
}

void PropManager::tapShop() {
    const BoardFlags& flags = SpriteManager::getInstance().flags;
    if (!flags.levelOver && !flags.isTipShowing())
        LayerManager::getInstance().replaceLayer(layer.get(), LayerType::PropShop);
}

void PropManager::tap(const Prop& prop) {
    const auto& board = SpriteManager::getInstance();
    if (!board.acceptsPropTaps())
        return;
    if (!prop.isUnlocked())
        return tapLocked(prop);
    if (board.tutorialProp().value_or(prop.type) != prop.type)
        return;
    if (prop.type != PropType::Refresh || startRefreshCoolDown())
        choose(prop);
}

/// The locked hammer, tapped while the tip of another prop waits for its first tap, answers as any locked prop does,
/// and once that tip is over it keeps quiet until the next level, so that the lesson is not talked over. The bullet and
/// the spark answer every time, at most once in two seconds.
void PropManager::tapLocked(const Prop& prop) {
    if (prop.type == PropType::RemoveOne) {
        bool& latch = slots[prop.index()].guideLatch;
        if (SpriteManager::getInstance().flags.firstTapTip)
            latch = true;
        else if (latch)
            return;
    }
    toastLocked(prop);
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
    curPropType = prop.type;
    if (armedProp == prop.type)
        return reset();
    if (prop.stock() < 1) {
        reset();
        return LayerManager::getInstance().replaceLayer(layer.get(), LayerType::PropBuy);
    }

    clickFirstProp();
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
