#pragma once

#include "screens/common/Popup.h"
#include "screens/common/RisingText.h"
#include "screens/roles/RoleRow.h"
#include "shop/PayManager.h"

#include <vector>

namespace vork {

/// The role list of the lost screen: the five roles, owned ones first, each to upgrade or unlock before a retry. What
/// the player gets is stored at once; the effect that follows only redraws, so closing the list early loses nothing.
class RoleListUpLayer : public Popup, public OfferTaker {
public:
    RoleListUpLayer();

    /// Gives the role whose unlock button was pressed.
    void callUnlockEffect() override;

private:
    void build() override;
    void initRows();
    void initRoleItemView();
    void updateUserThing();
    void moreRoleEvent();

    void rowButtonEvent(RoleRow& row);
    void upgradeEvent(const Skill& skill);
    /// Shades the list, shows the portrait under the rising lines, and then redraws the rows.
    void celebrate(const std::string& portrait, const std::vector<RisingText>& lines);

    std::vector<RoleRow> rows;
    RoleRow* rowToUnlock = nullptr;
    bool isCelebrating = false;
};

} // namespace vork
