#pragma once

#include "lottery/LotteryAward.h"
#include "shop/ChestOpener.h"
#include "shop/OfferPopup.h"

#include <array>

namespace vork {

/// The chest after a won level: five prizes from the lottery, the last under a cover. Taking it flies them to the won
/// screen's counters; refusing only lifts the cover. The first press of either button decides.
class NAwardBagShop : public OfferPopup {
public:
    NAwardBagShop();

    void closeView() override;

private:
    static constexpr std::size_t kPrizeCount = 5;
    static constexpr std::size_t kHidden = kPrizeCount - 1;

    void initViews() override;
    void closeDialog() override;

    Node* item(std::size_t index);
    void showPrize(std::size_t index, const LotteryAward& award);
    void liftCover(float seconds, Callback then);
    void givePrize(std::size_t index);
    void leave();
    /// Null when the chest was not opened by a won screen.
    ChestOpener* wonScreen() const { return dynamic_cast<ChestOpener*>(opener.get()); }

    std::array<LotteryAward, kPrizeCount> awards;
    Weak<Node> opener;
};

} // namespace vork
