#pragma once

#include "engine/ui/ImageView.h"
#include "lottery/LotteryAward.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/common/Popup.h"

#include <array>

namespace vork {

/// The treasure boxes: each key opens one of nine and wins a lottery prize. Diamonds buy more keys, or everything in
/// the boxes that stayed closed. A prize is running from the moment it is paid for until it has been credited; while
/// one is, nothing can be bought and the screen cannot be left.
class BaoXiangLayer : public Popup {
public:
    BaoXiangLayer();

    /// Pays out the surprise in a box, 1 to 9, once the player has seen its card.
    void showSurpriseEffect(int boxNumber);
    /// Ends the visit: shows half as much again in every closed box, credits none of it, and leaves.
    void exeFlipItemEffect();

    void payWhatIsOwed() override;

private:
    static constexpr int kColumns = 3;
    static constexpr int kBoxCount = kColumns * kColumns;

    struct Box {
        int number = 0;
        /// The closed box, which takes the touch and covers the face.
        Node* back = nullptr;
        Node* face = nullptr;
        /// By a key. A box that was only revealed is not.
        bool opened = false;
        /// What the face shows.
        LotteryAward prize;
        /// As much of it as has been won but not yet credited.
        LotteryAward owed;

        /// The middle of the prize's picture, in the world.
        Vec2 iconPoint() const;
        void payAll();
        void payPart(int amount);
    };

    // The screen (BaoXiangLayer.cpp)

    void build() override;
    void onCleanup() override;
    void initHeaderView();
    void initContentView();
    void enterSceneAnim();
    /// Rewrites the header and, once no prize is running, moves the screen on.
    void refreshUserThingInfo();
    void refreshHeaderViewByTime();
    void showGuideBackHome();
    void backToHallEvent();
    void leave();

    // Keys, deals and the all-get offer (BaoXiangDeal.cpp)

    void choujiangEvent(Box& box);
    void pointAtKeyPanel();
    void flyKeyTo(const Box& box);
    void pressBuyKeysEvent();
    void updatekeyInfo();
    void reLayoutAwardItem();
    void exeAllGetItemEffect();
    void allGetAwardEvent();
    bool canBuy() const { return !busy && runningEffects == 0; }

    // The faces (BaoXiangFaces.cpp)

    static void initAwardItemView(Box& box, const LotteryAward& award);
    /// Moves the picture to where the prize stands well on the face.
    static void reLayoutRoleItemView(Box& box, const LotteryAward& award);
    /// `edgeOn` is called as the back disappears, and `shown` when the face lies flat.
    static void turnFaceUp(Box& box, Callback edgeOn = {}, Callback shown = {});
    static void turnFaceDown(Box& box, Callback closed);

    // Paying out (BaoXiangPayOut.cpp)

    void startPrize(Box& box);
    void finishPrize(Box& box);
    void showAwardEffect(Box& box);
    /// The plain pay-out, whatever the prize: no card and no dialog.
    void showSpecialAwardEffect(Box& box);
    void exeNumUpdateRun(Box& box);
    void showSurprisePage(Box& box);
    void showRolePageEffect(Box& box);
    ui::Text* counterOf(const CurrencyPrize& prize) const;
    Vec2 landingPoint(const CurrencyPrize& prize);

    CurrencyHeader header;
    std::array<Box, kBoxCount> boxes;
    ui::Button* backButton = nullptr;
    ui::Widget* allGetButton = nullptr;
    ui::Widget* keyBg = nullptr;
    ui::Widget* keyNumBg = nullptr;
    Node* needZuanBg = nullptr;
    ui::Text* keyNumText = nullptr;

    /// In diamonds: three keys, and the revealed prizes.
    int keyPrice = 0;
    int allGetPrice = 0;
    /// Prizes credited in this deal.
    int drawnCount = 0;
    int runningEffects = 0;
    /// The boxes are turning for a new deal or a reveal.
    bool busy = false;
    /// A surprise has the screen to itself.
    bool surpriseLock = false;
    bool drawnSinceAllGet = false;
};

} // namespace vork
