/*
 * Finds the seat and hero behind a piece and keeps the heroes' charge. A lookup reduces the piece
 * to its colour, finds that colour in `kSeats` and then asks whether a hero sits there. Reach and
 * skill piece fall back to the seat's defaults when nobody does, while the degree falls back to 0.
 */
#include "level/rules/Hero.h"

#include <algorithm>

namespace vork {

std::optional<std::size_t> seatOf(SpriteType type) {
    const auto found = std::ranges::find(kSeats, colorOf(type), &Seat::color);
    return found == kSeats.end() ? std::nullopt : std::optional<std::size_t>(found - kSeats.begin());
}

SpriteType toSriteType(SpriteType color, SkillType shape) {
    // The offset is added to the colour's own number, so `SpriteType` must keep a colour's skill
    // pieces 1, 2 and 3 places behind it.
    const int kind = shape == SkillType::Row ? 1 : shape == SkillType::Area ? 3 : 2;
    return static_cast<SpriteType>(static_cast<int>(color) + kind);
}

int lookStageOf(int degree) {
    constexpr int kDegreesPerStage = 4;
    // Degrees 1 to 4 give 1 and 5 to 8 give 2; a degree out of range looks like stage 1.
    return degree < 1 || degree > kMaxDegree ? 1 : (degree - 1) / kDegreesPerStage + 1;
}

float Hero::missingPercent(int gain) const {
    const int missing = skill.cd - charge - gain;
    // With a cool-down of 20, a charge of 12 and a gain of 3, 5 are missing, which is 25 per cent.
    // Overcharging gives 0, not a negative share.
    return missing > 0 ? 100.0f * missing / skill.cd : 0;
}

void HeroTeam::initPerRole(std::size_t seat, const std::optional<RoleSkillInfo>& skill) {
    seats[seat].reset();
    if (skill)
        seats[seat] = Hero{*skill, toSriteType(kSeats[seat].color, skill->type)};
}

std::optional<std::size_t> HeroTeam::getHeroIndexByType(SpriteType type) const {
    const auto seat = seatOf(type);
    return seat && seats[*seat] ? seat : std::nullopt;
}

const Hero* HeroTeam::active(SpriteType type) const {
    const auto seat = getHeroIndexByType(type);
    return seat ? &*seats[*seat] : nullptr;
}

// The charge is not capped at the cool-down, and hits of a colour whose seat is empty are dropped.
void HeroTeam::changeValue(const std::vector<ColorHits>& hits) {
    for (const ColorHits& hit : hits)
        if (const auto seat = getHeroIndexByType(hit.color))
            seats[*seat]->charge += hit.count;
}

void HeroTeam::resetCharges() {
    for (auto& hero : seats)
        if (hero)
            hero->charge = 0;
}

int HeroTeam::getAttackLevel(SpriteType type) const {
    const Hero* hero = active(type);
    return hero ? hero->skill.degree : 0;
}

int HeroTeam::getAttackDistance(SpriteType type) const {
    if (const Hero* hero = active(type))
        return hero->skill.distance;
    const auto seat = seatOf(type);
    return seat ? kSeats[*seat].defaultReach : 0;
}

SpriteType HeroTeam::getTypeByProp(SpriteType type) const {
    if (const Hero* hero = active(type))
        return hero->skillSprite;
    const auto seat = seatOf(type);
    return seat ? kSeats[*seat].defaultSkill : SpriteType::GreenShan;
}

} // namespace vork
