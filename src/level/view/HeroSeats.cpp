/*
 * Stands the heroes on the spots that the layout marks and animates them there. The constructor
 * measures the markers and makes the rings; `initShowRole` then fills the seats and can be called
 * again for another team. Positions come from the markers and not from the figures, so points can
 * be asked for even while a seat is empty. At most one seat is highlighted at a time, and
 * `highlighted` remembers which.
 */
#include "level/view/HeroSeats.h"

#include "engine/scene/Sprite.h"
#include "level/view/Depth.h"
#include "shell/AcManager.h"

#include <fmt/core.h>

namespace vork {

namespace {

constexpr std::size_t kMiddleSeat = kSeatCount / 2;
constexpr Vec2 kAnchorFeet{0.5f, 0};

void strikePose(Armature& figure, HeroState state) {
    // Indexed by the value of `HeroState`, so the order must follow that enum.
    constexpr std::array kMovements{"normal", "select", "win"};
    figure.play(kMovements[static_cast<std::size_t>(state)], true);
}

Node* addRing(Node& layer, std::string_view colorWord, Vec2 feet) {
    auto* ring = layer.add<Sprite>(fmt::format("{}_bg_action.png", colorWord));
    ring->setLocalZ(depth::kHeroRing);
    ring->setScale(0.45f);
    ring->setPosition(feet + Vec2{0, 35});
    ring->setVisible(false);
    // The ring turns and pulses from the start, even while hidden, so highlighting a hero only has
    // to switch its visibility.
    ring->runAction(act::forever(act::rotateBy(4.5f, 360)));
    AcManager::getInstance().exeScaleUpAndDown(ring, 1.08f, 0.5f);
    return ring;
}

} // namespace

Ref<Armature> makeHeroFigure(const Role& role, int skill, int stage, HeroState state) {
    const std::string name = fmt::format("{}_{}_{}", role.pieceWord, skill, stage);
    const std::string path = "ui/game/role/" + name;
    // The files are registered before the armature is made by name. Skill 2 at stage 3 gives a
    // name ending in `_2_3`, and the picture's path then ends in `_2_30.png`.
    Armature::registerFiles(path + "0.png", path + "0.plist", path + ".ExportJson");
    Ref<Armature> figure = make<Armature>(name);
    strikePose(*figure, state);
    return figure;
}

HeroSeats::HeroSeats(Node& gameLayer, Node& layout) : layer(gameLayer) {
    Node* roleLayer = layout.find("role_layer");
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        const std::string_view word = roleOf(kSeats[seat].role).pieceWord;
        Node* marker = roleLayer->find(word);
        marker->setVisible(false);
        // The marker lies inside the layout, but figures and rings are children of the game layer,
        // so the point goes through world coordinates.
        const Vec2 feet = layer.worldToLocal(marker->worldPosition());
        places[seat] = {feet, marker->size().height, nullptr, addRing(layer, word, feet)};
    }
}

void HeroSeats::initShowRole(const HeroTeam& team) {
    for (std::size_t seat = 0; seat < kSeatCount; ++seat) {
        Ref<Armature>& figure = places[seat].figure;
        if (figure)
            std::exchange(figure, nullptr)->removeFromParent();
        if (!team.seats[seat])
            continue;
        const RoleSkillInfo& skill = team.seats[seat]->skill;
        figure = makeHeroFigure(roleOf(kSeats[seat].role), static_cast<int>(skill.skillNo), lookStageOf(skill.degree),
                                HeroState::Normal);
        figure->setPosition(places[seat].feet);
        AcManager::getInstance().exeScaleUpAndDown(figure, 1.03f, 1.5f);
        layer.addChild(figure, depth::kHero);
    }
}

void HeroSeats::setVisible(bool visible) {
    for (Place& place : places)
        if (place.figure)
            place.figure->setVisible(visible);
}

void HeroSeats::changeRoleState(std::size_t seat, HeroState state) {
    if (places[seat].figure)
        strikePose(*places[seat].figure, state);
}

void HeroSeats::showEnemySelectedBg(std::optional<std::size_t> seat) {
    // Repeated calls for the same seat stop here, so the select movement is not started over.
    if (seat == highlighted)
        return;
    hideEnemySelectedBg();
    // For an empty seat the former highlight is already gone and no new one is set.
    if (!seat || !places[*seat].figure)
        return;
    highlighted = seat;
    // While the heroes are hidden by `setVisible`, the ring stays hidden too.
    places[*seat].ring->setVisible(places[*seat].figure->isVisible());
    changeRoleState(*seat, HeroState::Select);
}

void HeroSeats::hideEnemySelectedBg() {
    if (const auto seat = std::exchange(highlighted, std::nullopt)) {
        places[*seat].ring->setVisible(false);
        changeRoleState(*seat, HeroState::Normal);
    }
}

void HeroSeats::somersault(std::size_t seat) {
    Armature* figure = places[seat].figure;
    if (!figure)
        return;
    const Vec2 feet = places[seat].feet;
    // The spin should turn about the middle of the body, so the anchor moves there and the
    // position rises by half the height to match: 50 for a figure 100 high. The callback puts both
    // back, or the hero would be left standing half its height too high.
    figure->setAnchor(kAnchorCenter);
    figure->setPosition(feet + Vec2{0, figure->size().height / 2});
    AcManager::getInstance().exeRoleJumpAndRotate(figure, 0.8f, -360, [figure, feet] {
        figure->setAnchor(kAnchorFeet);
        figure->setPosition(feet);
    });
}

Vec2 HeroSeats::getHeroCenter(std::size_t seat) const {
    return places[seat].feet + Vec2{0, places[seat].height / 2};
}

Vec2 HeroSeats::speakerPoint() const {
    return places[kMiddleSeat].feet + Vec2{0, places[kMiddleSeat].height};
}

std::optional<HeroStrip> HeroSeats::strip() const {
    // Unlike the points above, the strip depends on somebody being seated in the middle.
    if (!places[kMiddleSeat].figure)
        return std::nullopt;
    return HeroStrip{places[kMiddleSeat].feet.y, speakerPoint().y};
}

} // namespace vork
