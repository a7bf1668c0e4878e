/*
 * Works out the figures of an attack: the bonus level for a chain's length and its multiplier, the
 * power of a piece from the heroes' standings, and the number of hits per colour.
 */
#include "board/rules/AttackValue.h"

#include "tables/CustomsConfig.h"

namespace vork {

AttackLevel attackLevelOf(int chainLength) {
    using enum AttackLevel;
    return chainLength >= 15 ? Times20 : chainLength >= 10 ? Times15 : chainLength >= 6 ? Times12 : None;
}

float multiplierOf(AttackLevel level) {
    switch (level) {
    case AttackLevel::Times12: return 1.2f;
    case AttackLevel::Times15: return 1.5f;
    case AttackLevel::Times20: return 2;
    default: return 1;
    }
}

float dealPower(SpriteType type, const std::vector<HeroStanding>& heroes) {
    // The first hero whose skill piece shares the colour decides; without a skill it gives
    // defaultPower.
    for (const HeroStanding& hero : heroes)
        if (isSameColor(hero.skillPiece, type))
            return !hero.hasSkill ? hero.defaultPower : isSkill(type) ? hero.yingPower : hero.power;
    return CustomsConfig::defaultPower;
}

std::vector<ColorHits> hitsOf(const std::vector<Piece>& pieces) {
    using enum SpriteType;
    std::vector<ColorHits> hits;
    for (const SpriteType color : {Red, Yellow, Blue, Pink, Green})
        for (const Piece& piece : pieces) {
            if (colorOf(piece.type) != color)
                continue;
            if (hits.empty() || hits.back().color != color)
                hits.push_back({color, 0});
            // A hooked piece still opens an entry, so a colour with only hooked pieces is listed
            // with count 0.
            if (!piece.hooked)
                ++hits.back().count;
        }
    return hits;
}

} // namespace vork
