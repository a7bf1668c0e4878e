#pragma once

#include "level/Attack.h"
#include "level/Outcome.h"
#include "level/Timeline.h"
#include "level/Turn.h"
#include "level/rules/LevelState.h"
#include "level/view/BoardFrame.h"
#include "level/view/GoalPanel.h"
#include "level/view/HeroSeats.h"
#include "level/view/MonsterStage.h"
#include "level/view/SkillPanel.h"
#include "level/view/StepBadge.h"

namespace vork {

/// The parts of a level on screen. The views only show things; `Attack`, `Turn` and `Outcome` change the state and
/// tell the views.
struct Level {
    Level(LevelState& state, int number, Node& gameLayer, Node& layout)
        : state(state), number(number), layer(&gameLayer), layout(layout), timeline(gameLayer),
          heroes(gameLayer, layout), skills(gameLayer, layout, state.heroes),
          monster(gameLayer, layout, timeline, state.monsters), goals(layout), steps(gameLayer, layout, timeline) {}

    LevelState& state;
    /// The session's level moves on with the won screen; this one does not.
    const int number;
    /// Keeps every node that the views refer to.
    const Ref<Node> layer;
    Node& layout;
    BoardFrame frame;
    Timeline timeline;

    HeroSeats heroes;
    SkillPanel skills;
    MonsterStage monster;
    GoalPanel goals;
    StepBadge steps;

    Attack attack{*this};
    Turn turn{*this};
    Outcome outcome{*this};
};

} // namespace vork
