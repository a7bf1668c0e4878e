#pragma once

#include "board/Standing.h"
#include "roles/Skill.h"

#include <array>
#include <optional>

namespace vork {

enum class HeroState { Normal = 0, Select = 1, Win = 2 };

inline constexpr std::size_t kSeatCount = 5;

/// One value for each seat, from the left.
template <class T>
using PerSeat = std::array<T, kSeatCount>;

struct Seat {
    RoleType role;
    SpriteType color;
    /// The reach of this colour's skill pieces, and what the skill prop makes, while the seat is empty.
    int defaultReach;
    SpriteType defaultSkill;
};

inline constexpr PerSeat<Seat> kSeats = {{
    {RoleType::Purple, SpriteType::Pink, 3, SpriteType::PinkAround},
    {RoleType::Red, SpriteType::Red, 5, SpriteType::RedShu},
    {RoleType::Green, SpriteType::Green, 0, SpriteType::GreenShan},
    {RoleType::Blue, SpriteType::Blue, 5, SpriteType::BlueShu},
    {RoleType::Yellow, SpriteType::Yellow, 3, SpriteType::YellowAround},
}};

/// The seat of a piece's colour; nothing for a piece without one.
std::optional<std::size_t> seatOf(SpriteType type);
/// The piece that a skill of that shape drops. Columns and fans share a number, so the colour decides between them.
SpriteType toSriteType(SpriteType color, SkillType shape);
/// How ornate a hero of that degree looks, 1 to 5.
int lookStageOf(int degree);

/// A role that takes part in the level, with the skill chosen for it.
struct Hero {
    RoleSkillInfo skill;
    SpriteType skillSprite = SpriteType::None;
    /// Pieces of its colour cleared since its skill last fired.
    int charge = 0;

    bool isCharged() const { return charge >= skill.cd; }
    /// How much of the cool-down would still be missing after `gain` more pieces, in per cent.
    float missingPercent(int gain = 0) const;
};

/// The five seats. That of a role which the player does not own is empty.
struct HeroTeam {
    PerSeat<std::optional<Hero>> seats;

    void initPerRole(std::size_t seat, const std::optional<RoleSkillInfo>& skill);
    /// The seat of the hero of a piece's colour; nothing when that seat is empty.
    std::optional<std::size_t> getHeroIndexByType(SpriteType type) const;
    /// That hero, or null.
    const Hero* active(SpriteType type) const;

    /// Charges each hero with the pieces of its colour.
    void changeValue(const std::vector<ColorHits>& hits);
    void resetCharges();

    int getAttackLevel(SpriteType type) const;
    int getAttackDistance(SpriteType type) const;
    SpriteType getTypeByProp(SpriteType type) const;
};

} // namespace vork
