#pragma once

#include "lottery/LotteryAward.h"
#include "screens/common/Popup.h"

namespace vork {

/// The card that announces the lottery's last surprise, over the treasure boxes. The session names the screen, the
/// box and the point where the prize was found. It credits nothing: the boxes pay out when it is confirmed.
class LotterySurpriseLayer : public Popup {
public:
    LotterySurpriseLayer();

private:
    bool prepare() override;
    void build() override;
    void initViewData(const CurrencyPrize& prize);
    void reLayoutTitleView();
    void enterSceneAnim(const CurrencyPrize& prize);
    void pressAssureEvent();

    LotteryAward surpriseAward;
    Weak<Node> openerLayer;
    int boxIndex = 0;
};

} // namespace vork
