#pragma once

#include "shop/OfferPopup.h"

/// The bags that give a role skill. Each ends by opening the upgrade dialog on that skill.
namespace vork {

struct Skill;

/// The new player's gift: diamonds, more energy, and a random skill that jumps in as the bag fades.
class NewPlayerGiftBag : public OfferPopup {
public:
    NewPlayerGiftBag();

    void closeView() override;

private:
    void initViews() override;
    void closeDialog() override;
    void reveal(const Skill& skill);
};

/// A face-down card that turns over to show its skill: a random one from the role hub, the temp role's before a level.
class LuckRoleBagShop : public OfferPopup {
public:
    LuckRoleBagShop();

    void callEffect() override;

private:
    void initViews() override;
    void closeDialog() override;
    void turnCard();

    Weak<Node> opener;
};

/// Offers the temp role's skill, which the player has tapped while it was locked.
class RoleUnlockBagShop : public OfferPopup {
public:
    RoleUnlockBagShop();

    void callEffect() override;

private:
    void initViews() override;

    Weak<Node> opener;
};

/// Writes a skill's name, rank and board piece into "role_name", "star" and "skill_icon" below the card.
void labelSkillCard(Node& card, const Skill& skill);

} // namespace vork
