#pragma once

#include "lottery/LotteryAward.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/common/Popup.h"

#include <span>

namespace vork {

/// Writes the current level's name into the screen's "level_name"; a level without one keeps the layout's text.
void showLevelName(Node& screen);

/// What the won and the lost screen share: the header with its countdown, the cards of what the level brought, their
/// flight into the header, and the way back to the hall.
class ResultScreen : public Popup {
protected:
    /// A card of the layout, and how its picture flies to the header.
    struct Card {
        LotteryAwardType kind;
        /// Its widgets are this with "_bg", "_img" and "_num".
        const char* name;
        const char* flyingPicture;
        float startScale;
        float flightSeconds;
    };

    struct Spoil {
        Card card;
        int amount;
    };

    using Popup::Popup;

    /// Binds the header's shops and starts the countdown and the watch for a new day.
    void initHeader(PaySourceType source);
    /// Called every second.
    virtual void updateTime() { header.refreshCountdown(); }
    /// Fills the cards that the current level pays out and hides the others. Returns those that are not empty.
    std::vector<Spoil> showCards(std::span<const Card> cards);
    static void setLeftMargin(ui::Widget& card, float left);
    /// The texts get their shadows once the screen is opaque.
    void fadeIn(Callback initTextShadow);
    /// Leaves the session as the hall expects to find it after a level.
    static void closeLevel(SceneLayerType flow);

    /// Sends the pictures off one after another. Each rolls its counter up as it lands, after `onLanded`.
    void flyToHeader(const std::vector<Spoil>& spoils);
    virtual void onLanded(const Spoil& /*spoil*/) {}

    /// True the first time only, so that a second tap on a way out does nothing.
    bool startLeaving();
    void goToHall();

    CurrencyHeader header;

private:
    ui::Text* counterOf(LotteryAwardType kind) const;
    void land(const Spoil& spoil);

    bool leaving = false;
};

} // namespace vork
