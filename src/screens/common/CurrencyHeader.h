#pragma once

#include "engine/ui/Text.h"
#include "shell/SessionTypes.h"

namespace vork {

/// The player's energy and its maximum in the display text's format.
std::string energyText();

/// These open a shop on the current scene and record who sent the player there.
void openEnergyShop(PaySourceType source);
void openDiamondShop(PaySourceType source);

/// Writes the player's balances into the counters at the top of a screen. The screen owns the widgets, keeps this as
/// a member and says when to refresh. A counter that the screen does not have is null and is passed over.
struct CurrencyHeader {
    /// Finds whichever of the usual texts the header has: "power_num", "diamond_num" or "diamond_num_0",
    /// "xiancao_num", "xianguo_num" and "time_update". A screen with other names sets the members itself.
    static CurrencyHeader under(Node* header);
    /// Has "power_item_bg" and "diamond_item_bg" open their shops.
    static void bindShops(Node* header, PaySourceType source);

    /// The four balances.
    void refresh() const;
    void refreshEnergy() const;
    void refreshDiamonds() const;
    /// In a smaller size from six digits on.
    void refreshRoses() const;
    /// The time to the next point of energy, hidden while energy is full.
    void refreshCountdown() const;

    ui::Text* energy = nullptr;
    ui::Text* diamonds = nullptr;
    ui::Text* xiancao = nullptr;
    ui::Text* xianguo = nullptr;
    ui::Text* countdown = nullptr;
};

} // namespace vork
