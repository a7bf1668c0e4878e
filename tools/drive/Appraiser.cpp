/*
 * Puts a number on a possible move and works out the position that follows it. The constructor
 * sorts the pieces into cell sets, then weighs the goals and from them the cells; these weights
 * belong to this one position. tally turns an Effect into what is cleared, smashed and nudged and
 * the damage dealt. Both valueOf and after build on it, so the estimate and the resulting position
 * agree on these.
 */
#include "drive/Appraiser.h"

#include "board/rules/AttackValue.h"
#include "level/rules/Goals.h"

#include <algorithm>

namespace vork::drive {
namespace {

constexpr float kWinWorth = 100;
constexpr int kFenceLife = 3;

/// How much of each kind of goal an average move brings, when it is aimed at that goal.
constexpr float kPiecesPerMove = 4.5f;
constexpr float kStrikesPerMove = 8;
float hitsPerMove(SpriteType type) {
    return type == SpriteType::Bomb ? 0.15f : type == SpriteType::Diamond ? 0.35f : 0.5f;
}

/// How much a hit on something that is merely in the way is worth.
float nuisanceOf(const Piece& piece) {
    if (piece.isCover() || piece.hooked)
        return 0.12f;
    switch (piece.type) {
    case SpriteType::Virus: return 0.3f;
    case SpriteType::Egg:
    case SpriteType::Teeth: return 0.15f;
    case SpriteType::Stake:
    case SpriteType::SnowPile:
    case SpriteType::Cactus: return 0.1f;
    case SpriteType::EarthPoison:
    case SpriteType::Diamond:
    case SpriteType::Key: return 0.05f;
    default: return 0;
    }
}

int count(CellSet cells) {
    return std::popcount(cells);
}

} // namespace

Appraiser::Appraiser(const Position& position) : position(position) {
    bullets = position.where([](const Piece& piece) { return piece.isBullet(); });
    hooked = position.where([](const Piece& piece) { return piece.hooked; });
    covered = position.where([](const Piece& piece) { return piece.isCover(); });
    wild = position.where([](const Piece& piece) { return piece.isCommanBullet(); });
    special = position.where([](const Piece& piece) { return isSkill(piece.type) || isAround(piece.type); });
    breakable = covered | position.where([](const Piece& piece) { return !piece.isBullet() && piece.life > 0; });
    for (const SpriteType color : kColors) {
        const std::size_t index = colorIndex(color);
        colored[index] = position.where([color](const Piece& piece) { return colorOf(piece.type) == color; });
        if (color != position.immuneColor) {
            power[index] = dealPower(color, position.level.heroes);
            skillPower[index] = dealPower(static_cast<SpriteType>(static_cast<int>(color) + 1), position.level.heroes);
        }
    }
    // weighCells reads the targets that weighGoals fills in, so the order matters.
    weighGoals();
    weighCells();
}

void Appraiser::weighGoals() {
    const LevelStanding& level = position.level;
    const float damagePerMove = kStrikesPerMove * std::ranges::max(power);
    const float monsterMoves = level.monstersRemain ? level.monsterLifeLeft / damagePerMove : 0;
    float mostMoves = std::max(monsterMoves, 1.0f);
    bool needsSkills = false;
    for (const LevelGoal& goal : level.goals) {
        if (goal.num <= 0)
            continue;
        const SpriteType type = pieceOf(goal.type);
        const CellSet cells =
            position.where([type](const Piece& piece) { return piece.type == type && piece.life != 0; });
        const float needed = static_cast<float>(type == SpriteType::Fence ? goal.num * kFenceLife : goal.num);
        // The worth starts as the moves that one unit costs. A goal of 9 coloured pieces takes 9 /
        // 4.5 = 2 moves; 2 fences need 6 hits at 0.5 a move, or 12 moves.
        targets.push_back(
            {type, needed, 1 / (isColored(type) ? kPiecesPerMove : hitsPerMove(type)), isColored(type) ? 0 : cells});
        mostMoves = std::max(mostMoves, needed * targets.back().worth);
        needsSkills |= type == SpriteType::Bomb;
    }

    // A goal that is nearly met will be met in passing, so the one that is furthest off counts most.
    const auto urgency = [mostMoves](float moves) { return 0.25f + 0.75f * moves / mostMoves; };
    // needed * worth is still a number of moves here. If 12 is the most, a colour goal 2 moves off
    // is scaled by 0.25 + 0.75 * 2 / 12 = 0.375. Other targets keep their full worth.
    for (Target& target : targets)
        target.worth *= isColored(target.type) ? urgency(target.needed * target.worth) : 1;
    damageWorth = level.monstersRemain ? urgency(monsterMoves) / damagePerMove : 0;

    // What is saved for later is worth nothing on the last step: 1 step left gives 0, 2 give a
    // third, and 4 or more give 1.
    const float future = std::min(1.0f, static_cast<float>(level.stepsLeft - 1) / 3);
    skillPieceWorth = future * (needsSkills ? 1.2f : 0.4f);
    for (const HeroStanding& hero : level.heroes)
        if (hero.hasSkill && hero.coolDown > 0)
            chargeWorth[colorIndex(hero.skillPiece)] = future * (needsSkills ? 1.5f : 0.7f) / hero.coolDown;
}

void Appraiser::weighCells() {
    CellSet wanted = 0;
    for (const Target& target : targets)
        wanted |= target.cells;
    const CellSet empty = ~position.where([](const Piece&) { return true; });
    for (int i = 0; i < kFieldCells; ++i) {
        const Cell cell = kInnerCells[i];
        // What lies close to a goal, or dams up an empty stretch, matters more.
        float focus = 1;
        forEachCell(wanted, [&](int goal) {
            const int distance = std::abs(kInnerCells[goal].x - cell.x) + std::abs(kInnerCells[goal].y - cell.y);
            // The nearest goal decides: at distance 1 the focus is 6, at distance 5 it is 2.
            focus = std::max(focus, 1 + 5.0f / static_cast<float>(std::max(distance, 1)));
        });
        if (cell.y + 1 < kRealRows && (empty & bit(i + 1)) && position.pieces[i])
            focus += 1.5f;
        hitWorth[i] = position.pieces[i] ? focus * nuisanceOf(*position.pieces[i]) : 0;
        clearWorth[i] = focus * (0.01f + 0.06f * static_cast<float>(position.weakBars[i]));
    }
}

Appraiser::Tally Appraiser::tally(const Effect& effect) const {
    Tally result;
    // Hooked bullets are never cleared, and covered ones only if the effect is bombed. What is
    // swept but not cleared is smashed instead.
    result.cleared = (effect.chain | effect.swept) & bullets & ~hooked & (effect.bombed ? ~CellSet{0} : ~covered);
    result.smashed = effect.swept & ~result.cleared;
    forEachCell(result.cleared, [&](int index) { result.nudged |= position.sides[index]; });
    // A set holds each cell once, so a piece beside three cleared ones is still nudged once, and
    // not at all if it is swept.
    result.nudged &= breakable & ~effect.swept;

    const std::size_t own = colorIndex(effect.color);
    for (std::size_t color = 0; color < kColors.size(); ++color) {
        // Everything cleared in the chain counts for the chain's colour, whatever its own, while
        // swept pieces count for theirs: a red chain that sweeps a blue piece adds one to blue.
        result.pieces[color] =
            count(result.cleared & ((colored[color] & ~effect.chain) | (color == own ? effect.chain : 0)));
        result.damage += static_cast<float>(result.pieces[color]) * power[color];
    }
    forEachCell(effect.holders | (result.cleared & special & ~effect.chain), [&](int index) {
        const bool held = effect.holders & bit(index);
        if (!held && isAround(position.pieces[index]->type))
            return;
        const std::size_t color = held ? own : colorIndex(position.pieces[index]->type);
        // These pieces were already counted with plain power above, so only the difference is
        // added.
        result.damage += skillPower[color] - power[color];
    });
    // The chain's length alone sets the multiplier, but it applies to the damage of swept pieces
    // too.
    result.damage *= multiplierOf(attackLevelOf(count(effect.chain)));
    return result;
}

// The cell must hold a piece, since it is read unchecked. Smashing takes the whole cover or,
// without one, the whole life, and at least 1; a nudge takes 1.
int Appraiser::lifeLostAt(int index, const Tally& result) const {
    const Piece& piece = *position.pieces[index];
    if (result.smashed & bit(index))
        return piece.isCover() ? piece.coverLife : std::max(piece.life, 1);
    return result.nudged & bit(index) ? 1 : 0;
}

// Answers in the units of target.needed: pieces for a colour, hits otherwise. Wild pieces in the
// chain count as a hit each, and covered targets get none because the cover takes the blow.
float Appraiser::progressOn(const Target& target, const Effect& effect, const Tally& result) const {
    if (isColored(target.type))
        return static_cast<float>(result.pieces[colorIndex(target.type)]);
    float hits = static_cast<float>(count(effect.chain & wild));
    forEachCell(target.cells & (result.nudged | result.smashed) & ~covered, [&](int index) {
        const int lost = lifeLostAt(index, result);
        // A nudge counts 0.6 on a fence with 3 lives, 0.8 with 2, and 3 on the last, against the 3
        // per fence in needed.
        const bool fence = target.type == SpriteType::Fence;
        // The blow that breaks a fence is the one that counts, so it is better to finish one than to start another.
        hits += !fence                                 ? 1
                : lost >= position.pieces[index]->life ? kFenceLife
                                                       : 0.6f + 0.2f * (kFenceLife - position.pieces[index]->life);
    });
    return hits;
}

float Appraiser::valueOf(const Effect& effect) const {
    const Tally result = tally(effect);
    const LevelStanding& level = position.level;
    bool wins = !level.monstersRemain || result.damage >= level.monsterLifeLeft;
    float value = std::min(result.damage, level.monsterLifeLeft) * damageWorth;
    for (const Target& target : targets) {
        const float progress = progressOn(target, effect, result);
        wins = wins && progress >= target.needed;
        value += std::min(progress, target.needed) * target.worth;
    }
    for (std::size_t color = 0; color < kColors.size(); ++color)
        value += std::min(static_cast<float>(result.pieces[color]) * chargeWorth[color], 2 * skillPieceWorth);
    value -= skillPieceWorth * static_cast<float>(count(result.cleared & special));
    forEachCell(result.cleared, [&](int index) { value += clearWorth[index]; });
    forEachCell(result.nudged | result.smashed,
                [&](int index) { value += hitWorth[index] * static_cast<float>(lifeLostAt(index, result)); });
    // Hooked pieces in the chain are not cleared, only freed, so they are credited here.
    forEachCell(effect.chain & hooked, [&](int index) { value += hitWorth[index]; });
    return wins ? value + kWinWorth : value;
}

Position Appraiser::after(const Effect& effect) const {
    const Tally result = tally(effect);
    Position next = position;
    --next.level.stepsLeft;
    next.level.monsterLifeLeft = std::max(0.0f, next.level.monsterLifeLeft - result.damage);
    next.level.monstersRemain &= next.level.monsterLifeLeft > 0;
    // The number may fall below zero here; weighGoals passes over such goals.
    const auto countGoal = [&next](SpriteType type, int amount) {
        for (LevelGoal& goal : next.level.goals)
            goal.num -= pieceOf(goal.type) == type ? amount : 0;
    };
    for (const SpriteType color : kColors)
        countGoal(color, result.pieces[colorIndex(color)]);

    forEachCell(result.cleared, [&](int index) { next.pieces[index].reset(); });
    // The cleared set leaves out hooked pieces, so none of these was reset above.
    forEachCell((effect.chain | effect.swept) & hooked, [&](int index) { next.pieces[index]->hooked = false; });
    forEachCell((result.nudged | result.smashed) & ~hooked, [&](int index) {
        Piece& piece = *next.pieces[index];
        const int lost = lifeLostAt(index, result);
        if (piece.isCover()) {
            piece.coverLife -= lost;
        } else if (piece.life != 0 && (piece.life -= lost) <= 0) {
            // A fence counts once here, when its last life goes, unlike the three hits it stands
            // for in the targets. Fences, earth poisons and earth bombs stay in their cells with
            // no life left.
            countGoal(piece.type, 1);
            if (piece.type != SpriteType::Fence && piece.type != SpriteType::EarthPoison &&
                piece.type != SpriteType::EarthBomb)
                next.pieces[index].reset();
        }
    });
    // The cell sets refer to places before anything falls, so this has to come last.
    next.settle();
    return next;
}

} // namespace vork::drive
