#pragma once

#include "engine/base/Singleton.h"

namespace vork {

enum class DefaultTable { User = 1, Skill = 2, Level = 3, PropFreq = 4, Lottery = 5, WinCount = 6 };

/// Hands the built-in tables to their owners, each replacing what was there. It saves nothing.
class CustomsConfig : public Singleton<CustomsConfig> {
public:
    /// The attack power of a piece whose colour has no hero, or whose hero has no skill.
    static constexpr float defaultPower = 55.0f;

    void init(DefaultTable table);

    void saveDefaultUserInfo();
    void saveDefaultSkillInfo();
    void saveDefaultPassInfo();
    void savePropFreqInfo();
    void saveLotteryConfigInfo();
    void saveLevelWinCountInfo();
    void saveGoodsInfo();
};

} // namespace vork
