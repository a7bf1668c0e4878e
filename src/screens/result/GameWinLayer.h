#pragma once

#include "screens/result/ResultScreen.h"
#include "shop/ChestOpener.h"

namespace vork {

/// The won screen. It counts the win, saves the player's progress and prepares the next level as it opens; then the
/// award chest has its turn, and last the level's spoils fly into the header, where they are credited. The level's own
/// heroes cheer in front of it, on the stage that its layout leaves for them.
class GameWinLayer : public ResultScreen, public ChestOpener {
public:
    GameWinLayer();

    Vec2 getThingPoint(HeaderCounter counter) const override;
    void refreshView() override { header.refresh(); }
    void dealCollEffect() override;

private:
    void build() override;
    void reLayoutCollItems(int level);
    void celebrate();
    void initTextShadow();

    void showNBaoXiang();
    void collThingEffect();
    void startRefreshInfo(float delay);
    void onLanded(const Spoil& spoil) override;
    void allowBack(bool allowed);
    void backToHallEvent();

    /// Not yet credited.
    std::vector<Spoil> owed;
    bool launched = false;
};

} // namespace vork
