#include "level/view/MonsterStage.h"

#include "engine/scene/Director.h"
#include "level/view/Depth.h"
#include "shell/AcManager.h"

#include <fmt/core.h>

namespace vork {

namespace {

constexpr Vec2 kAnchorBottomRight{1, 0};
constexpr float kChangeSeconds = 1.5f;

/// How far to the right each monster's picture has to stand to look centred.
float getEnemyOffsetByX(int imgId) {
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
    shield.setLocalZ(depth::kShield);
    shield.setAnchor({0.5f, 0.7f});
    hideShield();
}

void MonsterStage::showEnemy() {
    hideEnemy();
    if (monsters.remaining() == 0)
        return;
    shown = true;
    showGuaiIcon(*monsters.current());
    life.show(*monsters.current());
}

void MonsterStage::showGuaiIcon(const Enemy& monster) {
    armature = makeMonsterFigure(monster.record.imgId);
    const Size size = armature->size();
    armature->setAnchor(kAnchorBottomRight);
    armature->setPosition(size.width, 0);
    playNormal();

    const Size screen = Director::instance().visibleSize();
    const Vec2 corner{(screen.width + size.width) / 2 + getEnemyOffsetByX(monster.record.imgId),
                      0.75f * screen.height - size.height / 2 + 68};
    holder.removeAllChildren();
    holder.addChild(armature);
    holder.setSize(size);
    holder.setPosition(corner);
    holder.setLocalZ(depth::kMonster);
    shade.setPosition(screen.width / 2, corner.y + 5);
    shade.setVisible(true);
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
    play("died");
    hideEnemy();
    armature->setVisible(true);
    timeline.after(kChangeSeconds, [this] { showEnemy(); });
}

void MonsterStage::play(const std::string& movement) {
    if (shown)
        armature->play(movement);
}

void MonsterStage::playHit() {
    AcManager::getInstance().exeAttackEnemy(armature, 0.2f, 15, {});
    play("attacked");
}

void MonsterStage::playThrow(Callback released) {
    constexpr float kSquash = 0.4f;
    constexpr float kSpring = 0.08f;
    armature->runAction(act::sequence({act::scaleTo(kSquash, 1, 0.85f), act::scaleTo(kSpring, 1)}));
    timeline.after(0.2f, [this] { play("send"); });
    timeline.after(kSquash + kSpring, [this, released = std::move(released)] {
        playNormal();
        released();
    });
}

void MonsterStage::showShield(Vec2 boardPoint) {
    shield.setPosition(boardPoint + Vec2{-50, 90});
    shield.setVisible(true);
}

Rect MonsterStage::box() const {
    const Size size = holder.size();
    return {holder.position().x - size.width, holder.position().y, size.width, size.height};
}

} // namespace vork
