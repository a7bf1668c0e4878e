/*
 * Builds the game's animations from timed steps and runs them on a node. Most methods hand a list
 * of steps to `run`, which adds it to whatever the node is already doing, or to `runAlone`, which
 * stops that first. A null node is ignored, and its callbacks then never run. Methods that read or
 * change the node before they reach a helper test for null themselves.
 */
#include "shell/AcManager.h"

#include "engine/base/Utf8.h"
#include "engine/ui/Text.h"
#include "shell/GameConfig.h"

namespace vork {

using namespace act;

namespace {

/// The scale at which board pieces and cards rest.
constexpr float kRestScale = 0.5f;

void run(Node* node, std::vector<Action> steps) {
    if (node)
        node->runAction(sequence(std::move(steps)));
}

// Use this for scalings that would otherwise compete with a running pulse. It stops all of the
// node's actions, so callbacks still waiting in them are lost.
void runAlone(Node* node, std::vector<Action> steps) {
    if (node)
        node->stopAllActions();
    run(node, std::move(steps));
}

// `there` should be a relative action, as both callers pass, so that its reverse brings the node
// back and the rounds do not drift.
void runThereAndBack(Node* node, const Action& there) {
    if (node)
        node->runAction(forever(sequence({there, there.reversed()})));
}

// An unwanted callback is replaced by an empty one, so the sequence has the same steps either way.
Action callIf(bool wanted, Callback callback) {
    return call(wanted ? std::move(callback) : Callback());
}

// Overshoots, undershoots and settles within 0.35 seconds. From a base of 1 the scale goes to
// 1.05, 0.95 and 1, whatever it was before.
Action bounce(float base) {
    return sequence({scaleTo(0.15f, base + 0.05f), scaleTo(0.1f, base - 0.05f), scaleTo(0.1f, base)});
}

/// A straight move that resets the node's depth halfway, unless the level is paused then.
Action moveResettingDepth(Node* node, float duration, Vec2 target) {
    const auto resetDepth = [node] {
        if (!GameConfig::getInstance().isPause)
            node->setDepth(1);
    };
    // The midpoint is worked out when the action is built, not after a wait in front of it, so the
    // node should stay put until the move begins. From (0, 0) to (100, 40) it passes through (50,
    // 20).
    const Vec2 halfway = (node->position() + target) / 2;
    return sequence({moveTo(duration / 2, halfway), call(resetDepth), moveTo(duration / 2, target)});
}

Action accelerateTo(float duration, Vec2 target) {
    return moveTo(duration, target).eased(ease::in(3));
}

} // namespace

// Moving

void AcManager::exeMove(Node* node, float duration, Vec2 target, Callback done) {
    run(node, {moveTo(duration, target), call(std::move(done))});
}

void AcManager::exeMove(Node* node, float duration, float wait, Vec2 target, Callback done) {
    run(node, {delay(wait), moveTo(duration, target), call(std::move(done))});
}

void AcManager::exeMove(Node* node, float wait, float scale, Vec2 target, bool withCallback, Callback done) {
    run(node,
        {delay(wait), spawn({scaleTo(0.2f, scale), moveTo(0.2f, target)}), callIf(withCallback, std::move(done))});
}

// After the wait the node takes 0.3 seconds to `through` while scaling to 0.4, then 0.2 seconds to
// the target while scaling to 0.25.
void AcManager::exeMove(Node* node, float wait, Vec2 through, Vec2 target, Callback done) {
    if (!node)
        return;
    run(node, {delay(wait), spawn({moveResettingDepth(node, 0.3f, through), scaleTo(0.3f, 0.4f)}),
               spawn({scaleTo(0.2f, 0.25f), moveTo(0.2f, target)}), call(std::move(done))});
}

// `done` hangs on the first entry alone, so it runs at most once however many nodes move. An empty
// list or a null first entry never calls it.
void AcManager::exeMove(const std::vector<Node*>& nodes, Callback done) {
    for (std::size_t i = nodes.size(); i-- > 0;) {
        if (Node* node = nodes[i]) {
            node->setDepth(100);
            run(node, {scaleBy(0.3f, 1.3f), moveBy(0.6f, node->position() + Vec2{30, 30}), callIf(i == 0, done)});
        }
    }
}

// Moves and scales together in 0.2 seconds, with the depth reset after the first 0.1.
void AcManager::exeVerMove(Node* node, float wait, float scale, Vec2 target, Callback done) {
    if (!node)
        return;
    run(node,
        {delay(wait), spawn({moveResettingDepth(node, 0.2f, target), scaleTo(0.2f, scale)}), call(std::move(done))});
}

void AcManager::exeFly(Node* node, float duration, Vec2, Vec2 to, Callback done) {
    if (!node)
        return;
    node->setScale(0.3f);
    // The curve is relative, so its end is the offset from the node's present place: from (100,
    // 100) to (300, 500) that is (200, 400).
    const Vec2 way = to - node->position();
    const Action curve = bezierBy(duration, node->position() - Vec2{192, 460}, way - Vec2{1, 10}, way);
    run(node, {spawn({curve, scaleTo(duration, kRestScale)}), call(std::move(done))});
}

// The move starts slowly and gathers speed, because `accelerateTo` eases in.
void AcManager::exeEaseOut(Node* node, float wait, float duration, Vec2 target, Callback done) {
    run(node, {delay(wait), accelerateTo(duration, target), call(std::move(done))});
}

void AcManager::exeEaseOutFuncInOrOut(Node* node, float wait, float duration, float firstScale, float secondScale,
                                      Vec2 target, Callback leaving, Callback done) {
    const Action flight = spawn({scaleTo(duration, secondScale), moveTo(duration, target).eased(ease::out(1.5f))});
    // `leaving` runs after the first scaling and the wait, just before the node sets off; `done`
    // runs on arrival.
    run(node, {scaleTo(0.8f, firstScale), delay(wait), call(std::move(leaving)), flight, call(std::move(done))});
}

void AcManager::exeEaseInCusScale(Node* node, float wait, float moveDuration, float scaleDuration, float scale,
                                  Vec2 target, Callback done) {
    // The scaling is complete before the move begins, so the two durations add up.
    run(node, {delay(wait), scaleTo(scaleDuration, scale), accelerateTo(moveDuration, target), call(std::move(done))});
}

void AcManager::exeEaseIn(Node* node, float wait, float scale, float moveDuration, Vec2 target, Callback done) {
    exeEaseInCusScale(node, wait, moveDuration, 0.6f, scale, target, std::move(done));
}

void AcManager::exeMoveRotate(Node* node, float wait, float scale, Vec2 target, Callback done) {
    // The turn of 2880 degrees is eight full rounds, so the node ends at the angle it had. `scale`
    // is a factor on its present size, not a final size.
    const Action whirl = spawn({scaleBy(0.6f, scale), moveTo(0.6f, target), rotateBy(0.6f, -2880)});
    run(node, {delay(wait), whirl, call(std::move(done))});
}

// `duration` covers the way there and back, so each half takes half of it.
void AcManager::exeMoveUpAndDown(Node* node, float duration, Vec2 offset) {
    runThereAndBack(node, moveBy(duration / 2, offset));
}

// The easing carries the node a little past its goal before it settles there.
void AcManager::exeSlideIn(Node* node, float duration, Vec2 offset) {
    run(node, {moveBy(duration, offset).eased(ease::backOut())});
}

// Scaling

void AcManager::exeBounceInOut(Node* node, float base) {
    run(node, {bounce(base)});
}

void AcManager::exeBounceInOutAndAction(Node* node, Callback done) {
    run(node, {bounce(1), call(std::move(done))});
}

void AcManager::exeScale(Node* node, float duration, float scale, bool withCallback, Callback done) {
    run(node, {scaleTo(duration, scale), callIf(withCallback, std::move(done))});
}

void AcManager::exeSnake(Node* node, float wait, Callback done) {
    if (!node)
        return;
    constexpr float kBeat = 0.15f;
    const Action squash = spawn({scaleTo(kBeat, 0.6f, node->scaleY()), scaleTo(kBeat, node->scaleX(), 0.6f)});
    const Action stretch = spawn({scaleTo(kBeat, kRestScale, 0.6f), scaleTo(kBeat, 0.6f, kRestScale)});
    // The two repeats take 0.6 seconds and the return to rest 0.3, so `done` comes 0.9 seconds
    // after the wait.
    run(node, {delay(wait), repeat(sequence({squash, stretch}), 2), scaleTo(0.3f, kRestScale), call(std::move(done))});
}

// Here `duration` is one way only, so a whole pulse takes twice as long. The scales are factors on
// the present size.
void AcManager::repeatScaleUpAndDown(Node* node, float duration, float scaleX, float scaleY) {
    runThereAndBack(node, scaleBy(duration, scaleX, scaleY));
}

void AcManager::exeScaleUpAndDown(Node* node, float scale, float duration) {
    repeatScaleUpAndDown(node, duration, scale, scale);
}

void AcManager::exeScaleUpAndDownOnce(Node* node, float first, float second, float duration) {
    runAlone(node, {scaleTo(duration, first), scaleTo(duration, second)});
}

// Returns to the rest scale of 0.5, so it suits nodes that rest there; `exeScaleUpAndDownOnceFunc`
// returns to 1 instead.
void AcManager::exeScaleUpAndDownDelayMiddleFunc(Node* node, float wait, float scale, float duration, Callback done) {
    runAlone(node, {delay(wait), scaleTo(duration, scale), scaleTo(duration, kRestScale), call(std::move(done))});
}

void AcManager::exeScaleUpAndDownMiddleFunc(Node* node, float scale, float duration, Callback done) {
    exeScaleUpAndDownDelayMiddleFunc(node, 0, scale, duration, std::move(done));
}

void AcManager::exeScaleUpAndDownOnceFunc(Node* node, float scale, float duration, Callback done) {
    runAlone(node, {scaleTo(duration, scale), scaleTo(duration, 1), call(std::move(done))});
}

void AcManager::exeScaleUpAndFunc(Node* node, float duration, float scale, Callback done) {
    if (!node)
        return;
    // The node vanishes at once and grows from nothing; `done` follows half a second after it has
    // reached its size.
    node->setScale(0);
    run(node, {scaleTo(duration, scale), delay(0.5f), call(std::move(done))});
}

void AcManager::exeCardFlipX(Node* node, float wait, float duration, float scale, Callback edgeOn, Callback done) {
    // The width shrinks to zero and grows back. `edgeOn` runs between the halves, when the card
    // has no width and a change of its picture cannot be seen.
    run(node, {delay(wait), scaleTo(duration / 2, 0, scale), call(std::move(edgeOn)), scaleTo(duration / 2, scale),
               call(std::move(done))});
}

void AcManager::exeCardFlipX(Node* node, float wait, float duration, Callback edgeOn, Callback done) {
    exeCardFlipX(node, wait, duration, kRestScale, std::move(edgeOn), std::move(done));
}

// Turning

void AcManager::exeRotate(Node* node, int seconds, Callback done) {
    // Two full rounds, so the node ends at the angle it started from.
    run(node, {rotateBy(static_cast<float>(seconds), -720), call(std::move(done))});
}

// Makes one round a second, and the callback comes after every second round, not after each.
void AcManager::exeForeverRotate(Node* node, Callback eachRound) {
    if (node)
        node->runAction(forever(sequence({rotateBy(2, -720), call(std::move(eachRound))})));
}

void AcManager::exeSwingLeftAndRight(Node* node, float wait, float duration, float count, Callback done) {
    const Action swing = sequence({rotateTo(duration, -20), rotateTo(duration, 20)});
    // The count loses its fraction, so 2.7 gives two swings. Each swing takes twice `duration`.
    run(node, {delay(wait), repeat(swing, static_cast<int>(count)), call(std::move(done))});
}

void AcManager::exeAttackEnemy(Node* node, float duration, float angle, Callback done) {
    // Both halves go to absolute values, so the node ends at angle 0 and scale 1 whatever it had
    // before.
    run(node, {spawn({rotateTo(duration, angle), scaleTo(duration, 1, 1.3f)}),
               spawn({rotateTo(duration, 0), scaleTo(duration, 1)}), call(std::move(done))});
}

void AcManager::exeRoleJumpAndRotate(Node* node, float duration, float angle, Callback done) {
    if (!node)
        return;
    // The landing place is stored up front, so the hop ends exactly where it began.
    const Vec2 ground = node->position();
    const Vec2 peak = ground + Vec2{0, node->size().height / 2};
    const Action hop = sequence({moveTo(duration / 2, peak), moveTo(duration / 2, ground)});
    // The turn is over before the landing: with a duration of 0.6 it takes 0.4 seconds.
    run(node, {spawn({hop, rotateBy(duration * 2 / 3, angle)}), call(std::move(done))});
}

// Fading

void AcManager::exeFlush(Node* node, float fadeDuration, float wait, Callback done) {
    run(node, {delay(wait), fadeIn(fadeDuration), call(std::move(done))});
}

void AcManager::exeDiamondFloatUp(Node* node, Vec2 target, float scale, float duration, Callback done) {
    // The fade starts only on arrival, so `done` comes 0.3 seconds after the move.
    run(node, {spawn({scaleTo(duration, scale), moveTo(duration, target)}), fadeOut(0.3f), call(std::move(done))});
}

void AcManager::exeUpgradeAction(Node* node, float wait, Vec2 offset, Callback halfway, Callback done) {
    // Used twice, once while appearing and once while fading. With an offset of (0, 80), `halfway`
    // runs at a height of 40.
    const Action rise = moveBy(0.5f, offset / 2);
    run(node, {delay(wait), spawn({fadeIn(0.5f), scaleTo(0.5f, 1), rise}), call(std::move(halfway)),
               spawn({rise, fadeOut(0.5f)}), call(std::move(done))});
}

void AcManager::exeScaleFadeInMoveUpAndFadeOut(Node* node, float hold, float duration, Vec2 offset, bool withFirst,
                                               bool withSecond, Callback started, Callback done) {
    // `started` is part of the spawn, so it runs as the node begins to appear, not once it is
    // fully there.
    const Action appear = spawn(
        {scaleTo(duration, 1), fadeIn(duration), moveBy(duration, offset), callIf(withFirst, std::move(started))});
    run(node, {appear, delay(hold), fadeOut(duration), callIf(withSecond, std::move(done))});
}

void AcManager::exeScaleAndFadeOutAction(Node* node, float wait, float duration, float startScale, float endScale,
                                         Callback done) {
    if (!node)
        return;
    // These resets let a node that an earlier run left faded out be used again. They take effect
    // before the wait, so the node is visible during it.
    node->setOpacity(255);
    node->setScale(startScale);
    node->setVisible(true);
    // With a duration of 0.9 and an end scale of 1.5, it takes 0.6 seconds to reach 1, then grows
    // to 1.5 while fading for 0.3.
    run(node, {delay(wait), scaleTo(duration * 2 / 3, endScale * 2 / 3),
               spawn({scaleTo(duration / 3, endScale), fadeOut(duration / 3)}), call(std::move(done))});
}

void AcManager::exeTextAnim(ui::Text* text, float start, float step, const std::string& content) {
    if (!text)
        return;
    text->setText("");
    // Sets one timer for each byte: three bytes with a start of 1 and a step of 0.1 fall due at 1,
    // 1.1 and 1.2 seconds. A character of three bytes thus takes three steps, and empty content
    // only clears the text.
    for (std::size_t bytes = 1; bytes <= content.size(); ++bytes) {
        const float due = start + static_cast<float>(bytes - 1) * step;
        text->runAfter(due, [text, shown = std::string(utf8::prefix(content, bytes))] { text->setText(shown); });
    }
}

} // namespace vork
