#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace vork {

/// A pointing hand.
class GuideHand : public Sprite {
public:
    explicit GuideHand(Vec2 position, float rotation = 0);

    /// Moves by the offset and back, each way in `seconds`, for ever, in place of any earlier motion.
    void bob(Vec2 offset, float seconds = 0.5f);

    /// Where the tip of the forefinger is, in the world: the point that has to reach what the hand shows.
    Vec2 fingertip() const;
    /// Moves the hand, as it is turned now, until its fingertip rests on a world point.
    GuideHand* pointAt(Vec2 world);
};

/// A speech panel that fades in and types its words out.
class GuideDialog : public ui::ImageView {
public:
    GuideDialog(const std::string& picture, Vec2 position);

    /// Types the display text of the key, in place of any earlier words.
    void say(const std::string& textKey);

private:
    ui::Text* words;
};

/// One step of a first-time guide: a shade over the screen with a hole over the widget to use, a ring, a hand and a
/// dialog, each optional but the shade. It takes no touches; the screen gates its own buttons. Points are world
/// coordinates. Add it to the screen, keep a `Weak` to it, and end the guide with `removeFromParent`:
///
///     auto* guide = add<Spotlight>();
///     guide->cutHole(res::guide::kRoundHole, target);
///     guide->addRing(res::guide::kRoundRing, target);
///     guide->addHand(target + Vec2{0, 100}, -120)->bob({0, 30});
///     guide->addDialog(res::guide::kDialog1, size().center())->say("guide_upgrade_tip2");
///     guide->revealAfter(1.5f);
class Spotlight : public Node {
public:
    static constexpr float kUsualScale = 0.52f;

    /// It sets its own z-order, 10, which is above a screen's layout.
    explicit Spotlight(int shadeOpacity = 150);

    /// The hole is where the picture is opaque. Hiding the sprite closes it.
    Sprite* cutHole(const std::string& picture, Vec2 position, float scale = kUsualScale);
    Sprite* addRing(const std::string& picture, Vec2 position);
    GuideHand* addHand(Vec2 position, float rotation = 0);
    GuideDialog* addDialog(const std::string& picture, Vec2 position);

    /// Hides the hole, ring and hand added so far, shows them after the delay and then calls back. Nothing happens
    /// once the guide is removed.
    void revealAfter(float delay, Callback revealed = {});
    /// Shades the whole screen for good, also when a reveal is still to come.
    void closeHole() { stencil->setVisible(false); }

private:
    Node* stencil;
    std::vector<Ref<Node>> pointers;
};

} // namespace vork
