#pragma once

#include "shop/OfferPopup.h"

namespace vork {

struct Skill;

/// After a run of losses, offers to raise one of the level's skills by a grade, and shows it before and after. It does
/// not open when no skill can be raised.
class PinUpRoleBag : public OfferPopup {
public:
    PinUpRoleBag();

    /// Raises the skill at once and then celebrates.
    void closeView() override;

private:
    /// The skill's figures at one degree.
    struct Stage {
        int degree = 0;
        int grade = 0;
        int power = 0;
        int reach = 0;
    };

    bool prepare() override;
    void initViews() override;
    /// Chooses the skill of the level just lost to offer; none when no skill can be raised.
    void reChooseRoleToUp();

    Stage stageAt(int degree) const;
    void showStage(const std::string& side, const Stage& stage);
    void showBuyEffect();
    void showFloatWordEffect();

    const Skill* skill = nullptr;
    Stage before;
    Stage after;
};

} // namespace vork
