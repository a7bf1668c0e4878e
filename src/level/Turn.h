#pragma once

namespace vork {

struct Level;

/// What follows each settling of the board: the monster throws its skill piece when its countdown has run out, then
/// every charged hero drops its own.
class Turn {
public:
    explicit Turn(Level& level) : level(level) {}

    /// A new board's first fill brings no monster turn.
    void reset() { isFirstInit = true; }
    void sendEnemySkill();
    void sendSkill();

private:
    void releaseThrow();
    /// Hands the turn back at once if nothing was thrown; otherwise the board does after the last landing.
    void moveCheck(bool heroThrew);

    Level& level;
    bool isFirstInit = true;
    bool monsterIsThrowing = false;
};

} // namespace vork
