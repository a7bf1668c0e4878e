#pragma once

#include "engine/action/Action.h"
#include "engine/base/Singleton.h"

#include <string>
#include <vector>

namespace vork {

class Node;

namespace ui {
class Text;
} // namespace ui

/// The game's recurring movements and emphases. Each starts at once on the node, beside whatever it is already
/// running, and stops when the node is removed. A null node and an empty callback do nothing. Times are seconds.
class AcManager : public Singleton<AcManager> {
public:
    // Moving

    void exeMove(Node* node, float duration, Vec2 target, Callback done);
    void exeMove(Node* node, float duration, float wait, Vec2 target, Callback done);
    /// Moves and scales in 0.2 s.
    void exeMove(Node* node, float wait, float scale, Vec2 target, bool withCallback, Callback done);
    /// Shrinks on its way to `through`, then on to `target`; 0.5 s in all.
    void exeMove(Node* node, float wait, Vec2 through, Vec2 target, Callback done);
    /// Swells every node and throws it outwards; the first one calls back.
    void exeMove(const std::vector<Node*>& nodes, Callback done);
    void exeVerMove(Node* node, float wait, float scale, Vec2 target, Callback done);
    /// Along a curve from where the node is, growing from 0.3 to 0.5. `from` is not read.
    void exeFly(Node* node, float duration, Vec2 from, Vec2 to, Callback done);
    void exeEaseOut(Node* node, float wait, float duration, Vec2 target, Callback done);
    void exeEaseOutFuncInOrOut(Node* node, float wait, float duration, float firstScale, float secondScale, Vec2 target,
                               Callback leaving, Callback done);
    void exeEaseInCusScale(Node* node, float wait, float moveDuration, float scaleDuration, float scale, Vec2 target,
                           Callback done);
    void exeEaseIn(Node* node, float wait, float scale, float moveDuration, Vec2 target, Callback done);
    void exeMoveRotate(Node* node, float wait, float scale, Vec2 target, Callback done);
    /// For ever.
    void exeMoveUpAndDown(Node* node, float duration, Vec2 offset);
    void exeSlideIn(Node* node, float duration, Vec2 offset);

    // Scaling

    /// How a dialog pops in.
    void exeBounceInOut(Node* node, float base = 1);
    void exeBounceInOutAndAction(Node* node, Callback done);
    void exeScale(Node* node, float duration, float scale, bool withCallback, Callback done);
    /// The squash and stretch of a piece, which ends at scale 0.5.
    void exeSnake(Node* node, float wait, Callback done);
    void exeSnake(Node* node, Callback done) { exeSnake(node, 0, std::move(done)); }
    /// These two pulse for ever.
    void repeatScaleUpAndDown(Node* node, float duration, float scaleX, float scaleY);
    void exeScaleUpAndDown(Node* node, float scale, float duration);
    /// These four stop the node's actions first. The "Middle" ones end at scale 0.5, "OnceFunc" at 1.
    void exeScaleUpAndDownOnce(Node* node, float first, float second, float duration);
    void exeScaleUpAndDownDelayMiddleFunc(Node* node, float wait, float scale, float duration, Callback done);
    void exeScaleUpAndDownMiddleFunc(Node* node, float scale, float duration, Callback done);
    void exeScaleUpAndDownOnceFunc(Node* node, float scale, float duration, Callback done);
    /// Grows from nothing and holds for 0.5 s.
    void exeScaleUpAndFunc(Node* node, float duration, float scale, Callback done);
    /// `edgeOn` is called halfway, while the card cannot be seen.
    void exeCardFlipX(Node* node, float wait, float duration, float scale, Callback edgeOn, Callback done);
    void exeCardFlipX(Node* node, float wait, float duration, Callback edgeOn, Callback done);

    // Turning

    void exeRotate(Node* node, int seconds, Callback done);
    void exeForeverRotate(Node* node, Callback eachRound);
    void exeSwingLeftAndRight(Node* node, float wait, float duration, float count, Callback done);
    void exeAttackEnemy(Node* node, float duration, float angle, Callback done);
    void exeRoleJumpAndRotate(Node* node, float duration, float angle, Callback done);

    // Fading

    void exeFlush(Node* node, float fadeDuration, float wait, Callback done);
    void exeDiamondFloatUp(Node* node, Vec2 target, float scale, float duration, Callback done);
    void exeUpgradeAction(Node* node, float wait, Vec2 offset, Callback halfway, Callback done);
    void exeScaleFadeInMoveUpAndFadeOut(Node* node, float hold, float duration, Vec2 offset, bool withFirst,
                                        bool withSecond, Callback started, Callback done);
    void exeScaleAndFadeOutAction(Node* node, float wait, float duration, float startScale, float endScale,
                                  Callback done);

    /// Types the content out, one byte every `step` from `start` on, showing whole characters only.
    void exeTextAnim(ui::Text* text, float start, float step, const std::string& content);
};

} // namespace vork
