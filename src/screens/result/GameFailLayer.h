#pragma once

#include "screens/result/ResultScreen.h"

namespace vork {

/// The lost screen. It counts the loss and credits what was picked up as it opens, gives a hint, may offer a bag, and
/// leads to another attempt in the same scene or back to the hall.
class GameFailLayer : public ResultScreen {
public:
    /// A counter of the header. Keys have none there, and stand for the diamonds.
    enum class CollectType { Key = 0, Diamond = 1, Xiancao = 2, Xianguo = 3, Power = 4, All = 5 };

    GameFailLayer();

    /// Writes the stored balance into the counter.
    void refreshItemInfo(CollectType type);

private:
    void build() override;
    void initView();
    void reLayoutCollItems(int level);
    void initBmFontTip(int level);
    void initTextShadow();
    void updateGameAnim();
    void updateTime() override;
    void showDotView();
    void updateDotAnim();

    void showNewPlayerBag();
    void showPinUpView();
    void showChuangLevelBag();

    void pressRebeginEvent();
    void pressCloseEvent();
};

} // namespace vork
