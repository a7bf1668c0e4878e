#pragma once

#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "level/Timeline.h"
#include "level/view/LifePanel.h"

namespace vork {

enum class MonsterState { Normal = 0, Attacked = 1, Send = 2, Died = 3 };

/// The monster as it stands above the heroes, with its life panel. Points are on the game layer.
class MonsterStage {
public:
    MonsterStage(Node& gameLayer, Node& layout, Timeline& timeline, const MonsterLine& monsters);

    /// Brings the current monster on, or leaves the stage empty when there is none alive.
    void showEnemy();
    void hideEnemy();
    /// The monster on show dies, and the next one takes its place a little later.
    void changeEnemy();
    /// The last monster is gone at once, and leaves a puff of smoke.
    void banish();
    /// False on an empty stage and while one monster makes way for the next.
    bool isShown() const { return shown; }
    /// Hides the figure behind the pause dialog without changing who is on stage.
    void setPaused(bool paused) { holder.setVisible(!paused); }

    /// Only a monster that `isShown` plays.
    void playEnemyAnim(MonsterState state);
    void playHit();
    /// Winds up and throws, and calls back as the throw leaves.
    void playThrow(Callback released);

    /// The shield that follows a finger over the immune colour.
    void showShield(Vec2 boardPoint);
    void hideShield() { shield.setVisible(false); }

    Node* figure() const { return &holder; }
    Rect box() const;

    LifePanel life;

private:
    void showGuaiIcon(const Enemy& monster);
    void bringOnNext();

    Timeline& timeline;
    const MonsterLine& monsters;
    /// Breathes, so that the armature in it is free to be squashed and knocked about.
    Node& holder;
    Sprite& shade;
    Sprite& shield;
    Ref<Armature> armature;
    bool shown = false;
};

} // namespace vork
