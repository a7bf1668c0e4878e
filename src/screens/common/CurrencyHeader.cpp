/*
 * Copies the player's balances from the user data into a header's texts and ties the header's
 * icons to the shops. The texts are looked up once and kept as plain pointers, while each refresh
 * reads the data anew, so a changed balance shows only after the next refresh. The full refresh
 * leaves out the countdown, which needs its own call.
 */
#include "screens/common/CurrencyHeader.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "screens/common/Countdown.h"
#include "screens/common/Widgets.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"

namespace vork {
namespace {

std::string stored(UserDataKey key) {
    return GameDataManager::getInstance().getUserData(key);
}

void openShop(LayerType shop, PaySourceType source) {
    // The source is recorded after the open call, so code that runs inside that call does not see
    // the new one yet.
    LayerManager::getInstance().replaceLayerByScene(shop);
    CustomsManager::getInstance().updatePaySource(source);
}

void showRoses(ui::Text* counter, UserDataKey key) {
    if (!counter)
        return;
    const std::string count = stored(key);
    // The size goes by the length of the string: "99999" stays at 25 and "100000" drops to 20. It
    // is set on each call, so a balance that shrinks gets the larger size back.
    counter->setFontSize(count.size() < 6 ? 25 : 20);
    counter->setText(count);
}

} // namespace

std::string energyText() {
    return formatText(GameDataManager::getInstance().getChineseWord(ChineseKey::PowerFormat),
                      stored(UserDataKey::Power), stored(UserDataKey::MaxPower));
}

void openEnergyShop(PaySourceType source) {
    openShop(LayerType::PowerShop, source);
}

void openDiamondShop(PaySourceType source) {
    openShop(LayerType::DiamondShop, source);
}

CurrencyHeader CurrencyHeader::under(Node* header) {
    const auto text = [header](std::string_view name) { return header->tryFind<ui::Text>(name); };
    // Where a header has both diamond texts, "diamond_num_0" wins.
    return {.energy = text("power_num"),
            .diamonds = text("diamond_num_0") ? text("diamond_num_0") : text("diamond_num"),
            .xiancao = text("xiancao_num"),
            .xianguo = text("xianguo_num"),
            .countdown = text("time_update")};
}

void CurrencyHeader::bindShops(Node* header, PaySourceType source) {
    onRelease(header, "power_item_bg", [source] { openEnergyShop(source); });
    onRelease(header, "diamond_item_bg", [source] { openDiamondShop(source); });
}

void CurrencyHeader::refresh() const {
    refreshEnergy();
    refreshDiamonds();
    refreshRoses();
}

void CurrencyHeader::refreshEnergy() const {
    if (energy)
        energy->setText(energyText());
}

void CurrencyHeader::refreshDiamonds() const {
    if (diamonds)
        diamonds->setText(stored(UserDataKey::Diamond));
}

void CurrencyHeader::refreshRoses() const {
    showRoses(xiancao, UserDataKey::Xiancao);
    showRoses(xianguo, UserDataKey::Xianguo);
}

void CurrencyHeader::refreshCountdown() const {
    if (!countdown)
        return;
    GameDataManager& data = GameDataManager::getInstance();
    countdown->setText(energyCountdownText());
    // Compared as numbers: 4 of 5 shows the countdown, while 5 of 5, or 6 of 5, hides it.
    countdown->setVisible(data.number(UserDataKey::Power) < data.number(UserDataKey::MaxPower));
}

} // namespace vork
