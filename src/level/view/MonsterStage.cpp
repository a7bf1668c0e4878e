/*
 * Puts the current monster on the stage and plays its entrance, blows and departure. It reads the
 * monsters from the shared `MonsterLine` and never advances that line itself. The figure sits in a
 * holder that carries the place and a slow pulse, so the figure can be moved and scaled on its
 * own. `shown` tells whether a monster is on stage: animations are ignored without it, and the
 * delayed change uses it to see whether its work is already done.
 */
#include "level/view/MonsterStage.h"

#include "engine/scene/Director.h"
#include "level/view/Depth.h"
#include "shell/AcManager.h"

#include <fmt/core.h>

namespace vork {

namespace {

constexpr Vec2 kAnchorBottomRight{1, 0};
constexpr float kChangeSeconds = 1.5f;
/// The next monster drops onto the stage from this high.
constexpr float kEntranceHeight = 36;

/// How far to the right each monster's picture has to stand to look centred.
float getEnemyOffsetByX(int imgId) {
    // A picture that is not listed is centred without a correction.
    constexpr std::pair<int, float> kOffsets[] = {{2, 15}, {3, 2},   {5, -10}, {7, -1},
                                                  {11, 2}, {13, -3}, {14, 12}, {15, 25}};
    for (const auto& [id, offset] : kOffsets)
        if (id == imgId)
            return offset;
    return 0;
}

Ref<Armature> makeMonsterFigure(int imgId) {
    const std::string name = fmt::format("guai_{}", imgId);
    const std::string path = "ui/game/enemy/" + name;
    Armature::registerFiles(path + "0.png", path + "0.plist", path + ".ExportJson");
    return make<Armature>(name);
}

} // namespace

MonsterStage::MonsterStage(Node& gameLayer, Node& layout, Timeline& timeline, const MonsterLine& monsters)
    : life(layout), timeline(timeline), monsters(monsters), holder(*gameLayer.add<Node>()),
      shade(*gameLayer.add<Sprite>("ui/game/guai_shade.png")), shield(*gameLayer.add<Sprite>("dunpai.png")) {
    holder.setAnchor(kAnchorBottomRight);
    AcManager::getInstance().exeScaleUpAndDown(&holder, 1.01f, 1.8f);
    shade.setLocalZ(depth::kMonsterShade);
    shield.setName("shield");
    shield.setLocalZ(depth::kShield);
    shield.setAnchor({0.5f, 0.7f});
    // The shield starts hidden and waits for `showShield`.
    hideShield();
}

void MonsterStage::showEnemy() {
    if (monsters.remaining() == 0)
        return hideEnemy();
    // Set before the figure is made, because `playEnemyAnim` does nothing while it is false and
    // the normal movement would not start.
    shown = true;
    showGuaiIcon(*monsters.current());
    life.show(*monsters.current());
}

void MonsterStage::showGuaiIcon(const Enemy& monster) {
    armature = makeMonsterFigure(monster.record.imgId);
    const Size size = armature->size();
    armature->setAnchor(kAnchorBottomRight);
    // Anchored at its bottom right corner and moved by its own width, the figure exactly fills the
    // holder.
    armature->setPosition(size.width, 0);
    playEnemyAnim(MonsterState::Normal);

    const Size screen = Director::instance().visibleSize();
    // On a screen 640 wide, a picture 200 wide has its right edge at 420 and so spans 220 to 420,
    // around the middle at 320. The offset then corrects for an uneven drawing.
    const Vec2 corner{(screen.width + size.width) / 2 + getEnemyOffsetByX(monster.record.imgId),
                      0.75f * screen.height - size.height / 2 + 68};
    // This also removes the previous monster's figure, which may still be lying there after its
    // death.
    holder.removeAllChildren();
    holder.addChild(armature);
    holder.setSize(size);
    holder.setPosition(corner);
    holder.setLocalZ(depth::kMonster);
    shade.setPosition(screen.width / 2, corner.y + 5);
    shade.setVisible(true);
    // The holder must have its size and position by now, as `box` reads both. Margins count from
    // the top: a screen of 1136 with the box's top at 1020 gives 131.
    life.setNodePostion(screen.height - box().top() + 15);
}

void MonsterStage::hideEnemy() {
    shown = false;
    life.hide();
    shade.setVisible(false);
    if (armature)
        armature->setVisible(false);
}

void MonsterStage::changeEnemy() {
    // The dying movement has to start before `hideEnemy` clears `shown`. That call also hides the
    // figure, so it is made visible again for the movement to be seen.
    playEnemyAnim(MonsterState::Died);
    hideEnemy();
    armature->setVisible(true);
    timeline.after(kChangeSeconds, [this] { bringOnNext(); });
}

void MonsterStage::bringOnNext() {
    // Two monsters can fall within one change, and the first change has then brought the survivor on.
    if (shown)
        return;
    showEnemy();
    // Still false when no monster is left, and then there is nothing to drop in.
    if (!shown)
        return;
    // The resting place is read before the figure is lifted, so the bounce ends exactly where
    // `showGuaiIcon` put it.
    const Vec2 ground = armature->position();
    armature->setY(ground.y + kEntranceHeight);
    armature->setOpacity(0);
    armature->runAction(act::spawn({act::fadeIn(0.12f), act::moveTo(0.4f, ground).eased(ease::bounceOut())}));
}

void MonsterStage::banish() {
    if (shown) {
        const auto puff = make<Sprite>("ui/game/guai_puff.png");
        // The puff grows to one and a half times the monster's height: for a monster of 200 and a
        // picture of 100 the scale is 3. It starts at 2.1 and swells to 3.45 as it fades.
        const float full = box().height / puff->size().height * 1.5f;
        puff->setPosition(shade.position().x, box().center().y - 10);
        puff->setScale(full * 0.7f);
        timeline.play(puff, depth::kMonster,
                      act::sequence({act::scaleTo(0.2f, full).eased(ease::backOut()), act::delay(0.15f),
                                     act::spawn({act::scaleTo(0.4f, full * 1.15f), act::fadeOut(0.4f)})}));
    }
    hideEnemy();
}

void MonsterStage::playEnemyAnim(MonsterState state) {
    // The order must follow the values of `MonsterState`.
    constexpr std::array kMovements{"normal", "attacked", "send", "died"};
    if (shown)
        armature->play(kMovements[static_cast<std::size_t>(state)]);
}

void MonsterStage::playHit() {
    AcManager::getInstance().exeAttackEnemy(armature, 0.2f, 15, {});
    playEnemyAnim(MonsterState::Attacked);
}

void MonsterStage::playThrow(Callback released) {
    constexpr float kSquash = 0.4f;
    constexpr float kSpring = 0.08f;
    armature->runAction(act::sequence({act::scaleTo(kSquash, 1, 0.85f), act::scaleTo(kSpring, 1)}));
    timeline.after(0.2f, [this] { playEnemyAnim(MonsterState::Send); });
    // The release comes after 0.48 seconds, when the squash and the spring are over. It runs even
    // if the monster has left the stage meanwhile; only the movement is skipped then.
    timeline.after(kSquash + kSpring, [this, released = std::move(released)] {
        playEnemyAnim(MonsterState::Normal);
        released();
    });
}

void MonsterStage::showShield(Vec2 boardPoint) {
    shield.setPosition(boardPoint + Vec2{-50, 90});
    shield.setVisible(true);
}

Rect MonsterStage::box() const {
    const Size size = holder.size();
    // The holder's position is its bottom right corner, so the left edge lies one width before it.
    // The slight pulse of its scale is left out.
    return {holder.position().x - size.width, holder.position().y, size.width, size.height};
}

} // namespace vork
