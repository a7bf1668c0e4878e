#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "level/rules/Hero.h"

namespace vork {

/// The heroes' charge dials, the cards of their skills, and the backdrop that dims the board behind the cards and
/// during an attack.
class SkillPanel {
public:
    SkillPanel(Node& gameLayer, Node& layout, const HeroTeam& team);

    /// Fills the cards and the dials for the heroes that are seated now.
    void initSkillProgress();
    /// Shows how full the chain would make the dials of its colours.
    void showSkillProgress(const std::vector<ColorHits>& hits);

    bool isInfoShown() const { return cards.isVisible(); }
    void showSkillInfo();
    /// Hides the dials and the cards, and the backdrop with them if it was theirs.
    void hideSkillInfo();

    void showPauseBg();
    /// Fades the backdrop out, unless the cards are showing.
    void hidePauseBg();
    /// Hides everything at once.
    void close();

private:
    /// The overlay darkens the part of the rim and the picture that is not charged yet.
    struct Dial {
        Sprite* rim = nullptr;
        ProgressTimer* picture = nullptr;
        ProgressTimer* overlay = nullptr;

        void setVisible(bool visible) const;
    };

    void fillCard(std::size_t seat);
    void setSkillProgress(std::size_t seat);
    void showDial(std::size_t seat, int gain);
    void showAllProgress();
    void hideSkillProgress();
    void setBackdropVisible(bool visible);

    const HeroTeam& team;
    Node& cards;
    Node& backdrop;
    ui::Widget& clickArea;
    PerSeat<Dial> dials;
};

} // namespace vork
