#pragma once

#include "board/tutorial/TipDisplay.h"

namespace vork {

/// Plays the level's `Lesson`, if it has one that the player has not finished, and tells the chain input what the
/// lesson allows. It has no clock of its own: the board's events move it on.
class Tutorial {
public:
    explicit Tutorial(Board& board) : board(board), display(board) {}

    // Events

    void showNewAlert();
    void initFirstHelp();
    void beginTurn();
    void removeNewAlert(TipCue cue);
    /// The piece is about to join the chain.
    void onJoining(const Piece& piece);
    /// A chain has been cleared and delivers so many pieces.
    void endNewHelp(int delivered);
    void takeDown();
    /// A popup opens over the lesson, or has closed; a tip that the popup took away comes back.
    void behindPopup() { display.sinkLifted(); }
    void afterPopup();

    // Restrictions

    /// A lesson on chaining still waits for one of its chains.
    bool prescribesChain() const { return lesson && !lesson->prop && !free; }
    const Cells& handPath() const { return lesson->chains[chainIndex].path; }
    /// Whether a prop lesson lets a touch begin on the cell.
    bool allowsTouch(Cell cell) const;
    /// Whether the lesson refuses a chain that starts on the cell, or one of that length.
    bool touchNewHelp(Cell cell) const { return prescribesChain() && cell != handPath().front(); }
    bool istHelpReBack(int length) const;
    bool allowsShading() const { return shading; }

    std::optional<BoardProp> wantedProp() const;
    Cells wantedCells() const;

private:
    bool isDue(const Lesson& scripted) const;
    const LessonStep* stepFor(TipCue cue) const;
    void play(const LessonStep* next);
    void perform(TipAction action);
    void begin();

    Board& board;
    TipDisplay display;
    /// Null when there is nothing to teach.
    const Lesson* lesson = nullptr;
    /// Rises with each of the player's turns, and with some of the lesson's steps.
    int step = 0;
    std::size_t chainIndex = 0;
    /// The tip that the lesson has opened and not closed itself.
    std::optional<int> openTip;
    bool free = false;
    bool shading = true;
    /// The prop's chain is taken by its length alone.
    bool longChain = false;
};

} // namespace vork
