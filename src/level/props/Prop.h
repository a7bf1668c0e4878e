#pragma once

#include "board/LevelRun.h"
#include "data/ChineseKey.h"
#include "data/UserDataKey.h"
#include "shop/Goods.h"

#include <array>

namespace vork {

using PropType = BoardProp;

/// Every key, text and picture of one of the four props.
struct Prop {
    PropType type;
    /// The level that introduces it, and the code in `GameSwitch` that says it has.
    int level;
    int unlockCode;
    UserDataKey countKey;
    /// "1" once one has been given for free.
    UserDataKey freeKey;
    /// The word in its files, and in its text keys.
    const char* fileWord;
    const char* textWord;
    /// The word in the prop shop's and the prop popup's names.
    const char* shopWord;
    const char* icon;
    ChineseKey description;
    /// Its pack, and how many are in that.
    Goods pack;
    int packSize;

    std::size_t index() const { return static_cast<std::size_t>(type); }
    int stock() const;
    bool isUnlocked() const;
    /// Adds to the stock and marks the gift. Nothing is saved.
    void grantFree(int count) const;
};

/// In the order of the bar.
inline constexpr std::array<Prop, 4> kProps = {{
    {PropType::Refresh, 7, 111, UserDataKey::PropRefreshNum, UserDataKey::FreePropRefresh, "refresh", "refresh",
     "fresh", "refresh.png", ChineseKey::PropRefreshDesc, Goods::RefreshPropPack, 10},
    {PropType::RemoveOne, 8, 112, UserDataKey::PropClearNum, UserDataKey::FreePropClear, "remove", "clear", "remove",
     "remove.png", ChineseKey::PropClearDesc, Goods::RemovePropPack, 5},
    {PropType::Bullet, 12, 113, UserDataKey::PropChangeNum, UserDataKey::FreePropChange, "bullet", "change", "bullet",
     "prop_bullet.png", ChineseKey::PropChangeDesc, Goods::BulletPropPack, 5},
    {PropType::Skill, 14, 114, UserDataKey::PropSkillNum, UserDataKey::FreePropSkill, "skill", "skill", "skill",
     "prop_skill.png", ChineseKey::PropSkillDesc, Goods::SkillPropPack, 4},
}};

constexpr const Prop& propOf(PropType type) {
    return kProps[static_cast<std::size_t>(type)];
}

/// The prop that a level introduces; null on every other level.
const Prop* propIntroducedOn(int level);

} // namespace vork
