/*
 * Shows the player's energy and hands out a refill and a higher maximum. `updateInfo` redraws the
 * buttons, texts and bar from the stored data, at the start, on a schedule and after an increase.
 * PayManager credits the refill itself, and the next scheduled redraw shows it. The increase comes
 * back as `increaseMaxPowerEffect`, whose animation ends in `applyIncrease`, where the data
 * changes.
 */
#include "shop/PowerShopLayer.h"

#include "data/FormatText.h"
#include "data/GameDataManager.h"
#include "engine/ui/Bars.h"
#include "host/JniDataManager.h"
#include "screens/common/Countdown.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/common/HallView.h"
#include "shell/AcManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/ParticleManager.h"
#include "shell/ResourceNames.h"
#include "tables/DataMapConfig.h"

namespace vork {
namespace {

using enum UserDataKey;

// Used for both the preview and the real increase, so the two can't differ.
constexpr int kIncrease = 3;
constexpr float kRestScale = 0.85f;
constexpr int kAboveSparkles = 1000;
constexpr float kFullIconMargin = 32;

constexpr char kLiveButton[] = "ui/power_shop_v2/green_btn_v4.png";
constexpr char kDeadButton[] = "ui/power_shop_v2/green_btn_unclick_v4.png";
constexpr char kEmptyBar[] = "ps_normal_process_v2.png";
constexpr char kFilledBar[] = "ps_middle_process_v2.png";

/// How the shop looks with no, some or full energy.
struct Look {
    const char* background;
    const char* icon;
    ChineseKey tip;
};

constexpr Look kEmpty{"ui/power_shop_v2/ps_di_bg_v2.png", "ui/power_shop_v2/ps_icon_low_v2.png", ChineseKey::PsLowTip};
constexpr Look kPartial{"ui/power_shop_v2/ps_middle_bg_v2.png", "ui/power_shop_v2/ps_icon_normal_v2.png",
                        ChineseKey::PsMiddleTip};
constexpr Look kFull{"ui/power_shop_v2/ps_high_bg_v2.png", "ui/power_shop_v2/ps_icon_high_v2.png",
                     ChineseKey::PsHighTip};

GameDataManager& data() {
    return GameDataManager::getInstance();
}

// The maximum fills both places, since either offer leaves the energy equal to it.
std::string fullEnergyText(int maximum) {
    return formatText(data().getChineseWord(ChineseKey::PowerFormat), maximum, maximum);
}

void setOffered(ui::Button* button, bool offered) {
    button->setPicture(offered ? kLiveButton : kDeadButton);
    button->setTouchEnabled(offered);
}

void takeFill() {
    AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
    // No screen is registered first, which works because the refill's entry has no callback. With
    // one, PayManager would call whichever screen it remembered last.
    PayManager::getInstance().receivePayResult(Goods::EnergyFill);
}

} // namespace

PowerShopLayer::PowerShopLayer() : Popup(res::layout::kPowerShop) {}

void PowerShopLayer::build() {
    bind("close", [this] { closeDialog(); });
    bind("ps_fill_btn", takeFill);
    bind("ps_increase_btn", [this] { takeIncrease(); });
    addShadows(this, {"title", "power_num"});
    addShadows(this, {"ps_tip", "fill_tip", "increase_tip", "increase_tip1"}, 1);

    Node* icon = find("role_icon");
    ParticleManager::getInstance().exeCusParticle(icon->parent(), res::particle::kSurpriseStars, icon->position());
    icon->setLocalZ(kAboveSparkles);

    // Drawn once directly, so the popup doesn't have to wait for the schedule to show real
    // figures.
    updateInfo();
    schedule("updateInfo", 1, [this] { updateInfo(); });

    Node* panel = find("rootBg");
    panel->setScale(0.5f);
    AcManager::getInstance().exeBounceInOut(panel, kRestScale);
    AudioPlayer::getInstance().playSound(SoundType::PageOpen);
}

void PowerShopLayer::closeDialog() {
    closeWithSound();
    AnalyseDataManager::reportPowerDialogEvent(analytics::operation::kPowerCancel, analytics::result::kSuccess);
}

void PowerShopLayer::takeIncrease() {
    // The daily flag is set only when the animation ends; this one stops a second press until
    // then.
    if (increaseInFlight)
        return;
    if (data().flag(DayIncreaseEnergy)) {
        JniDataManager::getInstance().showToast(DataMapConfig::getInstance().queryChineseWord("increase_power_tip"));
        return;
    }
    AudioPlayer::getInstance().playSound(SoundType::ButtonClick);
    // This goods entry has no credits, so the screen has to apply the increase itself once it is
    // called back.
    PayManager::getInstance().takeOffer(this, SourceLayer::EnergyShop, Goods::MaxEnergyIncrease);
}

void PowerShopLayer::increaseMaxPowerEffect() {
    increaseInFlight = true;
    auto* token = add<ui::ImageView>("add3_v2.png");
    token->setLocalZ(2);
    token->setPosition(find("ps_increase_btn")->worldPosition());
    token->setScale(0);
    const Vec2 target = find("power_num")->worldPosition() + Vec2{22, 0};
    // The token grows for 0.4 seconds, waits 0.2 and flies 0.8, so the increase is applied after
    // 1.4 seconds.
    token->runAction(act::sequence({act::scaleTo(0.4f, 0.5f).eased(ease::backIn()), act::delay(0.2f),
                                    act::moveTo(0.8f, target).eased(ease::in(5)),
                                    act::call([this] { applyIncrease(); }), act::removeSelf()}));
}

void PowerShopLayer::applyIncrease() {
    increaseInFlight = false;
    // The maximum goes up before the energy is copied from it: a maximum of 20 becomes 23, and the
    // energy then becomes 23 too.
    data().add(MaxPower, kIncrease);
    data().updateUserData(Power, data().getUserData(MaxPower));
    data().setFlag(PowerAdd, true);
    // Set before `updateInfo` below, so that the redraw turns the increase button off at once.
    data().setFlag(DayIncreaseEnergy, true);
    if (HallView* hall = HallView::current())
        hall->refreshMenu();
    updateInfo();
}

void PowerShopLayer::updateInfo() {
    // Comes first because it stores a missing maximum, which `updatePowerLoading` later reads
    // directly.
    const int maximum = toInt(ensureMaxEnergy());
    if (data().getUserData(Power).empty())
        data().setNumber(Power, 0);

    find<ui::Text>("power_num")->setText(energyText());
    // Energy at or above the maximum turns the refill off.
    setOffered(find<ui::Button>("ps_fill_btn"), data().number(Power) < maximum);
    setOffered(find<ui::Button>("ps_increase_btn"), data().number(DayIncreaseEnergy) == 0);
    find<ui::Text>("fill_num")->setText(fullEnergyText(maximum));
    find<ui::Text>("increase_num")->setText(fullEnergyText(saturatingAdd(maximum, kIncrease)));
    updatePowerLoading();
}

void PowerShopLayer::updatePowerLoading() {
    // Held in 64 bits so that multiplying by 100 below can't overflow: 30,000,000 would already
    // pass the range of a 32-bit int.
    const std::int64_t energy = data().number(Power);
    const int maximum = data().number(MaxPower);
    // Without the test for zero, no energy with a maximum of zero would count as full instead of
    // empty.
    const bool isFull = energy != 0 && energy >= maximum;
    const Look& look = isFull ? kFull : energy == 0 ? kEmpty : kPartial;

    find<ui::ImageView>("rootBg")->setPicture(look.background);
    find<ui::ImageView>("role_icon")->setPicture(look.icon);
    find<ui::Text>("ps_tip")->setText(data().getChineseWord(look.tip));
    find<ui::Text>("ps_time")->setText(energyCountdownText());
    find("time_tip")->setVisible(!isFull);
    find("high_progress")->setVisible(isFull);

    // The percentage is cut, not rounded: 7 of 23 is 30.4 and shows as 30. A maximum of zero gives
    // 0 instead of a division by zero.
    auto* bar = find<ui::LoadingBar>("ps_progress");
    // The bar moves in whole per cent.
    const int percent = maximum == 0 ? 0 : energy * 100 / maximum;
    bar->setPercent(static_cast<float>(percent));
    // When full, the bar's picture is left alone, because "high_progress" is shown as well.
    if (isFull)
        startPulse();
    else
        bar->setPicture(energy == 0 ? kEmptyBar : kFilledBar);
}

void PowerShopLayer::startPulse() {
    // Each redraw with full energy calls this again; the flag lets the margin and the pulse be set
    // up just once.
    if (std::exchange(pulsing, true))
        return;
    auto* icon = find<ui::Widget>("role_icon");
    Insets margin = icon->margin();
    margin.top = kFullIconMargin;
    icon->setMargin(margin);
    AcManager::getInstance().exeScaleUpAndDown(icon, 1.1f, 0.8f);
}

} // namespace vork
