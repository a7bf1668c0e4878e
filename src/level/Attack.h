#pragma once

#include "board/LevelRun.h"

namespace vork {

struct Level;

/// A chain's road from the preview while it is drawn to the damage when its last piece has struck.
class Attack {
public:
    explicit Attack(Level& level) : level(level) {}

    void setAlert(float value, SpriteType chainType, const std::vector<ColorHits>& hits, AttackLevel multiplier);
    /// The finger has lifted. The previewed damage stays for the strike.
    void hideProAlert();
    /// The chain will not strike.
    void reBack();

    /// The chain was accepted: it charges the heroes and costs a step, and that many pieces will strike.
    void changeGoal(const std::vector<SpriteType>& destroyed, int arrivals);
    /// Sends the pieces of one colour at the monster.
    void attack(SpriteType color, const PieceList& pieces, SpriteType chainType);

private:
    struct Preview {
        float damage = 0;
        /// `None` when it hits several colours.
        SpriteType color = SpriteType::None;
        AttackLevel multiplier = AttackLevel::None;
        std::vector<ColorHits> hits;
    };

    /// Turns the previewed hits into charge.
    void reduceGoal();
    void vanish(const PieceList& pieces);
    void bounceOff(GBaseSprite& piece, float delay);
    void strike(GBaseSprite& piece, float delay);
    void explode(const GBaseSprite& piece);
    Callback arrivalOf(GBaseSprite& piece, bool hits);
    void callback(GBaseSprite& piece, bool hits);
    void showImpact();
    void finishChain();
    void setReal();
    /// The awards of the monsters that one chain has beaten are shown as one sum.
    void reward(const std::vector<LevelMonster>& beaten);

    Level& level;
    Preview preview;
    /// Whose statistics the chain goes into; one without a colour goes to the last that had one.
    std::size_t creditedSeat = 0;
    int expected = 0;
    int arrived = 0;
    bool bombSoundDue = false;
};

} // namespace vork
