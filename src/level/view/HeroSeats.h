#pragma once

#include "engine/anim/Armature.h"
#include "level/rules/Hero.h"

namespace vork {

/// The heights between which the heroes stand, as measured on the middle one.
struct HeroStrip {
    float bottom = 0;
    float top = 0;

    /// Its edges lie outside it.
    bool holds(float y) const { return y > bottom && y < top; }
};

/// A new, unattached hero of that skill (1 to 3) and look stage (1 to 5).
Ref<Armature> makeHeroFigure(const Role& role, int skill, int stage, HeroState state);

/// The heroes as they stand in a row above the board. Points are on the game layer. An empty seat ignores every call.
class HeroSeats {
public:
    HeroSeats(Node& gameLayer, Node& layout);

    /// Replaces whoever is seated.
    void initShowRole(const HeroTeam& team);
    void setVisible(bool visible);

    void changeRoleState(std::size_t seat, HeroState state);
    /// The hero of that seat perks up in its ring, and the one who did before relaxes.
    void showEnemySelectedBg(std::optional<std::size_t> seat);
    void hideEnemySelectedBg();
    void somersault(std::size_t seat);

    Vec2 getHeroCenter(std::size_t seat) const;
    /// The top of the middle hero's head.
    Vec2 speakerPoint() const;
    /// The strip of the middle seat; nothing while that seat is empty.
    std::optional<HeroStrip> strip() const;

private:
    struct Place {
        Vec2 feet;
        float height = 0;
        Ref<Armature> figure;
        Node* ring = nullptr;
    };

    Node& layer;
    PerSeat<Place> places;
    std::optional<std::size_t> highlighted;
};

} // namespace vork
