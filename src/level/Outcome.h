#pragma once

#include "shell/LayerType.h"

namespace vork {

struct Level;

/// Notes which level is being played, so that the refill planner knows how often in a row its steps have run out.
void rememberLevel(int level);

/// How a level ends, and what the player sees between the last move and the screen that follows.
class Outcome {
public:
    explicit Outcome(Level& level) : level(level) {}

    /// Tests for a win, then for a loss.
    void dealResult();
    /// The board can form no more chains.
    void dealNotMatch();
    void giveUp();
    void addStep(int steps);

private:
    void lock();
    /// The banner that opens the win.
    void showGameEffect();
    void dealWin();
    bool isStepBonusDue() const;
    void dealAlertWin(float delay);
    void dealLoss();
    void open(LayerType popup);

    Level& level;
};

} // namespace vork
