#pragma once

#include "engine/base/Singleton.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "level/props/Prop.h"

#include <optional>

namespace vork {

/// The bar of four props under the board. The refresh fires at once; the others are armed here, one at a time, and
/// the board applies them to the next piece touched. Outside a level, everything here does nothing.
class PropManager : public Singleton<PropManager> {
public:
    /// What a tap on a prop goes through before the prop is chosen, each prop in its own order.
    enum class TapStep { Gate, Overlay, Latch, Lock, CoolDown };

    /// Binds the bar's widgets and starts afresh. Popups open on the game layer.
    void initView(Node& gameLayer, Node& propLayer);
    /// Unlocks the prop that the level introduces and draws the buttons.
    void dealProp();
    /// The level has been left.
    void clear();

    void showProp() { setVisible(true); }
    void hideProp() { setVisible(false); }
    /// Shows the stock as it is now; call it after granting props.
    void showPropNum();
    /// Shakes the newest prop, if there is one in stock, to remind a player who is running out of steps.
    void showAnimAlert();
    /// Null outside a level.
    ui::Button* button(PropType type) const;
    /// The stock shown on the button, or "+" for none; null outside a level.
    ui::Text* countText(PropType type) const;

    std::optional<PropType> armed() const { return armedProp; }
    /// Disarms the armed prop.
    void reset();
    /// Takes props from the stock, without saving, and disarms.
    void removePropNum(PropType type, int count);

    /// The prop last chosen on the bar or in the prop shop, which the prop popup offers.
    std::optional<PropType> curPropType;

private:
    struct Slot {
        ui::Button* button = nullptr;
        ui::Text* count = nullptr;
        bool mayToast = true;
        /// Tapped while a tip waited for its first tap on the bar; see `takeLatch`.
        bool guideLatch = false;
    };

    void setVisible(bool visible);
    void drawButtons();
    void tapShop();
    void tap(const Prop& prop);
    /// False ends the tap.
    bool passes(TapStep step, const Prop& prop);
    bool isEarlyForItsTip(const Prop& prop) const;
    bool isDoneForItsTip(const Prop& prop) const;
    bool isGated(const Prop& prop) const;
    void removeFirstTapTip();
    bool takeLatch(const Prop& prop);
    void toastLocked(const Prop& prop);
    bool startRefreshCoolDown();
    void choose(const Prop& prop);

    Weak<Node> layer;
    Ref<Node> bar;
    std::array<Slot, kProps.size()> slots;
    std::optional<PropType> armedProp;
    bool canRefresh = true;
    /// The level of the bar, from its set-up.
    int curLevel = 0;
};

} // namespace vork
