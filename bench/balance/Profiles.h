#pragma once

#include "roles/Skill.h"

#include <span>
#include <vector>

namespace vork::bench {

struct Roses {
    int xiancao = 0;
    int xianguo = 0;

    Roses& operator+=(Roses more) { return *this = {xiancao + more.xiancao, xianguo + more.xianguo}; }
};

/// A skill that is owned and taken into the level.
struct Member {
    RoleColorType color;
    SkillNo no;
    int degree;
};

/// The team that a band of levels is balanced for.
struct Profile {
    int firstLevel;
    int lastLevel;
    std::vector<Member> team;
};

/// In the order of their levels.
std::span<const Profile> profiles();
const Profile& profileOf(int level);

/// "green 1 at 4, blue 1 at 2"
std::string describe(const Profile& profile);
/// The roses that it takes to raise the team from degree 1.
Roses priceOf(const Profile& profile);
/// Gives the team to the player of the running game.
void equip(const Profile& profile);

} // namespace vork::bench
