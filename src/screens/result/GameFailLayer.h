#pragma once

#include "screens/result/ResultScreen.h"

namespace vork {

/// The lost screen. It counts the loss and credits what was picked up as it opens, gives a hint, may offer a bag, and
/// leads to another attempt in the same scene or back to the hall.
class GameFailLayer : public ResultScreen {
public:
    GameFailLayer();

private:
    void build() override;
    void initView();
    void refreshInfo();
    void reLayoutCollItems(int level);
    void initTextShadow();
    void updateTime() override;
    void showDotView();
    void updateDotAnim();
    void showOffers();

    void pressRebeginEvent();
    void pressCloseEvent();
};

} // namespace vork
