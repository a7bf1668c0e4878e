#pragma once

#include "board/pieces/GBaseSprite.h"
#include "engine/base/Singleton.h"
#include "engine/ui/Text.h"

namespace vork {

struct HeroTeam;
struct LevelState;

/// The step bonus after a level's first win. One after another, every skill piece on the board goes off, every step
/// left takes a piece, and each column's top bomb takes them all. Tokens fly from the step badge to do it. What goes
/// off pays a diamond, and each piece taken a red rose, as often as it is taken.
class WinEndManager : public Singleton<WinEndManager> {
public:
    /// A new layer for the tokens, to be added over the board.
    Ref<Node> createLayer();
    /// `badge` is where the step badge is in the world. Calls back once the last token has been paid.
    void dealWinEnd(const LevelState& state, Vec2 badge, Callback done);
    void clear();

private:
    enum class Token {
        /// Flies to a skill piece or a bomb.
        Trigger,
        /// Unseen: it only times the removal of a piece in the blast.
        Blast,
        /// Flies to a piece and spends a step.
        Step,
    };

    void showBadge();
    void fireSkillPieces(const HeroTeam& heroes);
    void spendSteps();
    void fireBombs();
    void moveElement(GBaseSprite& piece, Token token);
    void land(GBaseSprite& piece, Token token, Vec2 point);

    Ref<Node> layer;
    ui::Text* stepText = nullptr;
    std::string tokenPicture;
    Vec2 start;
    int steps = 0;
    /// When the tokens that are being sent will leave.
    float delay = 0;
};

} // namespace vork
