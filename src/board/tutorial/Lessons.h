#pragma once

#include "board/LevelRun.h"

namespace vork {

/// What moves a lesson on.
enum class TipCue {
    /// The level has started (step 0), or one of the player's turns.
    TurnStart,
    /// A step that waits for a touch also takes either of the two below.
    Touch,
    /// The prop bar has fired or armed a prop.
    PropBar,
    /// A chain was cleared, or a prop applied to a piece.
    ChainEnd,
};

enum class TipAction {
    /// Dims the screen and raises the lesson's flag.
    Begin,
    TouchOn,
    TouchOff,
    /// The next chain does not dim the other colours, which the mask already hides.
    ShadingOff,
    NextStep,
    Close,
    LiftMonster,
    /// The hand that has been tracing the chain unseen may show.
    RevealHand,
    StartHand,
    RemoveHand,
    /// Until a chain is cleared, one shorter than the hand's path is undone, wherever it starts and goes.
    LongChain,
    /// Any chain is allowed from now on.
    Free,
    /// Adds the lesson's code to the player's finished tutorials.
    Remember,
    End,
    /// As `End`, but once the touch that caused it has done its work.
    EndSoon,
};

struct LessonStep {
    int step;
    TipCue cue;
    std::vector<TipAction> actions;
    /// The tip that opens after the actions.
    std::optional<int> tip;
    /// The cells whose pieces are lifted out of the mask.
    Cells raised;
};

/// A chain that the hand traces.
struct LessonChain {
    Cells path;
    /// The hand's pauses before and after the path.
    float before = 0.2f;
    float after = 0.2f;
    /// The hand stays unseen until a step reveals it.
    bool hidden = false;
    /// A path that is too short to be a chain goes on here, without the hand.
    std::optional<Cell> sequel;
};

/// The script of a level that teaches a way to chain, or the use of a prop.
struct Lesson {
    int level;
    int code;
    std::vector<LessonChain> chains;
    std::vector<LessonStep> steps;
    std::optional<BoardProp> prop;
    /// The only cell that the prop may be used on.
    std::optional<Cell> propCell;
    /// Lifted out of the mask when the lesson's area piece joins the chain.
    Cells raisedByArea;
    SpriteType areaPiece = SpriteType::None;
};

/// Null for a level without one.
const Lesson* lessonOf(int level);

} // namespace vork
